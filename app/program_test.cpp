/*
 * Drives a whole run of the program from its main window, with a fake host recording the windows
 * shown and the messages raised. The tests click controls or call Open directly, and inspect the
 * opened window from inside the host's onShow callback, because by the time the click returns the
 * program's reference to it is null again. The host outlives each opening within a test, so a test
 * that opens several windows has to replace onShow and empty the recorded lists between checks.
 * Googletest builds a fresh fixture for each test, so no state passes from one to another.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/unit4.h"
#include "common/session.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"
#include "common/errors.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

// Members initialise in declaration order, so host has to stand before program, which takes it,
// and program before main, which refers to its main window.
class MainWindowTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Program program{host};
  TForm4& main = program.mainForm();
};

TEST_F(MainWindowTest, StartsWithOnlyTheMainWindow) {
  EXPECT_EQ(program.Form4(), &main);
  EXPECT_EQ(main.caption(), "DORVA");
  EXPECT_EQ(program.Form1(), nullptr);
  EXPECT_EQ(program.Form2(), nullptr);
  EXPECT_EQ(program.Form3(), nullptr);
  EXPECT_EQ(program.Form5(), nullptr);
  EXPECT_EQ(program.Form6(), nullptr);
  EXPECT_EQ(program.Beneath<TForm7>(), nullptr);
  EXPECT_EQ(program.Beneath<TForm8>(), nullptr);
  EXPECT_TRUE(host.shown.empty());
  // The information text starts hidden; the toggle test below counts on its first click showing
  // it.
  EXPECT_FALSE(main.Memo1.shown());
}

TEST_F(MainWindowTest, EveryButtonAndMenuEntryOpensItsWindow) {
  struct Case {
    const char* control;
    const char* opens;  // "" when it does nothing
    const char* caption;
  } cases[] = {
      {"btnDIMRET", "TForm1", "DORVA - Dimensionamento da Seção Retangular"},
      {"btnDETREC", "TForm3", "DORVA - Detalhamento da Seção Retangular"},
      {"btnVERRET", "TForm5", "DORVA - Características da Seção"},
      {"Button2", "TForm6", "Dorva - ELS Verificação Abertura de Fissura"},
      {"btnDIMTE", "TForm2", "DORVA - Dimensionamento da Seção T"},
      {"btnVERTE", "TForm5", "DORVA - Características da Seção"},
      {"btnDETTE", "TForm7", "DORVA - Detalhamento da Seção T"},
      {"Button3", "TForm8", "Dorva - ELS Verificação Abertura de Fissura da Seção T"},
      {"SeoRetangular1", "TForm1", "DORVA - Dimensionamento da Seção Retangular"},
      {"SeoT1", "TForm2", "DORVA - Dimensionamento da Seção T"},
      {"SeoRetangular2", "TForm3", "DORVA - Detalhamento da Seção Retangular"},
      {"Salvar1", "", ""},
      {"SeoT2", "TForm7", "DORVA - Detalhamento da Seção T"},
      {"SeoRetangular3", "TForm5", "DORVA - Características da Seção"},
      {"SeoT3", "TForm5", "DORVA - Características da Seção"},
      {"FissuraRetangular1", "TForm6", "Dorva - ELS Verificação Abertura de Fissura"},
      {"FissuraTe1", "TForm8", "Dorva - ELS Verificação Abertura de Fissura da Seção T"},
      {"Manual1", "", ""},
  };
  // The entries run against one main window, so each must leave it open and the message list empty
  // for the next.
  for (const Case& c : cases) {
    // The host's record is compared as class names, so the caption has to be fetched while the
    // window is on show.
    std::string caption;
    // Without this the record would still hold the previous entry's window and the one-element
    // comparison below would fail.
    host.shown.clear();
    host.onShow = [&](Form& f) { caption = f.caption(); };
    Control* control = main.Find(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    main.Click(*control);
    // Tests the first character: "" begins with the terminating zero and so takes the branch that
    // expects no window.
    if (*c.opens) {
      EXPECT_EQ(host.shown, std::vector<std::string>{c.opens}) << c.control;
      EXPECT_EQ(caption, c.caption) << c.control;
    } else {
      EXPECT_TRUE(host.shown.empty()) << c.control;
    }
    EXPECT_FALSE(main.closed()) << c.control;
    EXPECT_TRUE(host.messages.empty()) << c.control;
  }
}

TEST_F(MainWindowTest, ReferenceDesignatesTheWindowOnlyWhileItIsOpen) {
  Form* seen = nullptr;
  host.onShow = [&](Form& f) {
    seen = &f;
    // Compares plain addresses, which agree only while the Form base lies at the start of TForm2.
    EXPECT_EQ(static_cast<const void*>(program.Form2()), static_cast<const void*>(&f));
  };
  main.Click(main.btnDIMTE);
  // Proves the callback ran; otherwise the check inside it would have been skipped silently.
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(program.Form2(), nullptr);
}

TEST_F(MainWindowTest, UnitValuesStartAtZeroAndBelongToTheirRun) {
  struct SomeValues {
    Real x;
    int kind;
  };
  EXPECT_EQ(program.Values<SomeValues>().x.value(), 0.0);
  // The struct gives kind no initialiser, so this zero has to come from the way Values creates it.
  EXPECT_EQ(program.Values<SomeValues>().kind, 0);
  program.Values<SomeValues>().x = 2.5;
  // Repeated calls give the same object, which is why the 2.5 written above can be read back
  // below.
  EXPECT_EQ(&program.Values<SomeValues>(), &program.Values<SomeValues>());
  EXPECT_EQ(program.Values<SomeValues>().x.value(), 2.5);
  // A second run on the same host has its own values: the 2.5 stored in the first does not appear
  // here.
  Program other(host);
  EXPECT_EQ(other.Values<SomeValues>().x.value(), 0.0);
}

TEST_F(MainWindowTest, AFailedOpeningLeavesNoReferenceToTheDestroyedWindow) {
  // The fill step fails after the reference was set.
  EXPECT_THROW(program.Open<TForm3>([](TForm3&) { throw std::runtime_error("fill"); }),
               std::runtime_error);
  EXPECT_EQ(program.Form3(), nullptr);
  // The filler runs before the host shows the window, so a failure there leaves no trace in the
  // record.
  EXPECT_TRUE(host.shown.empty());

  // Showing the window fails (its view could not be built, say).
  host.onShow = [](Form&) { throw std::logic_error("no view"); };
  EXPECT_THROW(program.Open<TForm1>(), std::logic_error);
  EXPECT_EQ(program.Form1(), nullptr);

  // From a button, the same failure ends in the internal-error box and the
  // run goes on with a clean reference.
  main.Click(main.btnDIMTE);
  // The throwing onShow set above is still in place, but Click lets nothing escape: the error
  // arrives as a message instead. Taking the messages also empties the list, which the last check
  // relies on.
  EXPECT_EQ(program.Form2(), nullptr);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{InternalErrorText()});
  host.onShow = {};
  main.Click(main.btnDIMTE);
  EXPECT_TRUE(host.messages.empty());
}

// The callback re-enters itself: showing TForm1 records Form1, opens TForm3, whose own showing
// records Form3, then records Form1 again. So seen[0] and seen[2] are the outer window before and
// after the inner one, and seen[1] is the inner window.
TEST_F(MainWindowTest, AWindowOpenedFromAnotherKeepsBothReferencesWhileOpen) {
  std::vector<const void*> seen;
  host.onShow = [&](Form& f) {
    if (f.className() == "TForm1") {
      seen.push_back(program.Form1());
      program.Open<TForm3>();
      seen.push_back(program.Form1());
    } else {
      seen.push_back(program.Form3());
    }
  };
  main.Click(main.btnDIMRET);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[0], nullptr);
  EXPECT_NE(seen[1], nullptr);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(program.Form1(), nullptr);
  EXPECT_EQ(program.Form3(), nullptr);
}

// What a window sees of the run: opening a class by its name alone opens
// that class, and the window of a class open beneath is the one shown.
TEST_F(MainWindowTest, TheSessionOpensEachWindowClassAndShowsItBeneath) {
  Session& session = program;
  struct Case {
    const char* opens;
    // A template argument can't be kept in a table, so each row wraps its class in captureless
    // lambdas, which convert to these function pointers. The conversion needs an exact return
    // type, hence the spelled-out const Form* on the lookups.
    void (*open)(Session&);
    const Form* (*beneath)(const Session&);
  } cases[] = {
      {"TForm1", [](Session& s) { s.Open<TForm1>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm1>(); }},
      {"TForm2", [](Session& s) { s.Open<TForm2>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm2>(); }},
      {"TForm3", [](Session& s) { s.Open<TForm3>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm3>(); }},
      {"TForm5", [](Session& s) { s.Open<TForm5>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm5>(); }},
      {"TForm6", [](Session& s) { s.Open<TForm6>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm6>(); }},
      {"TForm7", [](Session& s) { s.Open<TForm7>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm7>(); }},
      {"TForm8", [](Session& s) { s.Open<TForm8>(); },
       [](const Session& s) -> const Form* { return s.Beneath<TForm8>(); }},
  };
  EXPECT_EQ(session.Beneath<TForm4>(), &main);
  for (const Case& c : cases) {
    std::string shown;
    // Reset for each class, so a non-null value after the opening shows that this row's callback
    // ran.
    const Form* beneath = nullptr;
    host.onShow = [&](Form& f) {
      shown = f.className();
      beneath = c.beneath(session);
      EXPECT_EQ(beneath, &f) << c.opens;
      f.Close();
    };
    c.open(session);
    EXPECT_EQ(shown, c.opens);
    EXPECT_NE(beneath, nullptr) << c.opens;
    EXPECT_EQ(c.beneath(session), nullptr) << c.opens;
  }
}

// The roads in RunHandOff leave from TForm1, TForm2, TForm3 and TForm7. The windows tried here
// match none of them, so the call ends in its logic_error before anything is opened.
TEST_F(MainWindowTest, AHandOffWithoutARoadFailsAndOpensNothing) {
  TForm5 properties(program);
  TForm6 crack(program);
  Session& session = program;
  EXPECT_THROW(session.HandOff(properties), std::logic_error);
  EXPECT_THROW(session.HandOff(crack), std::logic_error);
  EXPECT_THROW(session.HandOff(main), std::logic_error);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(MainWindowTest, EveryOpeningStartsFromTheInitialState) {
  for (const char* button :
       {"btnDIMRET", "btnDIMTE", "btnDETREC", "btnDETTE", "btnVERRET", "Button2", "Button3"}) {
    std::vector<std::string> first;
    // Turns each control into one string, in the order of controls(): a shown but disabled control
    // X holding 5 gives "X|5|10". A change in text, visibility, enabling or order therefore makes
    // two snapshots differ.
    auto snapshot = [](const Form& f) {
      std::vector<std::string> s;
      for (const Control* c : f.controls()) {
        s.push_back(c->name() + "|" + c->text() + "|" + (c->shown() ? "1" : "0") +
                    (c->enabled() ? "1" : "0"));
      }
      return s;
    };
    host.onShow = [&](Form& f) {
      // Has to come before the loop, which spoils the window by typing into editable fields and
      // flipping every control's visibility. The second opening must match this state, not the
      // spoiled one.
      first = snapshot(f);
      for (Control* c : f.controls()) {
        if (c->editable()) c->setText("typed");
        c->setShown(!c->shown());
      }
    };
    main.Click(*main.Find(button));
    host.onShow = [&](Form& f) { EXPECT_EQ(snapshot(f), first) << button; };
    main.Click(*main.Find(button));
  }
}

TEST_F(MainWindowTest, InformationTogglesTheTextWhichNeverChanges) {
  const std::vector<std::string> text = main.Memo1.lines();
  // Stops the test here if the text is shorter, since the indexes below reach 33.
  ASSERT_EQ(text.size(), 34u);
  // Lines are counted from 1 here, so 1, 8 and 15 read text[0], text[7] and text[14]; the checks
  // after it use plain indexes.
  for (int line : {1, 8, 15}) EXPECT_EQ(text[line - 1], std::string(65, '*')) << line;
  EXPECT_EQ(text[15], "");
  EXPECT_EQ(text[20], "VERIFICAÇÃO de SEÇÕES RETANGULARES e em ");
  EXPECT_EQ(text[33], "novas telas.");
  main.Click(main.Button1);
  EXPECT_TRUE(main.Memo1.shown());
  main.Click(main.Button1);
  EXPECT_FALSE(main.Memo1.shown());
  EXPECT_EQ(main.Memo1.lines(), text);
}

TEST_F(MainWindowTest, FecharEndsTheProgram) {
  main.Click(main.BitBtn1);
  EXPECT_TRUE(main.closed());
  // The first main window is already closed, so the menu entry is tried on a run of its own.
  Program other(host);
  other.mainForm().Click(other.mainForm().Fechar1);
  EXPECT_TRUE(other.mainForm().closed());
}

TEST_F(MainWindowTest, AnalysisWindowsCloseWithTheirFecharButton) {
  for (const char* button :
       {"btnDIMRET", "btnDIMTE", "btnDETREC", "btnDETTE", "btnVERRET", "Button2", "Button3"}) {
    bool closedByButton = false;
    host.onShow = [&](Form& f) {
      Control* fechar = f.Find("BitBtn1");
      // A failed ASSERT leaves only this lambda, not the test; closedByButton then stays false and
      // the check after the click fails as well.
      ASSERT_NE(fechar, nullptr);
      EXPECT_EQ(fechar->text(), "&Fechar");
      f.Click(*fechar);
      // Read while the window still exists; after the click returns, f may no longer be used.
      closedByButton = f.closed();
    };
    main.Click(*main.Find(button));
    EXPECT_TRUE(closedByButton) << button;
    EXPECT_TRUE(host.TakeMessages().empty()) << button;
  }
}

}  // namespace
}  // namespace dorva
