// What each window says beside its fields (never a message box, never a
// changed result): the choices a list does not show, and the dimensions,
// diameters and factors typed negative. The memorial states the hints in
// force when a calculation begins.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"
#include "common/testing/named_rows.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva {
namespace {

using dorva::testing::RowName;
// Checks the hints a window gives for the state of its fields and lists. Each HintCase builds its
// windows and acts on them, and one parameterised test compares the hints of the window returned,
// as HintsOf writes them, with the expected list. Windows of one case share a Program, which is
// how choices carried from one opening to the next are tested. A last test runs a calculation and
// looks for the hints in the rows of its memorial instead.
DORVA_PRINT_ROWS_BY_NAME

// The hints of a window as "field: text", in order.
std::vector<std::string> HintsOf(const Form& form) {
  // The expected lists hold these whole strings, so field, wording and order are compared at once,
  // and a hint too many fails as surely as one missing.
  std::vector<std::string> out;
  for (const Hint& h : form.Hints()) out.push_back(h.field->name() + ": " + h.text);
  return out;
}

// The windows a case opened, closed before their program ends.
struct Opened {
  Program& program;
  // Held by pointer, so a window returned by an earlier Open stays where it is when a second one
  // makes the vector grow; the carried-over cases rely on several windows living side by side.
  std::vector<std::unique_ptr<Form>> forms;
};

// Builds the window directly, without Program::Open, so nothing is shown modally and the program's
// reference for the class is not pointed at it. The window just pushed is the last one and was
// made as an F, so the cast names its real type.
template <class F>
F& Open(Opened& p) {
  p.forms.push_back(std::make_unique<F>(p.program));
  return static_cast<F&>(*p.forms.back());
}

// One row of the suite. The name goes into the test's name, where GoogleTest takes only letters,
// digits and underscores and wants no duplicates. `act` must return a window that Opened holds,
// since its hints are read after `act` has returned. An empty list of hints means the window must
// say nothing.
struct HintCase {
  const char* name;
  // Opens the window, acts on it as a person would, and returns it.
  std::function<Form&(Opened&)> act;
  std::vector<std::string> hints;
};

// Members are destroyed in reverse order: first the windows in `opened`, then the program they
// were built on, then the host. Moving `opened` up would leave windows alive past their program.
class Hints : public ::testing::TestWithParam<HintCase> {
 protected:
  dorva::testing::FakeHost host;
  Program program{host};
  Opened opened{program, {}};
};

TEST_P(Hints, AreWhatTheWindowsStateGives) {
  Form& form = GetParam().act(opened);
  EXPECT_EQ(HintsOf(form), GetParam().hints);
  // This holds also for the cases that press a calculation button, so their input must be complete
  // enough to raise no message.
  EXPECT_TRUE(host.messages.empty());
}

// Every list of the rectangular design picked.
void PickAll(TForm1& f) {
  // A list not picked in this window brings a hint of its own, so all four are picked to leave
  // only the hints about typed numbers in the expected list.
  f.Pick(f.ComboBox4, "1,4");
  f.Pick(f.ComboBox5, "1,4");
  f.Pick(f.ComboBox6, "1,4");
  f.Pick(f.ComboBox1, "0,628");
}

// The 20 × 50 section with Md 266 past Mdmax 230,95: "Armadura Dupla" opens.
void DesignInDomain4(TForm1& f) {
  // The first pair gives the list its element type, with the text as const char*; the bare braces
  // after it convert to that type and could not be deduced alone. Md is 1,4·90 + 1,4·40 + 1,4·60 =
  // 1,4·190 = 266, so the factors must be picked by PickAll before this runs.
  for (auto [field, text] : {std::pair{&f.edtBw, "0,2"}, {&f.edtD, "0,45"}, {&f.edtH, "0,5"},
                             {&f.edtmg1, "90"}, {&f.edtmg2, "40"}, {&f.edtmq, "60"},
                             {&f.edtFCK, "25"}, {&f.edtGAMAC, "1,4"}, {&f.edtGAMAS, "1,15"}}) {
    f.EditText(*field, text);
  }
  // Pressed once all nine fields are filled. The two cases that use this function type edtDLINHA
  // only after it.
  f.Click(f.Button1);
}

// In the window's order: the three load factors, then the limit of x/d. A factor taken as 0 drops
// its load from Md, which the memorial test at the end shows with γf,q.
const char* const kFactorsNotChosen[] = {"ComboBox4: γf,g1 não escolhido: tomado como 0",
                                         "ComboBox5: γf,g2 não escolhido: tomado como 0",
                                         "ComboBox6: γf,q não escolhido: tomado como 0",
                                         "ComboBox1: x/d lim não escolhido: tomado como 0"};

// This and the next two texts serve both detailing windows, TForm3 and TForm7, which expect them
// in the order class, tolerance, aggregate.
const char* const kClassNotChosen =
    "ComboBox1: cmín (classe de agressividade) não escolhido: tomado como 0";
const char* const kToleranceNotChosen =
    "ComboBox2: Δc (tolerância de execução) não escolhido: tomado como 0";
const char* const kAggregateNotChosen = "ComboBox4: dmáx (brita) não escolhido: tomado como 0";
// Shared by the two crack windows, TForm6 and TForm8.
const char* const kCrackClassNotChosen =
    "ComboBox7: wk,máx (classe de agressividade) não escolhido: tomado como 0";

// The detailing's three settings picked.
template <class F>
F& Settled(F& f) {
  // Item texts are given as the lists write them, double spaces included. Class II puts cmín at
  // 0,02 m and the tolerance puts Δc at 0,01 m, which together make the cover of 30 mm that
  // detail_bars_below_the_section reports.
  f.Pick(f.ComboBox1, "II-  Moderada");
  f.Pick(f.ComboBox2, "10 mm");
  f.Pick(f.ComboBox4, "Brita 1  (19mm)");
  return f;
}

// The fixture is built anew for each case, so a value carried over can come only from a window
// opened earlier in the same case. The lambdas state their return type because a deduced one would
// drop the reference and ask for a copy of the window.
INSTANTIATE_TEST_SUITE_P(
    Windows, Hints,
    ::testing::Values(
        HintCase{"rect_fresh", [](Opened& p) -> Form& { return Open<TForm1>(p); },
                 {std::begin(kFactorsNotChosen), std::end(kFactorsNotChosen)}},
        HintCase{"rect_all_picked",
                 [](Opened& p) -> Form& {
                   // One pick silences a list's hint whatever the value, so the four values differ
                   // from those of PickAll where they can without changing the result.
                   TForm1& f = Open<TForm1>(p);
                   f.Pick(f.ComboBox4, "1,4");
                   f.Pick(f.ComboBox5, "1,3");
                   f.Pick(f.ComboBox6, "1,5");
                   f.Pick(f.ComboBox1, "0,5");
                   return f;
                 },
                 {}},
        // A number typed into a factor's list is a choice too.
        HintCase{"rect_factor_typed",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   // Typed, not picked: 1,2 counts as a choice and brings no hint. In the next
                   // list −1,4 counts as one too, so "não escolhido" is not said there, but its
                   // sign brings the other hint.
                   f.EditText(f.ComboBox4, "1,2");
                   f.EditText(f.ComboBox5, "-1,4");
                   f.Pick(f.ComboBox6, "1,4");
                   f.Pick(f.ComboBox1, "0,628");
                   return f;
                 },
                 {"ComboBox5: valor negativo: fisicamente impossível (calculado como está)"}},
        // Zero is not negative: typed into a factor's list it is a choice, and
        // no "valor negativo" is said of it.
        HintCase{"rect_factor_typed_zero",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   // An unpicked factor is also taken as 0, yet only that one is reported: the
                   // hint depends on whether a choice was made, not on the value.
                   f.EditText(f.ComboBox4, "0");
                   f.Pick(f.ComboBox5, "1,4");
                   f.Pick(f.ComboBox6, "1,4");
                   f.Pick(f.ComboBox1, "0,628");
                   return f;
                 },
                 {}},
        HintCase{"tee_crack_flange_thickness_zero",
                 [](Opened& p) -> Form& {
                   TForm8& f = Open<TForm8>(p);
                   // hf = 0 is neither negative nor at least h = 0,5, and bf = 0,8 is wider than
                   // bw = 0,2, so no rule about the flange speaks.
                   for (auto [field, text] : {std::pair{&f.edtBw, "0,2"}, {&f.edtH, "0,5"},
                                              {&f.edtBf, "0,8"}, {&f.edtHf, "0"}}) {
                     f.EditText(*field, text);
                   }
                   f.Pick(f.ComboBox7, "II-  Moderada");
                   return f;
                 },
                 {}},
        // Chosen in an earlier opening: in force, though the lists show nothing.
        HintCase{"rect_carried_over",
                 [](Opened& p) -> Form& {
                   TForm1& first = Open<TForm1>(p);
                   first.Pick(first.ComboBox4, "1,4");
                   first.Pick(first.ComboBox5, "1,4");
                   first.Pick(first.ComboBox6, "1,5");
                   first.Pick(first.ComboBox1, "0,5");
                   // The second window has lists that show nothing, but the program keeps the
                   // values of a unit between windows, so the factors picked in `first` still
                   // apply. The hint gives the value in force in place of "tomado como 0".
                   return Open<TForm1>(p);
                 },
                 {"ComboBox4: γf,g1 em vigor: 1,4 (escolhido antes)",
                  "ComboBox5: γf,g2 em vigor: 1,4 (escolhido antes)",
                  "ComboBox6: γf,q em vigor: 1,5 (escolhido antes)",
                  "ComboBox1: x/d lim em vigor: 0,5 (escolhido antes)"}},
        // Under the decimal point a list item is still a choice (the items
        // are written with the comma), and so is a number typed with the point.
        HintCase{"rect_picked_point",
                 [](Opened& p) -> Form& {
                   p.program.SetSeparator(U'.');
                   TForm1& f = Open<TForm1>(p);
                   f.Pick(f.ComboBox4, "1,4");
                   f.Pick(f.ComboBox5, "1,3");
                   f.EditText(f.ComboBox6, "1.45");
                   f.Pick(f.ComboBox1, "0,628");
                   return f;
                 },
                 {}},
        HintCase{"rect_carried_over_point",
                 [](Opened& p) -> Form& {
                   p.program.SetSeparator(U'.');
                   TForm1& first = Open<TForm1>(p);
                   first.Pick(first.ComboBox4, "1,4");
                   first.Pick(first.ComboBox5, "1,5");
                   // Each window picks two of the four lists. Those picked here are silent and the
                   // two picked in `first` are reported, with the point (1.4 and 1.5) although the
                   // items picked were written with the comma.
                   TForm1& f = Open<TForm1>(p);
                   f.Pick(f.ComboBox6, "1,3");
                   f.Pick(f.ComboBox1, "0,4");
                   return f;
                 },
                 {"ComboBox4: γf,g1 em vigor: 1.4 (escolhido antes)",
                  "ComboBox5: γf,g2 em vigor: 1.5 (escolhido antes)"}},
        HintCase{"tee_picked_point",
                 [](Opened& p) -> Form& {
                   p.program.SetSeparator(U'.');
                   TForm2& f = Open<TForm2>(p);
                   f.Pick(f.ComboBox1, "negativo");
                   f.Pick(f.ComboBox2, "0,628");
                   return f;
                 },
                 {}},
        HintCase{"rect_negative_dimensions",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   f.EditText(f.edtBw, "-0,2");
                   // A height alone brings nothing: it is compared with d, and the text typed into
                   // d below is not a number.
                   f.EditText(f.edtH, "0,5");
                   // γs is a factor, not a size, but falls under the same rule on negative values.
                   f.EditText(f.edtGAMAS, "-1,15");
                   f.EditText(f.edtD, "abc");  // not a number: the calculation says so
                   f.Pick(f.ComboBox4, "1,4");
                   f.Pick(f.ComboBox5, "1,4");
                   f.Pick(f.ComboBox6, "1,4");
                   f.Pick(f.ComboBox1, "0,5");
                   return f;
                 },
                 {"edtBw: valor negativo: fisicamente impossível (calculado como está)",
                  "edtGAMAS: valor negativo: fisicamente impossível (calculado como está)"}},
        HintCase{"tee_fresh", [](Opened& p) -> Form& { return Open<TForm2>(p); },
                 {"ComboBox1: sinal do momento não escolhido: nada é calculado",
                  "ComboBox2: x/d lim não escolhido: tomado como 0"}},
        HintCase{"tee_carried_over",
                 [](Opened& p) -> Form& {
                   // The sign of the moment is a choice without a number, so its hint repeats the
                   // word "negativo", while x/d lim is reported by its value, 0,4.
                   TForm2& first = Open<TForm2>(p);
                   first.Pick(first.ComboBox1, "negativo");
                   first.Pick(first.ComboBox2, "0,4");
                   return Open<TForm2>(p);
                 },
                 {"ComboBox1: sinal do momento em vigor: negativo (escolhido antes)",
                  "ComboBox2: x/d lim em vigor: 0,4 (escolhido antes)"}},
        HintCase{"tee_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm2& f = Open<TForm2>(p);
                   f.Pick(f.ComboBox1, "positivo");
                   f.Pick(f.ComboBox2, "0,5");
                   // Only the sign of hf is reported: bw, bf and d are left untouched, so there is
                   // no pair of sizes to compare.
                   f.EditText(f.edtHf, "-0,1");
                   return f;
                 },
                 {"edtHf: valor negativo: fisicamente impossível (calculado como está)"}},
        // The stirrup of −100 mm that gave d real above h.
        HintCase{"detail_negative_stirrup",
                 [](Opened& p) -> Form& {
                   TForm3& f = Settled(Open<TForm3>(p));
                   // No height is typed and no button pressed, so there is no d real to hold
                   // against h and only the sign is reported. The case
                   // detail_bars_below_the_section takes the same stirrup through the calculation.
                   f.EditText(f.edtFIE, "-100");
                   return f;
                 },
                 {"edtFIE: valor negativo: fisicamente impossível (calculado como está)"}},
        // The T's flange beside the other sizes, in the window's order.
        HintCase{"tee_detail_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm7& f = Settled(Open<TForm7>(p));
                   // The stirrup is typed before the flange, yet the hint on edtHf is expected
                   // first: the order is the window's, not that of the typing. bf = 0,8 is
                   // positive and brings nothing.
                   f.EditText(f.edtFIE, "-5");
                   f.EditText(f.edtHf, "-0,1");
                   f.EditText(f.edtBf, "0,8");
                   return f;
                 },
                 {"edtHf: valor negativo: fisicamente impossível (calculado como está)",
                  "edtFIE: valor negativo: fisicamente impossível (calculado como está)"}},
        // Class, tolerance and aggregate never chosen: cover 0 and the bare
        // minimum spacings, said beside each list.
        HintCase{"detail_fresh", [](Opened& p) -> Form& { return Open<TForm3>(p); },
                 {kClassNotChosen, kToleranceNotChosen, kAggregateNotChosen}},
        HintCase{"tee_detail_fresh", [](Opened& p) -> Form& { return Open<TForm7>(p); },
                 {kClassNotChosen, kToleranceNotChosen, kAggregateNotChosen}},
        // The tolerance's empty item and a text that is no item choose nothing.
        HintCase{"detail_empty_tolerance_and_typed_class",
                 [](Opened& p) -> Form& {
                   TForm3& f = Open<TForm3>(p);
                   f.Pick(f.ComboBox2, "");
                   // EditText types the class instead of picking it, so its hint stays; of the
                   // three, only the aggregate's goes, silenced by the pick below.
                   f.EditText(f.ComboBox1, "I-  Fraca");
                   f.Pick(f.ComboBox4, "Brita 0  (9,5mm)");
                   return f;
                 },
                 {kClassNotChosen, kToleranceNotChosen}},
        // Chosen in an earlier opening: in force while the lists show their
        // captions.
        HintCase{"detail_carried_over",
                 [](Opened& p) -> Form& {
                   // The returned reference is not needed: the window stays in `p`, and its three
                   // choices stay with the program for the next window.
                   Settled(Open<TForm3>(p));
                   TForm3& f = Open<TForm3>(p);
                   // Picking the aggregate again in the new window removes its hint. The other two
                   // lists report the values behind the earlier items: 0,02 for class II and 0,01
                   // for 10 mm.
                   f.Pick(f.ComboBox4, "Brita 2  (25mm)");
                   return f;
                 },
                 {"ComboBox1: cmín (classe de agressividade) em vigor: 0,02 (escolhido antes)",
                  "ComboBox2: Δc (tolerância de execução) em vigor: 0,01 (escolhido antes)"}},
        HintCase{"crack_fresh", [](Opened& p) -> Form& { return Open<TForm6>(p); },
                 {kCrackClassNotChosen}},
        HintCase{"tee_crack_fresh", [](Opened& p) -> Form& { return Open<TForm8>(p); },
                 {kCrackClassNotChosen}},
        HintCase{"crack_class_picked",
                 [](Opened& p) -> Form& {
                   TForm6& f = Open<TForm6>(p);
                   f.Pick(f.ComboBox7, "III- Forte");
                   return f;
                 },
                 {}},
        HintCase{"crack_carried_over",
                 [](Opened& p) -> Form& {
                   TForm6& first = Open<TForm6>(p);
                   // The hint states what the class stands for in the calculation, wk,máx = 0,2,
                   // and not the item's text.
                   first.Pick(first.ComboBox7, "IV- Muito Forte");
                   return Open<TForm6>(p);
                 },
                 {"ComboBox7: wk,máx (classe de agressividade) em vigor: 0,2 (escolhido antes)"}},
        HintCase{"section_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm5& f = Open<TForm5>(p);
                   // The tee comes first because the flange fields are hidden for a rectangle, and
                   // hidden fields give no hint.
                   f.Pick(f.ComboBox2, "Seção Tê");
                   f.EditText(f.edtbf, "-0,8");
                   return f;
                 },
                 {"edtbf: valor negativo: fisicamente impossível (calculado como está)"}},
        HintCase{"crack_negative_bar",
                 [](Opened& p) -> Form& {
                   TForm6& f = Open<TForm6>(p);
                   f.EditText(f.edtFIB, "-10");
                   f.Pick(f.ComboBox7, "II-  Moderada");
                   return f;
                 },
                 {"edtFIB: valor negativo: fisicamente impossível (calculado como está)"}},
        // Sections that cannot be built, each pair beside its first field.
        HintCase{"rect_depth_at_height",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   PickAll(f);
                   f.EditText(f.edtBw, "0,2");
                   f.EditText(f.edtH, "0,5");
                   // The limit itself: d equal to h is already impossible, so the comparison must
                   // be ≥ and not >. The hint writes the number and not the typed text, so "0,50"
                   // comes back as 0,5.
                   f.EditText(f.edtD, "0,50");
                   return f;
                 },
                 {"edtD: d ≥ h: a altura útil não cabe na altura (d = 0,5 m, h = 0,5 m)"}},
        HintCase{"rect_compression_below_tension",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   PickAll(f);
                   DesignInDomain4(f);
                   // 0,46 is still within the height of 0,5 but lies past d = 0,45, so the pair d'
                   // and d is the only one reported.
                   f.EditText(f.edtDLINHA, "0,46");
                   return f;
                 },
                 {"edtDLINHA: d' ≥ d: a armadura de compressão não fica acima da de tração "
                  "(d' = 0,46 m, d = 0,45 m)"}},
        HintCase{"rect_possible_section",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   PickAll(f);
                   DesignInDomain4(f);
                   // Here the sizes are in order, 0,04 < 0,45 < 0,5, so the section with
                   // compression steel gives no hint at all.
                   f.EditText(f.edtDLINHA, "0,04");
                   return f;
                 },
                 {}},
        HintCase{"tee_flange_narrower_than_web",
                 [](Opened& p) -> Form& {
                   TForm2& f = Open<TForm2>(p);
                   f.Pick(f.ComboBox1, "positivo");
                   f.Pick(f.ComboBox2, "0,5");
                   f.EditText(f.edtBw, "0,2");
                   // 0,15 is less than the web's 0,2. The hint stands beside bf, the first size it
                   // names, and gives both values.
                   f.EditText(f.edtBf, "0,15");
                   f.EditText(f.edtHf, "0,1");
                   f.EditText(f.edtD, "0,5");
                   return f;
                 },
                 {"edtBf: bf < bw: a mesa é mais estreita que a alma (bf = 0,15 m, bw = 0,2 m)"}},
        HintCase{"detail_depth_beyond_height",
                 [](Opened& p) -> Form& {
                   TForm3& f = Settled(Open<TForm3>(p));
                   f.EditText(f.edtBw, "0,2");
                   f.EditText(f.edtH, "0,45");
                   // The detailing window draws the same limit as the rectangular design: equal
                   // values of 0,45 bring the hint.
                   f.EditText(f.edtD, "0,45");
                   return f;
                 },
                 {"edtD: d ≥ h: a altura útil não cabe na altura (d = 0,45 m, h = 0,45 m)"}},
        // The stirrup of −100 mm lays the bars below the bottom face.
        HintCase{"detail_bars_below_the_section",
                 [](Opened& p) -> Form& {
                   TForm3& f = Open<TForm3>(p);
                   f.Pick(f.ComboBox1, "II-  Moderada");
                   f.Pick(f.ComboBox2, "10 mm");
                   f.Pick(f.ComboBox4, "Brita 1  (19mm)");
                   // A negative stirrup adds to the depth where a real one takes from it: 0,5 −
                   // 0,03 + 0,1 = 0,57 m is already beyond h before the bars themselves are
                   // counted, and d real comes to 0,56 m.
                   for (auto [field, text] :
                        {std::pair{&f.edtBw, "0,2"}, {&f.edtH, "0,5"}, {&f.edtD, "0,45"},
                         {&f.edtFIE, "-100"}, {&f.edtFCK, "25"}, {&f.edtGAMAC, "1,4"},
                         {&f.edtGAMAS, "1,15"}, {&f.edtAST, "5"}}) {
                     f.EditText(*field, text);
                   }
                   // d real exists only once the calculation has run, so both buttons are pressed
                   // after the last field. The hint on it then follows the one on the sign, both
                   // beside edtFIE.
                   f.Click(f.Button2);
                   f.Click(f.Button1);
                   return f;
                 },
                 {"edtFIE: valor negativo: fisicamente impossível (calculado como está)",
                  "edtFIE: d real ≥ h: o estribo e o cobrimento põem as barras fora da seção "
                  "(d real = 0,56 m, h = 0,5 m, φ est. = -100 mm, c = 30 mm)"}},
        HintCase{"tee_detail_flange_beyond_height",
                 [](Opened& p) -> Form& {
                   TForm7& f = Settled(Open<TForm7>(p));
                   f.EditText(f.edtBw, "0,2");
                   f.EditText(f.edtBf, "0,1");
                   // Two rules fail at once: hf = 0,6 is at least h = 0,5, and bf = 0,1 is less
                   // than bw = 0,2. The hint on hf is expected first although bf was typed first.
                   f.EditText(f.edtHf, "0,6");
                   f.EditText(f.edtH, "0,5");
                   f.EditText(f.edtD, "0,45");
                   return f;
                 },
                 {"edtHf: hf ≥ h: a mesa não cabe na altura (hf = 0,6 m, h = 0,5 m)",
                  "edtBf: bf < bw: a mesa é mais estreita que a alma (bf = 0,1 m, bw = 0,2 m)"}},
        // Under the decimal point the values are written with it.
        HintCase{"section_tee_impossible_point",
                 [](Opened& p) -> Form& {
                   p.program.SetSeparator(U'.');
                   TForm5& f = Open<TForm5>(p);
                   f.Pick(f.ComboBox2, "Seção Tê");
                   f.Pick(f.ComboBox1, "Dupla");
                   f.EditText(f.edtbw, "0.2");
                   f.EditText(f.edth, "0.5");
                   f.EditText(f.edtbf, "0.8");
                   // Equal values again count as impossible, here hf = h = 0.5 and, below, d' = d
                   // = 0.45. The other pairs are in order, bf = 0.8 over bw = 0.2 and d = 0.45
                   // under h = 0.5, so two hints are expected and not four.
                   f.EditText(f.edthf, "0.5");
                   f.EditText(f.edtd, "0.45");
                   f.EditText(f.edtdlinha, "0.45");
                   return f;
                 },
                 {"edthf: hf ≥ h: a mesa não cabe na altura (hf = 0.5 m, h = 0.5 m)",
                  "edtdlinha: d' ≥ d: a armadura de compressão não fica acima da de tração "
                  "(d' = 0.45 m, d = 0.45 m)"}},
        // A rectangle's hidden flange fields say nothing.
        HintCase{"section_rect_hides_the_flange",
                 [](Opened& p) -> Form& {
                   TForm5& f = Open<TForm5>(p);
                   f.Pick(f.ComboBox2, "Seção Tê");
                   f.EditText(f.edtbf, "0,1");
                   f.EditText(f.edthf, "0,6");
                   // As a tee, bf = 0,1 under bw = 0,2 and hf = 0,6 over h = 0,5 would bring two
                   // hints. With the rectangle picked neither may appear, though the flange
                   // numbers were typed while their fields were showing.
                   f.Pick(f.ComboBox2, "Seção Retangular");
                   f.EditText(f.edtbw, "0,2");
                   f.EditText(f.edth, "0,5");
                   f.EditText(f.edtd, "0,45");
                   return f;
                 },
                 {}},
        HintCase{"crack_depth_beyond_height",
                 [](Opened& p) -> Form& {
                   TForm6& f = Open<TForm6>(p);
                   f.Pick(f.ComboBox7, "II-  Moderada");
                   f.EditText(f.edtH, "0,5");
                   // Past the height, not just level with it: 0,55 against 0,5.
                   f.EditText(f.edtD, "0,55");
                   return f;
                 },
                 {"edtD: d ≥ h: a altura útil não cabe na altura (d = 0,55 m, h = 0,5 m)"}},
        HintCase{"tee_crack_flange",
                 [](Opened& p) -> Form& {
                   TForm8& f = Open<TForm8>(p);
                   f.Pick(f.ComboBox7, "II-  Moderada");
                   f.EditText(f.edtBw, "0,3");
                   f.EditText(f.edtH, "0,5");
                   f.EditText(f.edtD, "0,45");
                   f.EditText(f.edtBf, "0,25");
                   // hf equals h, and bf = 0,25 is less than bw = 0,3, so both flange rules speak,
                   // hf before bf; d = 0,45 is under h and stays silent.
                   f.EditText(f.edtHf, "0,5");
                   return f;
                 },
                 {"edtHf: hf ≥ h: a mesa não cabe na altura (hf = 0,5 m, h = 0,5 m)",
                  "edtBf: bf < bw: a mesa é mais estreita que a alma (bf = 0,25 m, bw = 0,3 m)"}},
        HintCase{"tee_crack_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm8& f = Open<TForm8>(p);
                   // The flange is typed before the height, but the hint on edtH is expected
                   // first, as the window orders them. With bw and hf untouched, only the two
                   // signs are reported.
                   f.EditText(f.edtBf, "-0,8");
                   f.EditText(f.edtH, "-0,5");
                   f.Pick(f.ComboBox7, "II-  Moderada");
                   return f;
                 },
                 {"edtH: valor negativo: fisicamente impossível (calculado como está)",
                  "edtBf: valor negativo: fisicamente impossível (calculado como está)"}}),
    RowName());

