/*
 * Runs the simple and double reinforcement design of a rectangular section. The combo handlers
 * store the factors and ξlim in the session's values as they change. Button1Click then reads the
 * fields, forms Md and the limit moment, and either shows domain 4 or has DesignInDomain fill in
 * the results. Button2Click works on what Button1Click stored, so it has to come after it. The
 * steps hand values to one another through u_, and Show also leaves the rounded value there for
 * the fields that are rounded, so the order of calls decides which digits a later step uses.
 */
#include "rect_design/unit1.h"

#include <utility>

#include "common/session.h"
#include "common/reinforcement.h"

namespace dorva {

namespace {

// The partial-factor items and the value each one stands for.
constexpr TForm1::FixedFactor k13{"1,3", 1.3};
constexpr TForm1::FixedFactor k14{"1,4", 1.4};
constexpr TForm1::FixedFactor k15{"1,5", 1.5};

}  // namespace

TForm1::TForm1(Session& session)
    : Form(session.host(), session.format(), kClassName,
           "DORVA - Dimensionamento da Seção Retangular"),
      session_(session), u_(session.Values<Unit1Values>()) {
  Panel3.setEnabled(false);
  Panel4.setEnabled(false);
  // These stay hidden until a run calls for them: ShowDomain4 brings up the labels, edtMD2 and
  // GroupBox1, while btndet appears once Md passes the limit check or a double design gets past
  // its strain step.
  Label45.Hide();
  Label46.Hide();
  Label47.Hide();
  edtMD2.Hide();
  GroupBox1.Hide();
  btndet.Hide();

  // Button1Click takes the factors and ξlim from u_, not from the combo texts, so these handlers
  // are what puts a choice into the calculation. A reopened window with blank combos still
  // calculates with the earlier choices.
  ComboBox1.handler = [this] { ComboBox1Change(); };
  ComboBox4.handler = [this] { ComboBox4Change(); };
  ComboBox5.handler = [this] { ComboBox5Change(); };
  ComboBox6.handler = [this] { ComboBox6Change(); };
  Button1.handler = [this] { Button1Click(); };
  Button2.handler = [this] { Button2Click(); };
  btndet.handler = [this] { btndetClick(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

void TForm1::ComboBox1Change() {
  // ξlim changes only when the text is one of the items: "0,628" stores 0,6283, while a typed
  // "0,45" leaves the earlier value in place.
  reinforcement::XiLimOfItem(ComboBox1.text(), u_.xilim);
}

void TForm1::ReadFactor(const Control& combo, Real& factor,
                        std::initializer_list<FixedFactor> order) {
  for (const FixedFactor& item : order) {
    if (combo.text() == item.text) {
      factor = item.value;
      return;
    }
  }
  // Num throws on text that is not a number, before the assignment, so the factor keeps its last
  // good value: typing "1x" stores 1 at the first key and fails at the second.
  factor = Num(combo);
}

void TForm1::ComboBox4Change() { ReadFactor(ComboBox4, u_.gfg1, {k13, k14}); }
void TForm1::ComboBox5Change() { ReadFactor(ComboBox5, u_.gfg2, {k15, k13, k14}); }
void TForm1::ComboBox6Change() { ReadFactor(ComboBox6, u_.gfq, {k15, k13, k14}); }

// Changes visibility only. Hidden fields keep their texts, and btndet is left as it was, so it
// stays available in domain 4 after an earlier simple design.
void TForm1::ResetDisplay() {
  GroupBox1.Hide();
  Panel3.Show();
  edtASDUPLA.Hide();
  edtASLINHA.Hide();
  Label17.Hide();
  Label18.Hide();
  edtEPSONC.Show();
  edtEPSONS.Show();
  Label12.Show();
  Label13.Show();
  Label3.Show();
  Label4.Show();
  Label48.Show();
  Label49.Show();
  Label45.Hide();
  Label46.Hide();
  Label47.Hide();
  edtMD2.Hide();
}

void TForm1::ShowDomain4() {
  edtNOTA.setText(kDomain4);
  GroupBox1.Show();
  Panel3.Hide();
  edtEPSONC.Hide();
  edtEPSONS.Hide();
  Label3.Hide();
  Label4.Hide();
  Label48.Hide();
  Label49.Hide();
  Label12.Hide();
  Label13.Hide();
  Label45.Show();
  Label46.Show();
  Label47.Show();
  edtMD2.Show();
  // Md has not been rounded yet at this point: 190,004 × 1,4 appears here as 266,0056, and later
  // in edtMD as 266,01.
  Put(edtMD2, u_.Md);
}

void TForm1::Button1Click() {
  // The diagram of an earlier run goes at once: it returns only if this one
  // completes.
  reached_.reset();
  // Cleared before the first read and set after the last one, so the memorial never draws a
  // section made of new and old dimensions.
  sectionRead_ = false;
  dLinha_.reset();
  std::optional<strain::Domain> reached;
  BeginTrace("Dimensionamento da armadura simples", CalculationInputs());
  CalcTrace& t = Trace();
  // Inputs, each stored as soon as it is read.
  u_.bw = Num(edtBw);
  u_.d = Num(edtD);
  u_.h = Num(edtH);
  u_.Mg1 = Num(edtmg1);
  u_.Mg2 = Num(edtmg2);
  u_.Mq = Num(edtmq);
  u_.fck = Num(edtFCK);
  u_.gc = Num(edtGAMAC);
  u_.gs = Num(edtGAMAS);
  sectionRead_ = true;
  u_.fyk = reinforcement::kFyk;
  t.Constant("fyk", reinforcement::kFykWhat, u_.fyk, "kN/cm²");
  u_.Md = t.Step(kStepMd, "Momento de cálculo", "kN.m", [&] {
             return rect::DesignMoment<Term>(t.In("Mg1", u_.Mg1), t.In("γf,g1", u_.gfg1),
                                             t.In("Mg2", u_.Mg2), t.In("γf,g2", u_.gfg2),
                                             t.In("Mq", u_.Mq), t.In("γf,q", u_.gfq));
           }).value();
  // Keeps the unrounded moment, because Show at the end of the run rounds u_.Md. Domain4 and
  // Button2Click need the value that the domain was decided with.
  u_.MdCalc = u_.Md;
  // The lists offer no 0: a factor of 0 is one never chosen.
  if (u_.gfg1.value() == 0 || u_.gfg2.value() == 0 || u_.gfq.value() == 0) {
    t.Choose(Choice::GammaNeverChosen);
  }

  ResetDisplay();

  // Limit of simple reinforcement.
  const Term xilim = t.In("ξlim", u_.xilim);
  const Term KMDlim = t.Step("KMDlim", "Momento adimensional no limite x/d = ξlim", "",
                             [&] { return rect::KMDlim<Term>(xilim); });
  t.Choose(Choice::XdLimits);
  u_.Mdmax = t.Step(kStepMdmax, "Maior momento com armadura simples", "kN.m", [&] {
                return rect::Mdmax<Term>(t.In("d", u_.d), KMDlim, t.In("fck", u_.fck),
                                         t.In("γc", u_.gc), t.In("bw", u_.bw));
              }).value();
  // A ξlim of 0 makes KMDlim 0, and the run stops here on a division by zero, or on 0/0 when Md is
  // 0 too. Mdmax is stored by then but not yet shown.
  u_.dmin = t.Step(kStepDmin, "Menor altura útil com armadura simples", "m", [&] {
               return rect::dmin<Term>(t.In("Md", u_.Md), t.In("bw", u_.bw), KMDlim,
                                       t.In("fck", u_.fck), t.In("γc", u_.gc));
             }).value();
  Show(edtDMIN, u_.dmin);
  // Rounds the stored Mdmax to two decimals before the comparison below, so the decision agrees
  // with the figure on screen: 230,951 becomes 230,95.
  Show(edtMDMAX, u_.Mdmax);

  if (t.When(rect::PastMdmax<Term>(t.In("Md", u_.MdCalc), t.In("Mdmax", u_.Mdmax)),
             "Domínio 4: Md passa do maior momento com armadura simples (x/d passaria de "
             "ξlim); aumente d e h, ou dimensione para armadura dupla")) {
    ShowDomain4();
    reached = strain::Domain::D4;
  } else {
    btndet.Show();
    const Term KMD = t.Step("KMD", "Momento adimensional de cálculo", "", [&] {
      return rect::KMD<Term>(t.In("Md", u_.Md), t.In("d", u_.d), t.In("fck", u_.fck),
                             t.In("γc", u_.gc), t.In("bw", u_.bw));
    });
    // The domain is sought with the exact KMDlim although Mdmax is already rounded. That gap is
    // why None can occur here for an Md that was not past Mdmax.
    const rect::Domain domain = TraceDomain(KMD, KMDlim);
    if (domain != rect::Domain::None) {
      DesignInDomain(domain, KMD, false);
      reached = domain == rect::Domain::D2a   ? strain::Domain::D2a
                : domain == rect::Domain::D2b ? strain::Domain::D2b
                                              : strain::Domain::D3;
    } else if (TraceAtLimitRatio(KMD, KMDlim)) {
      // Md lies above the exact limit moment yet within Mdmax rounded to two
      // decimals: no bracket holds the solution, so the section is designed
      // at the limit ratio rather than left showing an earlier run's results.
      DesignInDomain(rect::Domain::D3, KMD, true);
      reached = strain::Domain::D3;
    }
  }

  // Comes last because it rounds u_.Md, which the steps above use in full. If one of them throws,
  // edtMD keeps the text of the earlier run.
  Show(edtMD, u_.Md);
  reached_ = reached;
}

// Calculates in full precision first and shows afterwards. As and the strains come from the
// unrounded KZ and KX, while x and z come from the rounded ones.
void TForm1::DesignInDomain(rect::Domain domain, const Term& KMD, bool atLimit) {
  CalcTrace& t = Trace();
  edtNOTA.setText(rect::DomainNote(domain));
  const Term xi = TraceXi(domain, KMD, atLimit);
  u_.KZ = TraceKZ(domain, xi).value();
  u_.As = t.Step(kStepAs, "Área da armadura de tração", "cm²", [&] {
             return rect::AsSimple<Term>(t.In("Md", u_.Md), t.In("KZ", u_.KZ), t.In("d", u_.d),
                                         t.In("fyk", u_.fyk), t.In("γs", u_.gs));
           }).value();
  u_.KX = t.Step(kStepKX, "Profundidade relativa da linha neutra, x/d", "", [&] { return xi; })
              .value();
  // The row fixes one strain and derives the other from KX. In domain 3 the concrete is held at
  // 3,5‰: KX = 0,32537 gives εs = 7,26‰, where the rounded 0,325 would give 7,27‰. In 2a and 2b
  // the steel is held at 10‰ instead.
  if (domain == rect::Domain::D3) {
    u_.epsc = Ext(0.0035L);
    t.Constant(kStepEpsC, "Encurtamento do concreto no topo (pivô a 3,5‰)", u_.epsc);
    u_.epss = t.Step(kStepEpsS, "Alongamento do aço", "", [&] {
                 return rect::EpsS3<Term>(t.In("KX", u_.KX), t.In("εc", u_.epsc));
               }).value();
  } else {
    u_.epss = Ext(0.01L);
    t.Constant(kStepEpsS, "Alongamento do aço (pivô a 10‰)", u_.epss);
    u_.epsc = t.Step(kStepEpsC, "Encurtamento do concreto no topo", "",
                     [&] { return rect::EpsC2<Term>(t.In("KX", u_.KX)); })
                  .value();
  }
  Show(edtEPSONS, u_.epss);
  Show(edtEPSONC, u_.epsc);
  Show(edtKX, u_.KX);
  Show(edtKZ, u_.KZ);
  Show(edtASSIMPLES, u_.As);
  // KX and KZ were rounded to three decimals by the Show calls above, so x and z agree with the
  // fields: 0,325 × 0,45 = 0,14625, shown as 0,146.
  u_.x = t.Step(kStepX, "Profundidade da linha neutra", "m",
                [&] { return t.In("KX", u_.KX) * t.In("d", u_.d); })
             .value();
  u_.z = t.Step(kStepZ, "Braço de alavanca", "m",
                [&] { return t.In("KZ", u_.KZ) * t.In("d", u_.d); })
             .value();
  Show(edtx, u_.x);
  Show(edtz, u_.z);
}

void TForm1::Button2Click() {
  ContinueTrace("Armadura dupla (compressão e tração)",
                {{&edtDLINHA, "d'", "m"},
                 {&ComboBox1, "x/d lim (ξlim)", "", Text(u_.xilim)}});
  CalcTrace& t = Trace();
  // Dropped before d' is read, so that after a failed attempt the memorial does not draw the
  // compression steel of an earlier one.
  dLinha_.reset();
  const Real dl = Num(edtDLINHA);
  // ΔM from Md as shown, rounded; when the rounding took Md down to Mdmax
  // itself, from the Md that decided domain 4: ΔM stays above zero whenever
  // the window said domain 4.
  const Term Md = t.In("Md", Ext(u_.Md) > Ext(u_.Mdmax) ? u_.Md : u_.MdCalc);
  const Term Mdmax = t.In("Mdmax", u_.Mdmax);
  const Term d = t.In("d", u_.d);
  const Term dLinha = t.In("d'", dl);
  const Term fyk = t.In("fyk", u_.fyk);
  const Term gs = t.In("γs", u_.gs);
  const Term xilim = t.In("ξlim", u_.xilim);
  const Term dM = t.Step("ΔM", "Momento além do limite da armadura simples", "kN.m",
                         [&] { return Md - Mdmax; });
  const Term KZlim = t.Step("KZlim", "Braço de alavanca relativo no limite", "",
                            [&] { return rect::KZlim<Term>(xilim); });
  // Throws when d' equals d, since the lever arm d − d' is then 0; the stored As is left as it
  // was.
  u_.As = t.Step(kStepAs, "Armadura de tração", "cm²", [&] {
             return rect::AsDouble<Term>(Mdmax, KZlim, d, fyk, gs, dM, dLinha);
           }).value();
  const Term epsl = t.Step("ε's", "Encurtamento da armadura de compressão", "", [&] {
    return reinforcement::EpsCompression<Term>(xilim, d, dLinha);
  });
  // The result fields appear before the stress is known. A d' at the neutral axis gives zero
  // strain and stress, so the As' step fails with the fields visible but their texts unchanged.
  edtASDUPLA.Show();
  edtASLINHA.Show();
  Label17.Show();
  Label18.Show();
  btndet.Show();
  const Term sigma = reinforcement::TraceSigmaCompression(t, epsl, fyk);
  Real AsLinha = t.Step(kStepAsLinha, "Armadura de compressão", "cm²", [&] {
                    return reinforcement::AsCompression<Term>(dM, d, dLinha, sigma, gs);
                  }).value();
  Show(edtASLINHA, AsLinha);
  // Set only once As' has been found, which is what lets the memorial draw the section as doubly
  // reinforced.
  dLinha_ = dl;
  Show(edtASDUPLA, u_.As);
}

bool TForm1::Domain4() const { return rect::PastMdmax(u_.MdCalc, u_.Mdmax); }

const Control& TForm1::RequiredSteelField() const {
  if (Domain4()) return edtASDUPLA;
  return edtASSIMPLES;
}

// Opens the detailing window with this window's texts (app/road.cpp).
void TForm1::btndetClick() { session_.HandOff(*this); }

void TForm1::BitBtn1Click() { Close(); }

void TForm1::ListHints(std::vector<Hint>& hints) const {
  const char32_t sep = separator();
  for (const Control* field : {&edtBw, &edtH, &edtD, &edtGAMAC, &edtGAMAS}) {
    NegativeHint(hints, *field, sep);
  }
  // A factor's list holds a value once its text is an item or a number.
  const auto factor = [&](const Control& combo, const char* symbol, Real value) {
    ChoiceHint(hints, combo, symbol, ListShowsNumber(combo, sep), value.value() != 0.0,
               ShowNumber(value, sep));
    NegativeHint(hints, combo, sep);
  };
  factor(ComboBox4, "γf,g1", u_.gfg1);
  factor(ComboBox5, "γf,g2", u_.gfg2);
  factor(ComboBox6, "γf,q", u_.gfq);
  // A scratch target: XiLimOfItem writes the ξlim it finds, and this const listing must not alter
  // the stored one.
  Real item = 0.0;
  ChoiceHint(hints, ComboBox1, "x/d lim", reinforcement::XiLimOfItem(ComboBox1.text(), item),
             u_.xilim.value() != 0.0, ShowNumber(u_.xilim, sep));
  if (edtDLINHA.reachable()) NegativeHint(hints, edtDLINHA, sep);
  ImpossibleSectionHints(
      hints, {&edtBw, &edtH, &edtD, edtDLINHA.reachable() ? &edtDLINHA : nullptr}, sep);
}

// Lists the fixed notes that ShowDomain4 and DesignInDomain put in edtNOTA. A new note written
// there has to be added here as well.
std::vector<Form::FieldTexts> TForm1::TextsWritten() const {
  using rect::Domain;
  return {{&edtNOTA,
           {kDomain4, rect::DomainNote(Domain::D2a), rect::DomainNote(Domain::D2b),
            rect::DomainNote(Domain::D3)}}};
}

}  // namespace dorva
