// What the context menus do through their dialogs: a picture saved, the draws exported and
// imported, the last save undone, a screen printed.
#include "qt/doors/desktop_actions.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>

#include "data/csv/draw_csv.h"
#include "data/files/atomic_replace.h"
#include "qt/desktop_program.h"
#include "shell/doors/history_import.h"

namespace tavimar::qt {
namespace {

using shell::ContextCommand;
using testing::DesktopProgram;
using testing::OpenWindows;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The one box open, answered with `button` after its text is read.
QString Answer(QMessageBox::StandardButton button) {
  const QList<QMessageBox*> boxes = OpenWindows<QMessageBox>();
  if (boxes.size() != 1) return QString("%1 boxes").arg(boxes.size());
  const QString text = boxes.front()->text();
  if (boxes.front()->button(button) == nullptr) return "no such button in: " + text;
  boxes.front()->button(button)->click();
  QApplication::processEvents();
  return text;
}

TEST(DesktopActions, SavePictureAndExportWriteTheFilesTheirDialogsChoose) {
  DesktopProgram program;
  ScreenWidget& screen = program.Open(1008);  // the Skipping Habit Table
  program.Actions().Choose(ContextCommand::SavePicture, screen);
  ASSERT_TRUE(testing::ChooseFile(program.Path("table.png")));
  EXPECT_EQ(QImage(QString::fromStdString(program.Path("table.png"))).convertToFormat(QImage::Format_RGB32),
            DesktopActions::PictureOf(screen).convertToFormat(QImage::Format_RGB32));

  program.Actions().Choose(ContextCommand::ExportDraws, screen);
  ASSERT_TRUE(testing::ChooseFile(program.Path("draws.csv")));
  EXPECT_EQ(Text(testing::ReadBytes(program.Path("draws.csv"))), data::FormatDrawCsv(program.State().store.History()));

  // A file that cannot be written says why over the screen (here, a folder stands under the name
  // the new file takes for the moment before it takes the old one's place).
  const std::string blocked = program.Path("blocked.csv");
  std::filesystem::create_directory(data::AsidePathOf(blocked));
  program.Actions().Choose(ContextCommand::ExportDraws, screen);
  ASSERT_TRUE(testing::ChooseFile(blocked));
  EXPECT_EQ(Answer(QMessageBox::Ok).toStdString(), "Cannot write " + blocked + ": Is a directory.");
  EXPECT_FALSE(std::filesystem::exists(blocked));
}

TEST(DesktopActions, ImportDrawsAsksAsADropOfTheFileDoes) {
  DesktopProgram program;
  const std::string file = program.Path("new draws.csv");
  testing::WriteBytes(file, [] {
    const std::string csv = data::FormatDrawCsv(testing::Decoded(testing::SyntheticBlock(1204)));
    return std::vector<std::uint8_t>(csv.begin(), csv.end());
  }());
  program.Actions().Choose(ContextCommand::ImportDraws, program.Main());
  ASSERT_EQ(OpenWindows<QFileDialog>().size(), 1);
  EXPECT_EQ(OpenWindows<QFileDialog>().front()->acceptMode(), QFileDialog::AcceptOpen);
  ASSERT_TRUE(testing::ChooseFile(file));
  EXPECT_EQ(Answer(QMessageBox::Yes),
            "Replace the 900 draws with the 1 204 draws of new draws.csv? The current history is kept as "
            "draws.dat.bak.");
  EXPECT_EQ(program.State().store.DrawCount(), 1204);
  EXPECT_EQ(data::ReadStoreFile(program.DataFile()).history->DrawCount(), 1204);
  // Not from a screen: only the main window takes draws, as only it takes a drop.
  ScreenWidget& screen = program.Open(1000);
  EXPECT_FALSE(program.Actions().Enabled(ContextCommand::ImportDraws, screen));
  EXPECT_FALSE(program.Actions().ImportDraws(QString::fromStdString(file)).isEmpty());
  EXPECT_TRUE(OpenWindows<QMessageBox>().isEmpty());
}

TEST(DesktopActions, UndoPutsTheBackupBackAndKeepsWhatItReplaced) {
  DesktopProgram program;
  ScreenWidget& main = program.Main();
  EXPECT_FALSE(program.Actions().Enabled(ContextCommand::UndoLastSave, main));  // no save yet
  const std::vector<std::uint8_t> before = testing::ReadBytes(program.DataFile());
  ASSERT_FALSE(shell::ApplyImport(program.State(), testing::Decoded(testing::SyntheticBlock(1204))));
  const std::vector<std::uint8_t> after = testing::ReadBytes(program.DataFile());
  ASSERT_TRUE(program.Actions().Enabled(ContextCommand::UndoLastSave, main));

  // No: nothing changes.
  program.Actions().Choose(ContextCommand::UndoLastSave, main);
  EXPECT_EQ(Answer(QMessageBox::No),
            "Go back to the 900 draws kept before the last save? The 1 204 draws in use now are kept as "
            "draws.dat.bak.");
  EXPECT_EQ(testing::ReadBytes(program.DataFile()), after);
  // Yes: the backup is the file again, and what it replaced the backup; a second undo goes forward.
  program.Actions().Choose(ContextCommand::UndoLastSave, main);
  Answer(QMessageBox::Yes);
  EXPECT_EQ(program.State().store.DrawCount(), 900);
  EXPECT_EQ(testing::ReadBytes(program.DataFile()), before);
  EXPECT_EQ(testing::ReadBytes(program.DataFile() + ".bak"), after);
  program.Actions().Choose(ContextCommand::UndoLastSave, main);
  EXPECT_TRUE(Answer(QMessageBox::Yes).startsWith("Go back to the 1 204 draws kept before the last save? The 900 "));
  EXPECT_EQ(program.State().store.DrawCount(), 1204);
  EXPECT_EQ(testing::ReadBytes(program.DataFile()), after);

  // A backup that is not sound is never put back.
  std::vector<std::uint8_t> damaged = testing::ReadBytes(program.DataFile() + ".bak");
  damaged[2000] ^= 1;
  testing::WriteBytes(program.DataFile() + ".bak", damaged);
  program.Actions().Choose(ContextCommand::UndoLastSave, main);
  EXPECT_TRUE(Answer(QMessageBox::Ok)
                  .startsWith(QString::fromStdString("Nothing undone: the backup " + program.DataFile() +
                                                     ".bak cannot be used: ")));
  EXPECT_EQ(testing::ReadBytes(program.DataFile()), after);
  EXPECT_EQ(testing::ReadBytes(program.DataFile() + ".bak"), damaged);

  // Nor while the file may not be written (another copy runs on it).
  testing::WriteBytes(program.DataFile() + ".bak", before);
  program.File().MakeReadOnly("another copy of the program saves the draws");
  program.Actions().Choose(ContextCommand::UndoLastSave, main);
  Answer(QMessageBox::Yes);
  EXPECT_EQ(Answer(QMessageBox::Ok), "Nothing undone: another copy of the program saves the draws.");
  EXPECT_EQ(program.State().store.DrawCount(), 1204);
  EXPECT_EQ(testing::ReadBytes(program.DataFile()), after);

  // Only on the main window with nothing over it.
  program.Open(1009);
  EXPECT_FALSE(program.Actions().UndoLastSave().isEmpty());
  EXPECT_TRUE(OpenWindows<QMessageBox>().isEmpty());
}

// While the built-in draws are in use there is nothing to undo; the first save keeps them as the
// backup, and Undo Last Save goes back to them.
TEST(DesktopActions, TheFirstSaveFromTheBuiltInDrawsCanBeUndone) {
  DesktopProgram program(0);
  ScreenWidget& main = program.Main();
  EXPECT_FALSE(program.Actions().Enabled(ContextCommand::UndoLastSave, main));
  ASSERT_FALSE(shell::ApplyImport(program.State(), testing::Decoded(testing::SyntheticBlock(1204))));
  ASSERT_TRUE(program.Actions().Enabled(ContextCommand::UndoLastSave, main));
  program.Actions().Choose(ContextCommand::UndoLastSave, main);
  EXPECT_EQ(Answer(QMessageBox::Yes),
            "Go back to the 872 draws kept before the last save? The 1 204 draws in use now are kept as "
            "draws.dat.bak.");
  EXPECT_EQ(program.State().store.DrawCount(), 872);
  EXPECT_EQ(data::ReadStoreFile(program.DataFile() + ".bak").history->DrawCount(), 1204);
}

// What a poppler tool prints for the PDF.
QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(DesktopActions, PrintsThroughThePrintDialogOnePageOfTitleDateAndPicture) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfimages").isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("CI")) FAIL() << "needs pdftotext and pdfimages (poppler-utils)";
    GTEST_SKIP() << "needs pdftotext and pdfimages (poppler-utils)";
  }
  // The test's printer server is at no address (see e2e/own_environment.h): a default printer of
  // the machine's would take the page.
  ASSERT_EQ(QPrinterInfo::availablePrinterNames().join(", ").toStdString(), "");
  DesktopProgram program(0);
  ScreenWidget& screen = program.Open(1003);  // the 'OVERDUE' Chart
  program.Actions().Choose(ContextCommand::Print, screen);
  const QList<QPrintDialog*> dialogs = OpenWindows<QPrintDialog>();
  ASSERT_EQ(dialogs.size(), 1);
  // "Print to File", the printer every machine has, chosen as the user does, into a file of the
  // test's own.
  auto* printers = dialogs.front()->findChild<QComboBox*>("printers");
  ASSERT_NE(printers, nullptr);
  const int toFile = printers->findText("Print to File (PDF)");
  ASSERT_GE(toFile, 0);
  printers->setCurrentIndex(toFile);
  const QString pdf = QString::fromStdString(program.Path("overdue.pdf"));
  for (QLineEdit* field : dialogs.front()->findChildren<QLineEdit*>("filename")) field->setText(pdf);
  static_cast<QDialog*>(dialogs.front())->accept();
  QApplication::processEvents();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(Poppler("pdfinfo", {pdf}).section("Pages:", 1).section('\n', 0, 0).trimmed(), "1");
  const QStringList text = Poppler("pdftotext", {"-layout", pdf, "-"}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(text.size(), 2);
  EXPECT_EQ(text[0].trimmed(), "'OVERDUE' Chart");
  EXPECT_EQ(text[1].trimmed(), "The newest draw: Friday August 1, 1997");
  // One picture, the screen's, at its own size (the page enlarges it), kept whole: not as a JPEG.
  const QStringList images = Poppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(images.size(), 3) << images.join('\n').toStdString();  // two lines of header
  EXPECT_EQ(images[2].simplified().section(' ', 3, 4), "638 440");
  EXPECT_EQ(images[2].simplified().section(' ', 8, 8), "image") << images[2].toStdString();
}

}  // namespace
}  // namespace tavimar::qt