TEST(HintsInTheMemorial, TheCalculationStatesTheHintsInForce) {
  dorva::testing::FakeHost host;
  Program program(host);
  // Declared after the program, so the window is destroyed before it.
  TForm1 f(program);
  for (auto [field, text] : {std::pair{&f.edtBw, "0,2"}, {&f.edtD, "0,45"}, {&f.edtH, "0,5"},
                             {&f.edtmg1, "20"}, {&f.edtmg2, "10"}, {&f.edtmq, "10"},
                             {&f.edtFCK, "25"}, {&f.edtGAMAC, "1,4"}, {&f.edtGAMAS, "1,15"}}) {
    f.EditText(*field, text);
  }
  f.Pick(f.ComboBox4, "1,4");
  f.Pick(f.ComboBox5, "1,4");
  // ComboBox6 is left unpicked on purpose, so γf,q stays 0 and the load in edtmq does not count.
  // Picked as 1,4 it would add 14 and make Md 56 instead of 42.
  f.Pick(f.ComboBox1, "0,5");
  f.Click(f.Button1);
  // Md = 1,4·20 + 1,4·10 + 0·10: the result as computed, the load left out said.
  EXPECT_EQ(f.edtMD.text(), "42");
  // The rows are joined into one text, so the search does not depend on which row holds the
  // notice, and a failure prints the whole memorial.
  std::string all;
  for (const MemorialRow& row : MemorialRows(f.MemorialOf())) all += row.text + "\n";
  EXPECT_NE(all.find("Aviso: γf,q não escolhido: tomado como 0"), std::string::npos) << all;
  // γf,g1 was picked, so its notice must be absent: the memorial repeats the hints in force, not
  // every hint the window knows.
  EXPECT_EQ(all.find("γf,g1 não escolhido"), std::string::npos);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace dorva
