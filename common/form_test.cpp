/*
 * Exercises a form through the actions a person takes and checks what reaches its controls and its
 * host. The fixture gives each of its tests a fresh fake host, number format and small form, whose
 * button handler fails between two writes. The boundary tests pass throwing handlers straight to
 * Dispatch and read the messages the host was given. The allocation test shares global counters
 * between the handler and its host, so counting must start just before the throw and stop as the
 * box shows. The last tests cover message box texts, the application title and the lines of a
 * memo.
 */
#include "common/form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include "common/errors.h"
#include "common/testing/counting_new.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

// A small window: a panel with a field and a combo, a button that writes two
// fields and fails between them.
class TestForm : public Form {
 public:
  TestForm(WindowHost& host, const NumberFormat& format)
      : Form(host, format, "TTest", "Teste") {
    // The handlers are set in the constructor's body, when the controls declared below have been
    // constructed.
    Button1.handler = [this] {
      Put(edtOut1, Real(Num(edtIn) * 2));
      // The division raises an error instead of giving infinity, so the next Put is not reached.
      Real r = Num(edtIn) / 0;  // fails here
      Put(edtOut2, r);
    };
    ComboBox1.handler = [this] {
      ++changes;
      last = ComboBox1.text();
    };
  }
  // Each control registers with the form as it is constructed, so this declaration order is the
  // order controls() returns: Panel1 first, Button1 sixth.
  Group Panel1{*this, "Panel1"};
  Edit edtIn{*this, "edtIn", &Panel1};
  ComboBox ComboBox1{*this, "ComboBox1", &Panel1, "Selecionar", {"0,628", "0,5"}};
  Edit edtOut1{*this, "edtOut1", nullptr, "old1"};
  Edit edtOut2{*this, "edtOut2", nullptr, "old2"};
  Button Button1{*this, "Button1", nullptr, "Calcular"};
  int changes = 0;
  std::string last;
};

class FormTest : public ::testing::Test {
 protected:
  // The form keeps references to the host and the format, so both are declared before it and
  // outlive it.
  testing::FakeHost host;
  NumberFormat format;
  TestForm form{host, format};
};

TEST_F(FormTest, ControlsAreFoundByNameInDeclarationOrder) {
  ASSERT_EQ(form.controls().size(), 6u);
  EXPECT_EQ(form.controls()[0]->name(), "Panel1");
  EXPECT_EQ(form.Find("edtIn"), &form.edtIn);
  EXPECT_EQ(form.Find("nothing"), nullptr);
  EXPECT_EQ(form.edtIn.parent(), &form.Panel1);
}

TEST_F(FormTest, AnErrorEndsTheHandlerKeepsWhatItWroteAndGoesToTheHost) {
  form.EditText(form.edtIn, "1,5");
  form.Click(form.Button1);
  // 1,5 times 2 was written before the division failed, and it stays.
  EXPECT_EQ(form.edtOut1.text(), "3");
  EXPECT_EQ(form.edtOut2.text(), "old2");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Floating point division by zero.");
  EXPECT_FALSE(form.closed());
}

TEST_F(FormTest, TheFieldThatIsNotANumberIsPointedAtOnlyForThatError) {
  form.EditText(form.edtIn, "abc");
  form.Click(form.Button1);
  EXPECT_EQ(host.focused, std::vector<std::string>{"edtIn"});
  // Cleared so that the check below sees only what the second click does.
  host.focused.clear();
  form.EditText(form.edtIn, "2");  // reads, then divides by zero
  form.Click(form.Button1);
  EXPECT_TRUE(host.focused.empty());
  // One message for the text that is not a number, one for the division.
  EXPECT_EQ(host.TakeMessages().size(), 2u);
}

TEST_F(FormTest, ConversionMessageNamesTheWholeTextWithAFullStop) {
  form.EditText(form.edtIn, " abc ");
  form.Click(form.Button1);
  EXPECT_EQ(host.TakeMessages(),
            std::vector<std::string>{"' abc ' is not a valid floating point value."});
  // Num failed before Put was called, so the first output is untouched as well.
  EXPECT_EQ(form.edtOut1.text(), "old1");

  // A NUL character in the text does not cut the message short.
  const std::string withNul("1\0" "2", 3);
  // The text is the three characters 1, NUL and 2. The literal is split so that the 2 is not read
  // as part of the octal escape, and its length is passed because a C string would end at the NUL.
  form.EditText(form.edtIn, withNul);
  form.Click(form.Button1);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{
                                     "'" + withNul + "' is not a valid floating point value."});
}

TEST_F(FormTest, ComboHandlerRunsForPersonsChangesOnly) {
  form.ComboBox1.setText("code sets this");
  EXPECT_EQ(form.changes, 0);
  form.TypeText(form.ComboBox1, "0,5");  // appended to the current text
  // One run for each of the three characters typed; EditText and Pick below add one run each.
  EXPECT_EQ(form.changes, 3);
  form.EditText(form.ComboBox1, "0,5");
  EXPECT_EQ(form.changes, 4);
  form.Pick(form.ComboBox1, "0,628");
  EXPECT_EQ(form.changes, 5);
  EXPECT_EQ(form.last, "0,628");
  form.EditText(form.edtIn, "x");  // an edit field has no change handler
  EXPECT_EQ(form.changes, 5);
}

