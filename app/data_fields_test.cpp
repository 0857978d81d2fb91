// What each window's data file holds, its buttons, and the main window
// opening a data file's window by the class the file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/unit4.h"
#include "common/data_file.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

// Checks the input fields, the data buttons and the opening by class name of the windows in
// kWindows, and how the main window lists recent files. A row of the table ties the button clicked
// to the class expected and to the names of its input controls, and the first three tests walk
// those rows. The program destroys a window once its opening ends, so what is asked of it is asked
// inside the host's onShow callback, not after the click.
struct WindowFields {
  const char* button;  // the main window's button that opens it
  const char* window;
  std::vector<std::string> fields;
};

// Each list is compared as a whole with DataFields(), so a control moved, added or left out fails
// the test. Case counts too: TForm5 has edtbw where the others have edtBw.
const WindowFields kWindows[] = {
    {"btnDIMRET", "TForm1",
     {"edtmg1", "ComboBox4", "edtmg2", "ComboBox5", "edtmq", "ComboBox6", "ComboBox2",
      "edtGAMAS", "edtBw", "edtFCK", "edtH", "edtGAMAC", "edtD", "ComboBox1", "edtDLINHA"}},
    {"btnDIMTE", "TForm2",
     {"edtBw", "edtD", "edtBf", "edtHf", "edtGAMAC", "edtGAMAS", "edtMD", "ComboBox1", "edtFCK",
      "ComboBox2", "edtDLINHA"}},
    {"btnDETREC", "TForm3",
     {"edtBw", "edtH", "edtD", "edtFIE", "edtGAMAC", "edtGAMAS", "ComboBox4", "edtFCK",
      "ComboBox3", "edtAST", "edtASTLINHA", "ComboBox1", "ComboBox2"}},
    {"btnDETTE", "TForm7",
     {"edtBw", "edtH", "edtD", "edtFIE", "edtGAMAC", "edtGAMAS", "ComboBox4", "edtFCK",
      "ComboBox3", "edtAST", "edtASTLINHA", "ComboBox1", "ComboBox2", "edtBf", "edtHf",
      "ComboBox5"}},
    {"btnVERRET", "TForm5",
     {"ComboBox2", "edtbw", "edth", "edtd", "edtdlinha", "edtbf", "edthf", "edtfck", "edtes",
      "edtgamac", "ComboBox1", "edtAS", "edtASLINHA"}},
    {"Button2", "TForm6",
     {"edtmg1", "edtmg2", "edtmq", "edtMD", "edtBw", "edtH", "edtD", "edtFCK", "edtGAMAC",
      "edtes", "ComboBox7", "edtps1", "edtFIB", "edtAS"}},
    {"Button3", "TForm8",
     {"edtmg1", "edtmg2", "edtmq", "edtMD", "edtBw", "edtH", "edtD", "edtFCK", "edtGAMAC",
      "edtes", "ComboBox7", "edtps1", "edtFIB", "edtAS", "edtBf", "edtHf", "ComboBox8"}},
};

// Members are built in the order declared: the program takes the host and `main` refers into the
// program, so neither may move above what it uses.
class DataFieldsTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Program program{host};
  TForm4& main = program.mainForm();

  // Opens the window of `button` and runs `look` while it is open.
  void WhileOpen(const char* button, const std::function<void(Form&)>& look) {
    // Set before the click, because the window opens, shows and closes within it, and cleared
    // afterwards because `look` refers to locals of the calling test.
    host.onShow = look;
    main.Click(*main.Find(button));
    host.onShow = nullptr;
  }
};

TEST_F(DataFieldsTest, EveryWindowKeepsItsInputsInItsOrderAndNoResult) {
  for (const WindowFields& w : kWindows) {
    SCOPED_TRACE(w.window);
    // The expectations in the callback would pass unrun if the button opened nothing, so the flag
    // is checked after the click.
    bool seen = false;
    WhileOpen(w.button, [&](Form& form) {
      seen = true;
      EXPECT_EQ(form.className(), w.window);
      std::vector<std::string> names;
      for (const Control* c : form.DataFields()) names.push_back(c->name());
      EXPECT_EQ(names, w.fields);
      // Not one of the results its memorial lists.
      for (const CalcTrace::Output& o : form.trace().outputs()) {
        EXPECT_EQ(std::find(names.begin(), names.end(), o.field->name()), names.end())
            << o.field->name();
      }
    });
    EXPECT_TRUE(seen);
  }
}

