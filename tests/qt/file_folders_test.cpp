// The file dialogs open where the user last saved or opened that kind of file, as the user's
// settings keep it across starts (~/.config/tavimar5/tavimar5.conf, one key for each kind).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>

#include "data/csv/draw_csv.h"
#include "qt/desktop_program.h"

namespace tavimar::qt {
namespace {

using shell::ContextCommand;
using testing::DesktopProgram;
using testing::OpenWindows;

QString Absolute(const std::string& path) { return QDir(QString::fromStdString(path)).absolutePath(); }

// A folder of the test's own, made.
std::string Folder(DesktopProgram& program, const std::string& name) {
  std::filesystem::create_directories(program.Path(name));
  return program.Path(name);
}

std::string SettingsFile(DesktopProgram& program) { return program.Path("home/.config/tavimar5/tavimar5.conf"); }

// What the settings file holds under the key.
QString Setting(DesktopProgram& program, const QString& key) {
  return QSettings(QString::fromStdString(SettingsFile(program)), QSettings::IniFormat).value(key).toString();
}

// Answers what a door asked after its file was chosen (an import's question), as No.
void AnswerNo() {
  QApplication::processEvents();
  for (QMessageBox* box : OpenWindows<QMessageBox>()) box->done(QMessageBox::No);
  QApplication::processEvents();
}

TEST(FileFolders, EachKindOfFileStartsWhereTheLastWasSavedOrOpened) {
  DesktopProgram program;
  ScreenWidget& main = program.Main();
  // What a start before this one left.
  const std::string pictures = Folder(program, "pictures before"), draws = Folder(program, "draws before"),
                    statistics = Folder(program, "statistics before");
  std::filesystem::create_directories(program.Path("home/.config/tavimar5"));
  std::ofstream(SettingsFile(program)) << "[folders]\npictures=" << pictures << "\ndraws=" << draws
                                       << "\nstatistics=" << statistics << "\n";
  ASSERT_EQ(program.Actions().OpenStatistics(), "");
  QWidget& window = program.Actions().Statistics()->Window();
  const auto saveButton = [&window](const QString& text) {
    return [&window, text] {
      for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) button->click();
      }
    };
  };
  const std::function<void()> savePicture = [&] { program.Actions().Choose(ContextCommand::SavePicture, main); };
  const std::function<void()> exportDraws = [&] { program.Actions().Choose(ContextCommand::ExportDraws, main); };
  const std::function<void()> importDraws = [&] { program.Actions().Choose(ContextCommand::ImportDraws, main); };
  const std::function<void()> saveCsv = saveButton("Save as &CSV\u2026");
  const std::function<void()> saveJson = saveButton("Save as &JSON\u2026");

  const std::string csv = data::FormatDrawCsv(program.State().store.History());
  const std::string pictures2 = Folder(program, "pictures 2"), draws2 = Folder(program, "draws 2"),
                    draws3 = Folder(program, "draws 3"), statistics2 = Folder(program, "statistics 2");
  const struct {
    const char* door;
    std::function<void()> open;
    std::string startsIn;
    std::string chosen;  // the file chosen there
    QString key;         // where the settings keep its folder
  } steps[] = {
      {"Save Picture", savePicture, pictures, pictures2 + "/frequencies.png", "folders/pictures"},
      {"Export Draws", exportDraws, draws, draws2 + "/out.csv", "folders/draws"},
      {"Save as CSV", saveCsv, statistics, statistics2 + "/figures.csv", "folders/statistics"},
      {"Save as JSON", saveJson, statistics2, statistics + "/figures.json", "folders/statistics"},
      {"Save Picture again", savePicture, pictures2, pictures2 + "/again.png", "folders/pictures"},
      // Exported and imported draws are one kind of file.
      {"Import Draws", importDraws, draws2, draws3 + "/in.csv", "folders/draws"},
      {"Export Draws again", exportDraws, draws3, draws3 + "/out.csv", "folders/draws"},
  };
  testing::WriteBytes(draws3 + "/in.csv", std::vector<std::uint8_t>(csv.begin(), csv.end()));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.door);
    step.open();
    ASSERT_EQ(OpenWindows<QFileDialog>().size(), 1);
    EXPECT_EQ(OpenWindows<QFileDialog>().front()->directory().absolutePath().toStdString(),
              Absolute(step.startsIn).toStdString());
    ASSERT_TRUE(testing::ChooseFile(step.chosen));
    AnswerNo();
    EXPECT_EQ(Setting(program, step.key).toStdString(),
              Absolute(std::filesystem::path(step.chosen).parent_path()).toStdString());
  }

  // A folder that has gone since: the dialog starts where it did before there was one.
  std::filesystem::remove_all(pictures2);
  savePicture();
  ASSERT_EQ(OpenWindows<QFileDialog>().size(), 1);
  EXPECT_EQ(OpenWindows<QFileDialog>().front()->directory().absolutePath().toStdString(),
            Absolute(program.Path("home")).toStdString());
}

// The file name that "Print to File" offers, and the printer chosen as the dialog opens.
struct PrintDialogStart {
  QString file;
  QString printer;
};

PrintDialogStart OpenPrintDialog(DesktopProgram& program, ScreenWidget& screen) {
  program.Actions().Choose(ContextCommand::Print, screen);
  const QList<QPrintDialog*> dialogs = OpenWindows<QPrintDialog>();
  if (dialogs.size() != 1) return {QString("%1 print dialogs").arg(dialogs.size()), {}};
  const auto* field = dialogs.front()->findChild<QLineEdit*>("filename");
  const auto* printers = dialogs.front()->findChild<QComboBox*>("printers");
  if (field == nullptr || printers == nullptr) return {"no file name or printer in the dialog", {}};
  return {field->text(), printers->currentText()};
}

TEST(FileFolders, PrintToFileOffersAFileInTheFolderOfTheLastOne) {
  DesktopProgram program(0);
  ScreenWidget& screen = program.Open(1003);  // the 'OVERDUE' Chart
  const PrintDialogStart first = OpenPrintDialog(program, screen);
  // "Print to File", into a folder of the test's own.
  QPrintDialog& dialog = *OpenWindows<QPrintDialog>().front();
  auto* printers = dialog.findChild<QComboBox*>("printers");
  printers->setCurrentIndex(printers->count() - 1);
  const std::string folder = Folder(program, "printed pages");
  dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(folder + "/page.pdf"));
  static_cast<QDialog&>(dialog).accept();
  QApplication::processEvents();
  ASSERT_TRUE(std::filesystem::exists(folder + "/page.pdf"));
  EXPECT_EQ(Setting(program, "folders/printed").toStdString(), Absolute(folder).toStdString());

  // The next time it offers the screen's page there, and the printer is the one chosen at first.
  const PrintDialogStart next = OpenPrintDialog(program, screen);
  EXPECT_EQ(next.file.toStdString(), Absolute(folder).toStdString() + "/'OVERDUE' Chart.pdf");
  EXPECT_EQ(next.printer.toStdString(), first.printer.toStdString());
  static_cast<QDialog*>(OpenWindows<QPrintDialog>().front())->reject();
  QApplication::processEvents();
}

}  // namespace
}  // namespace tavimar::qt