TEST_F(FormTest, ReachableNeedsEveryGroupAroundShownAndEnabled) {
  EXPECT_TRUE(form.edtIn.reachable());
  form.Panel1.setEnabled(false);
  EXPECT_FALSE(form.edtIn.reachable());
  // enabled() tells the control's own state, which the group's does not change; shown() behaves
  // the same way below.
  EXPECT_TRUE(form.edtIn.enabled());
  form.Panel1.setEnabled(true);
  form.Panel1.Hide();
  EXPECT_FALSE(form.ComboBox1.reachable());
  EXPECT_TRUE(form.ComboBox1.shown());
}

TEST_F(FormTest, SeparatorChangeIsSeenByTheNextHandler) {
  form.EditText(form.edtIn, "0.5");
  // The form refers to this same format object, so the change reaches it without rebuilding the
  // window: "0.5" now reads as a number, and its double is 1.
  format.separator = U'.';
  form.Click(form.Button1);
  EXPECT_EQ(form.edtOut1.text(), "1");
}

// A host that notes how many allocations happened before its box showed.
class CountingHost : public WindowHost {
 public:
  void ShowModal(Form& form) override { form.Close(); }
  void ShowError(const std::string& text) override {
    // The count is read and counting stopped before the text is copied, because the copy may
    // itself allocate.
    allocationsBeforeBox = testing::allocations;
    testing::counting = false;
    shown = text;
  }
  // Stays -1 if the box is never shown, which a count of zero could not tell apart.
  int allocationsBeforeBox = -1;
  std::string shown;
};

TEST(ErrorBoundary, EveryKindOfFailureShowsAFixedMessageAndTheProgramGoesOn) {
  // Not derived from std::exception, like the int below, so a boundary that caught only standard
  // exceptions would let it through.
  struct NotAnException {};
  struct Case {
    const char* name;
    std::function<void()> handler;
    std::string message;
  } cases[] = {
      {"the program's own error", [] { Raise(ErrorKind::Overflow); }, "Floating point overflow."},
      {"out of memory", [] { throw std::bad_alloc(); }, "Out of memory."},
      {"a fault of the program", [] { throw std::logic_error("no control named edtX"); },
       InternalErrorText()},
      {"an index out of range", [] { (void)std::vector<int>().at(3); }, InternalErrorText()},
      {"something not an exception", [] { throw NotAnException{}; }, InternalErrorText()},
      {"a bare int", [] { throw 7; }, InternalErrorText()},
  };
  testing::FakeHost host;
  NumberFormat format;
  // One form serves all the cases, so each also shows that the form still works after the failure
  // before it.
  Form f(host, format, "TTest", "Teste");
  for (const Case& c : cases) {
    f.Dispatch(c.handler);
    EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_FALSE(f.closed()) << c.name;
  }
  // The internal message is not mistaken for an input error.
  EXPECT_EQ(InternalErrorText().find("floating point"), std::string::npos);
  EXPECT_EQ(InternalErrorText().back(), '.');
}

TEST(ErrorBoundary, OutOfMemoryIsShownWithoutAllocating) {
  CountingHost host;
  NumberFormat format;
  Form f(host, format, "TTest", "Teste");
  f.Dispatch([] {
    // Reset here, inside the handler, so that building the form and the handler is not counted.
    testing::allocations = 0;
    testing::counting = true;
    throw std::bad_alloc();
  });
  // Also stops the counting when no box was shown, before the checks below allocate.
  testing::counting = false;
  EXPECT_EQ(host.shown, "Out of memory.");
  EXPECT_EQ(host.allocationsBeforeBox, 0);
}

TEST(ErrorBoundary, AHostThatFailsToShowTheBoxDoesNotEndTheProgram) {
  class FailingHost : public WindowHost {
   public:
    void ShowModal(Form& form) override { form.Close(); }
    void ShowError(const std::string&) override { throw std::bad_alloc(); }
  } host;
  NumberFormat format;
  Form f(host, format, "TTest", "Teste");
  // Covers the program's own errors; the next line covers the path for any other exception. In
  // both the host throws while the boundary is already handling an error.
  EXPECT_NO_THROW(f.Dispatch([] { Raise(ErrorKind::ZeroDivide); }));
  EXPECT_NO_THROW(f.Dispatch([] { throw std::runtime_error("x"); }));
}

TEST(MessageBox, FullStopRuleAndTitle) {
  EXPECT_EQ(MessageBoxText("abc"), "abc.");
  EXPECT_EQ(MessageBoxText("abc."), "abc.");
  EXPECT_EQ(MessageBoxText("abc)"), "abc)");
  // The last letter takes more than one byte in UTF-8, and still counts as a letter that needs a
  // full stop.
  EXPECT_EQ(MessageBoxText("fim ã"), "fim ã.");
  EXPECT_EQ(MessageBoxText(""), "");
  EXPECT_EQ(ApplicationTitle("/usr/local/bin/dorva"), "Dorva");
  // The folder goes, the name is cut at its first dot, and only the first letter stays a capital.
  EXPECT_EQ(ApplicationTitle("build/DORVA.bin.x"), "Dorva");
  EXPECT_EQ(ApplicationTitle("C:\\prog\\Dorva.exe"), "Dorva");
}

TEST(Memo, LinesAndText) {
  testing::FakeHost host;
  NumberFormat format;
  Form f(host, format, "T", "c");
  Memo m(f, "Memo1");
  m.addLine("a");
  m.addLine("");
  m.addLine("b");
  EXPECT_EQ(m.text(), "a\n\nb");
  m.setText("x\r\ny\n");
  // Both line endings split the text, and the final one does not add an empty line, whereas an
  // empty line added in the middle is kept.
  EXPECT_EQ(m.lines(), (std::vector<std::string>{"x", "y"}));
  m.setText("");
  EXPECT_TRUE(m.lines().empty());
}

}  // namespace
}  // namespace dorva