TEST_F(DataFieldsTest, EveryCalculationWindowHasItsDataButtons) {
  for (const WindowFields& w : kWindows) {
    SCOPED_TRACE(w.window);
    WhileOpen(w.button, [&](Form& form) {
      // On a null pointer ASSERT_NE leaves the lambda, before the dereferences below; the loop
      // then goes on with the next window.
      ASSERT_NE(form.memorialButton(), nullptr);
      ASSERT_NE(form.saveDataButton(), nullptr);
      ASSERT_NE(form.openDataButton(), nullptr);
      const Control& save = *form.saveDataButton();
      const Control& open = *form.openDataButton();
      EXPECT_EQ(form.Find("btnSalvarDados"), &save);
      EXPECT_EQ(form.Find("btnAbrirDados"), &open);
      // Compares addresses: the button stands exactly once among the window's controls.
      EXPECT_EQ(std::count(form.controls().begin(), form.controls().end(), &save), 1);
      EXPECT_EQ(save.name(), "btnSalvarDados");
      EXPECT_EQ(save.text(), "Salvar dados");
      EXPECT_EQ(open.name(), "btnAbrirDados");
      EXPECT_EQ(open.text(), "Abrir dados");
      for (const Control* b : {&save, &open}) {
        EXPECT_EQ(b->kind(), ControlKind::Button);
        EXPECT_EQ(b->parent(), nullptr);
        EXPECT_TRUE(b->reachable());
        EXPECT_FALSE(b->tip().empty());
      }
    });
  }
  EXPECT_EQ(main.saveDataButton(), nullptr);
  EXPECT_EQ(main.Find("btnSalvarDados"), nullptr);
}

TEST_F(DataFieldsTest, TheMainWindowOpensAWindowByItsClassName) {
  for (const WindowFields& w : kWindows) {
    std::string opened;
    host.shown.clear();
    host.onShow = [&](Form& form) { opened = form.className(); };
    EXPECT_TRUE(program.OpenNamed(w.window, [](Form&) { return true; }));
    EXPECT_EQ(opened, w.window);
    // Not shown when the filling refuses it.
    host.shown.clear();
    // True means the class is known, not that a window was shown: OpenIf returns before ShowModal
    // when the filling answers false.
    EXPECT_TRUE(program.OpenNamed(w.window, [](Form&) { return false; }));
    EXPECT_TRUE(host.shown.empty());
  }
  // TForm4 exists but is the main window, which is not opened by name; "tform1" shows that case
  // matters.
  for (const char* other : {"TForm4", "TForm9", "", "tform1"}) {
    EXPECT_FALSE(program.OpenNamed(other, [](Form&) { return true; })) << other;
  }
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(DataFieldsTest, SalvarInTheMainWindowIsNeverADeadEntry) {
  EXPECT_FALSE(main.Salvar1.enabled());
  // The disabled entry must name the button that does save, "Salvar dados" in the calculation
  // windows.
  EXPECT_NE(main.Salvar1.tip().find("Salvar dados"), std::string::npos);
  EXPECT_TRUE(main.Abrir1.enabled());
  // No recent file yet: the submenu is disabled and says why.
  EXPECT_FALSE(main.Recentes1.enabled());
  EXPECT_FALSE(main.Recentes1.tip().empty());
  EXPECT_FALSE(main.Recente1.shown());
}

TEST_F(DataFieldsTest, TheRecentFilesShowNewestFirstByName) {
  host.SetRecentFiles({"/home/ana/V2.dorva", "/home/ana/obra 1/V1.dorva"});
  // Called directly here; in a run the program calls it after a window it has shown closes.
  main.ShowRecentFiles();
  EXPECT_TRUE(main.Recentes1.enabled());
  EXPECT_EQ(main.Recente1.text(), "&1 V2.dorva");
  EXPECT_EQ(main.Recente1.tip(), "/home/ana/V2.dorva");
  EXPECT_EQ(main.Recente2.text(), "&2 V1.dorva");
  EXPECT_TRUE(main.Recente2.shown());
  EXPECT_FALSE(main.Recente3.shown());
}

TEST_F(DataFieldsTest, ARecentFileThatVanishedSaysSoAndLeavesTheList) {
  host.SetRecentFiles({"/nonexistent/dorva/V1.dorva", "/nonexistent/dorva/V2.dorva"});
  main.ShowRecentFiles();
  // Only the clicked file goes: V1 keeps the first place, and with one path left the second entry
  // is hidden.
  main.Click(main.Recente2);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{"Não foi possível abrir o arquivo "
                                                          "\"V2.dorva\": o arquivo não existe."});
  EXPECT_EQ(host.RecentFiles(), std::vector<std::string>{"/nonexistent/dorva/V1.dorva"});
  EXPECT_FALSE(main.Recente2.shown());
  EXPECT_EQ(main.Recente1.text(), "&1 V1.dorva");
}

}  // namespace
}  // namespace dorva
