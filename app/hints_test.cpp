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
DORVA_PRINT_ROWS_BY_NAME

// The hints of a window as "field: text", in order.
std::vector<std::string> HintsOf(const Form& form) {
  std::vector<std::string> out;
  for (const Hint& h : form.Hints()) out.push_back(h.field->name() + ": " + h.text);
  return out;
}

// The windows a case opened, closed before their program ends.
struct Opened {
  Program& program;
  std::vector<std::unique_ptr<Form>> forms;
};

template <class F>
F& Open(Opened& p) {
  p.forms.push_back(std::make_unique<F>(p.program));
  return static_cast<F&>(*p.forms.back());
}

struct HintCase {
  const char* name;
  // Opens the window, acts on it as a person would, and returns it.
  std::function<Form&(Opened&)> act;
  std::vector<std::string> hints;
};

class Hints : public ::testing::TestWithParam<HintCase> {
 protected:
  dorva::testing::FakeHost host;
  Program program{host};
  Opened opened{program, {}};
};

TEST_P(Hints, AreWhatTheWindowsStateGives) {
  Form& form = GetParam().act(opened);
  EXPECT_EQ(HintsOf(form), GetParam().hints);
  EXPECT_TRUE(host.messages.empty());
}

const char* const kFactorsNotChosen[] = {"ComboBox4: γf,g1 não escolhido: tomado como 0",
                                         "ComboBox5: γf,g2 não escolhido: tomado como 0",
                                         "ComboBox6: γf,q não escolhido: tomado como 0",
                                         "ComboBox1: x/d lim não escolhido: tomado como 0"};

const char* const kClassNotChosen =
    "ComboBox1: cmín (classe de agressividade) não escolhido: tomado como 0";
const char* const kToleranceNotChosen =
    "ComboBox2: Δc (tolerância de execução) não escolhido: tomado como 0";
const char* const kAggregateNotChosen = "ComboBox4: dmáx (brita) não escolhido: tomado como 0";
const char* const kCrackClassNotChosen =
    "ComboBox7: wk,máx (classe de agressividade) não escolhido: tomado como 0";

// The detailing's three settings picked.
template <class F>
F& Settled(F& f) {
  f.Pick(f.ComboBox1, "II-  Moderada");
  f.Pick(f.ComboBox2, "10 mm");
  f.Pick(f.ComboBox4, "Brita 1  (19mm)");
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Hints,
    ::testing::Values(
        HintCase{"rect_fresh", [](Opened& p) -> Form& { return Open<TForm1>(p); },
                 {std::begin(kFactorsNotChosen), std::end(kFactorsNotChosen)}},
        HintCase{"rect_all_picked",
                 [](Opened& p) -> Form& {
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
                   f.EditText(f.ComboBox4, "1,2");
                   f.EditText(f.ComboBox5, "-1,4");
                   f.Pick(f.ComboBox6, "1,4");
                   f.Pick(f.ComboBox1, "0,628");
                   return f;
                 },
                 {"ComboBox5: valor negativo: fisicamente impossível (calculado como está)"}},
        // Chosen in an earlier opening: in force, though the lists show nothing.
        HintCase{"rect_carried_over",
                 [](Opened& p) -> Form& {
                   TForm1& first = Open<TForm1>(p);
                   first.Pick(first.ComboBox4, "1,4");
                   first.Pick(first.ComboBox5, "1,4");
                   first.Pick(first.ComboBox6, "1,5");
                   first.Pick(first.ComboBox1, "0,5");
                   return Open<TForm1>(p);
                 },
                 {"ComboBox4: γf,g1 em vigor: 1,4 (escolhido antes)",
                  "ComboBox5: γf,g2 em vigor: 1,4 (escolhido antes)",
                  "ComboBox6: γf,q em vigor: 1,5 (escolhido antes)",
                  "ComboBox1: x/d lim em vigor: 0,5 (escolhido antes)"}},
        HintCase{"rect_negative_dimensions",
                 [](Opened& p) -> Form& {
                   TForm1& f = Open<TForm1>(p);
                   f.EditText(f.edtBw, "-0,2");
                   f.EditText(f.edtH, "0,5");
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
                   f.EditText(f.edtHf, "-0,1");
                   return f;
                 },
                 {"edtHf: valor negativo: fisicamente impossível (calculado como está)"}},
        // The stirrup of −100 mm that gave d real above h.
        HintCase{"detail_negative_stirrup",
                 [](Opened& p) -> Form& {
                   TForm3& f = Settled(Open<TForm3>(p));
                   f.EditText(f.edtFIE, "-100");
                   return f;
                 },
                 {"edtFIE: valor negativo: fisicamente impossível (calculado como está)"}},
        // The T's flange beside the other sizes, in the window's order.
        HintCase{"tee_detail_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm7& f = Settled(Open<TForm7>(p));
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
                   f.EditText(f.ComboBox1, "I-  Fraca");
                   f.Pick(f.ComboBox4, "Brita 0  (9,5mm)");
                   return f;
                 },
                 {kClassNotChosen, kToleranceNotChosen}},
        // Chosen in an earlier opening: in force while the lists show their
        // captions.
        HintCase{"detail_carried_over",
                 [](Opened& p) -> Form& {
                   Settled(Open<TForm3>(p));
                   TForm3& f = Open<TForm3>(p);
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
                   first.Pick(first.ComboBox7, "IV- Muito Forte");
                   return Open<TForm6>(p);
                 },
                 {"ComboBox7: wk,máx (classe de agressividade) em vigor: 0,2 (escolhido antes)"}},
        HintCase{"section_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm5& f = Open<TForm5>(p);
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
        HintCase{"tee_crack_negative_flange",
                 [](Opened& p) -> Form& {
                   TForm8& f = Open<TForm8>(p);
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
  TForm1 f(program);
  for (auto [field, text] : {std::pair{&f.edtBw, "0,2"}, {&f.edtD, "0,45"}, {&f.edtH, "0,5"},
                             {&f.edtmg1, "20"}, {&f.edtmg2, "10"}, {&f.edtmq, "10"},
                             {&f.edtFCK, "25"}, {&f.edtGAMAC, "1,4"}, {&f.edtGAMAS, "1,15"}}) {
    f.EditText(*field, text);
  }
  f.Pick(f.ComboBox4, "1,4");
  f.Pick(f.ComboBox5, "1,4");
  f.Pick(f.ComboBox1, "0,5");
  f.Click(f.Button1);
  // Md = 1,4·20 + 1,4·10 + 0·10: the result as computed, the load left out said.
  EXPECT_EQ(f.edtMD.text(), "42");
  std::string all;
  for (const MemorialRow& row : MemorialRows(f.MemorialOf())) all += row.text + "\n";
  EXPECT_NE(all.find("Aviso: γf,q não escolhido: tomado como 0"), std::string::npos) << all;
  EXPECT_EQ(all.find("γf,g1 não escolhido"), std::string::npos);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace dorva
