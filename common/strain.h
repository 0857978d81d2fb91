// The strain state of a designed section, as its strain diagram shows it:
// the section's height, the neutral axis at depth x, the shortening εc of the
// top face and the lengthening εs of the tension steel, the pivot of the
// domain reached and the domain's name.
//
// A plan section rotates about a pivot: 10‰ at the steel in domain 2 (the
// steel at its limit), 3.5‰ at the top face in domains 3 and 4 (the concrete
// at its limit). With ξ = x/d the other strain follows by similar triangles:
// εc = 10·ξ/(1 − ξ) about the steel, εs = 3.5·(1 − ξ)/ξ about the top face.
//
// The diagram names the domain by the strains it draws, whatever the window's
// note says: about the compressed face, domain 3 while the steel yields
// (εs ≥ εyd) and domain 4 once it does not. Where that differs from the
// window's words the note says why.
//
// Lengths in m, strains in ‰ (both positive: εc shortening, εs lengthening).
// Texts are written as the windows write numbers, with the run's decimal
// separator. Nothing here depends on a toolkit: the drawing functions and
// the calculation memorial read the same plain values.
#pragma once

#include <optional>
#include <string>

namespace dorva::strain {

// The strain at the pivot of each kind of domain, ‰.
inline constexpr double kSteelLimit = 10.0;    // tension steel, domain 2
inline constexpr double kConcreteLimit = 3.5;  // top face, domains 3 and 4
// The shortening from which the stress block is full (end of sub-domain 2a), ‰.
inline constexpr double kConcreteYield = 2.0;
// The design yield strain of CA-50 steel, ‰: domain 3 ends where the steel
// stops yielding.
inline constexpr double kSteelYield = 2.07;

// Where the section rotates about.
enum class Pivot {
  Steel,     // 10‰ at the tension steel
  Concrete,  // 3.5‰ at the top face
};

// The domain a design reached. D2 is domain 2 undivided (a window that does
// not split it); D2a and D2b its two sub-domains.
enum class Domain { D2, D2a, D2b, D3, D4 };

// "Domínio 2", "Sub-domínio 2a", "Sub-domínio 2b", "Domínio 3", "Domínio 4".
std::string DomainName(Domain domain);

// The pivot of a domain: the steel in domain 2, the top face from 3 on.
Pivot PivotOf(Domain domain);

// εc and εs of a section rotated about `pivot` with x/d = ξ, each rounded to
// 2 decimals as the windows show strains, ‰. The pivot's own strain is exact.
// Needs ξ < 1 about the steel and ξ > 0 about the top face (std::nullopt
// otherwise, or when a strain is not finite).
struct Strains {
  double epsc = 0;
  double epss = 0;
};
std::optional<Strains> StrainsAt(Pivot pivot, double xi);

// The domain of the strains `s` of a section rotated about the pivot of
// `named` (the domain the window names): about the steel the window's own
// (2, 2a or 2b), about the compressed face 3 while εs ≥ εyd, 4 below it.
Domain DomainOfStrains(Domain named, const Strains& s);

// `value` rounded to 2 or 3 `decimals` as the windows round; std::nullopt for
// a value too large to round (or not finite), where rounding would fail.
std::optional<double> RoundedTo(int decimals, double value);

// What a strain diagram draws.
struct StrainGeometry {
  Domain domain = Domain::D2;  // by the strains drawn (DomainOfStrains)
  Pivot pivot = Pivot::Steel;
  std::optional<double> h;  // section height, m; none when the window has no h
                            // (the diagram then ends at the steel)
  double d = 0;             // depth of the tension steel, m
  double x = 0;             // depth of the neutral axis, m (both from the
                            // compressed face)
  double epsc = 0;          // shortening of the compressed face, ‰
  double epss = 0;          // lengthening of the tension steel, ‰
  bool atLimit = false;     // x held at the limit x/d
  // A negative moment on a T: the bottom face (the web) is compressed and
  // the tension steel lies near the top, in the flange. The diagram is then
  // drawn mirrored, the compressed face at the bottom.
  bool compressedBelow = false;

  // The texts written beside the drawing.
  std::string domainName;  // the title: DomainName(domain), or at the limit
                           // "x/d no limite 0,5 (domínio 3)"
  std::string note;        // on the state drawn, or empty: why the name
                           // differs from the window's
  std::string hText;       // "0,5" (empty without h)
  std::string dText;       // "0,45"
  std::string xText;       // "0,146"
  std::string epscText;    // "3,5"
  std::string epssText;    // "7,26"
  std::string pivotText;   // "10" or "3,5": the pivot's strain, ‰
};

// The geometry of a domain's state with the values as the window shows them,
// texts written with `separator`. `named` is the domain the window names;
// the geometry names the domain of its strains, and when they lie in
// another one its note says so (εs below εyd while the window says 3). std::nullopt when d is not positive, x is
// negative or a value is not finite (nothing sensible to draw); an h that is
// not positive counts as none.
std::optional<StrainGeometry> Describe(Domain named, std::optional<double> h, double d,
                                       double x, Strains strains, bool atLimit,
                                       char32_t separator);

// Marks `g` as drawn with x/d held at the limit ξlim: the title names the
// limit and the domain of the strains, "x/d no limite 0,5 (domínio 3)".
void HeldAtLimit(StrainGeometry& g, double xilim, char32_t separator);

// The state at the limit x/d = ξlim of a section that needs double
// reinforcement (what the windows call domain 4: beyond the limit of simple
// reinforcement): x = ξlim·d rounded to 3 decimals, the top face at 3.5‰,
// titled by HeldAtLimit with a note on the double reinforcement.
// std::nullopt when ξlim is not within (0, 1) or d is not positive.
std::optional<StrainGeometry> AtLimit(double xilim, std::optional<double> h, double d,
                                      char32_t separator);

}  // namespace dorva::strain
