// A file of draws dropped on the main window: checked, asked about, then the history in use and
// in the draw-history file, or refused with its first fault.
#include "qt/doors/history_drop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "data/built_in_history.h"
#include "data/checksum_trailer.h"
#include "data/csv/draw_csv.h"
#include "data/store_file.h"
#include "program/composition.h"
#include "qt/program_windows/history_file.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"
#include "support/csv_files.h"
#include "support/history_blocks.h"
#include "support/temp_folder.h"

namespace tavimar::qt {
namespace {

using testing::Decoded;
using testing::ReadBytes;
using testing::SyntheticBlock;

QList<QMessageBox*> OpenBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) boxes << box;
  }
  return boxes;
}

void WriteText(const std::string& path, const std::string& text) {
  testing::WriteBytes(path, {text.begin(), text.end()});
}

// The program on a draw-history file of 900 draws, or of `history`, with no backup yet.
class HistoryDropTest : public ::testing::Test {
 protected:
  explicit HistoryDropTest(const data::DrawHistory& history = Decoded(SyntheticBlock(900)))
      : dataFile_(folder_.Path("draws.dat")),
        kept_((testing::WriteBytes(dataFile_, data::WithTrailer(history.ToBlock())), ReadBytes(dataFile_))),
        file_(dataFile_, MessageOutput::Box),
        state_(data::DrawStore(file_.Load())),
        shell_(state_, program_.handlers, program_.catalog, platform_) {
    state_.historySaver = &file_;
    platform_.Attach(shell_);
    platform_.AcceptHistoryDrops(dataFile_);
    shell_.Start();
  }
  ~HistoryDropTest() override {
    for (QMessageBox* box : OpenBoxes()) box->done(QMessageBox::No);
    QApplication::processEvents();
  }

  QWidget& MainWidget() { return *platform_.Widget(*shell_.MainWindow()); }

  // Drags the file onto the main window and drops it there; whether the window took it.
  bool Drop(const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&MainWidget(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&MainWidget(), &drop);
    return drop.isAccepted();
  }

  // The one box open, answered with `button` after its text is read.
  QString Answer(QMessageBox::StandardButton button) {
    const QList<QMessageBox*> boxes = OpenBoxes();
    if (boxes.size() != 1) return QString("%1 boxes").arg(boxes.size());
    const QString text = boxes.front()->text();
    boxes.front()->button(button)->click();
    QApplication::processEvents();
    return text;
  }

  // A file of `drawCount` draws, as the export writes it.
  std::string CsvFile(int drawCount) {
    const std::string path = folder_.Path("new draws.csv");
    WriteText(path, data::FormatDrawCsv(Decoded(SyntheticBlock(drawCount))));
    return path;
  }

  testing::TempFolder folder_;
  const std::string dataFile_;
  const std::vector<std::uint8_t> kept_;  // the file's bytes before any drop
  HistoryFile file_;
  const program::Composition program_ = program::Compose();
  shell::AppState state_;
  QtPlatform platform_;
  shell::Shell shell_;
};

TEST_F(HistoryDropTest, YesReplacesTheHistoryAndKeepsTheOldFileAsItsBackup) {
  ASSERT_TRUE(Drop(CsvFile(1204)));
  EXPECT_EQ(Answer(QMessageBox::Yes),
            "Replace the 900 draws with the 1 204 draws of new draws.csv? The current history is kept as "
            "draws.dat.bak.");
  EXPECT_TRUE(OpenBoxes().isEmpty());
  EXPECT_EQ(state_.store.DrawCount(), 1204);
  EXPECT_EQ(ReadBytes(dataFile_ + ".bak"), kept_);
  EXPECT_EQ(data::ReadStoreFile(dataFile_).history->ToBlock(), SyntheticBlock(1204));

  // The screens count the new draws: the chart's calendar offers all 1 204, the data-entry
  // calendar opens on the newest.
  shell_.PressButton(*shell_.MainWindow(), 1004);
  EXPECT_EQ(state_.selection.selectableDraws, 1204);
  EXPECT_EQ(state_.selection.selectedDraw, 1203);
}

TEST_F(HistoryDropTest, NoChangesNothing) {
  ASSERT_TRUE(Drop(CsvFile(1204)));
  EXPECT_TRUE(Answer(QMessageBox::No).startsWith("Replace the 900 draws"));
  EXPECT_EQ(state_.store.DrawCount(), 900);
  EXPECT_EQ(ReadBytes(dataFile_), kept_);
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"draws.dat", "new draws.csv"}));
}

TEST_F(HistoryDropTest, AFileThatIsNotSoundIsRefusedWithItsFirstFault) {
  const std::string path = folder_.Path("bad.csv");
  WriteText(path, "n1,n2,n3,n4,n5\n1,2,3,4,5\n6,7,8,9,36\n");
  ASSERT_TRUE(Drop(path));
  EXPECT_EQ(Answer(QMessageBox::Ok),
            "Nothing imported from bad.csv: line 3: 36 is not a whole number from 1 to 35 "
            "(column 5).");
  EXPECT_EQ(state_.store.DrawCount(), 900);
  EXPECT_EQ(ReadBytes(dataFile_), kept_);

  ASSERT_TRUE(Drop(folder_.Path("gone.csv")));
  EXPECT_EQ(Answer(QMessageBox::Ok), QString::fromStdString("Nothing imported: cannot open " +
                                                            folder_.Path("gone.csv") + ": No such file or directory."));
}

TEST_F(HistoryDropTest, TheSameHistoryIsANoOpThatSaysSo) {
  ASSERT_TRUE(Drop(CsvFile(900)));
  EXPECT_EQ(Answer(QMessageBox::Ok),
            "Nothing imported: the 900 draws of new draws.csv are the history in use already.");
  EXPECT_EQ(ReadBytes(dataFile_), kept_);
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"draws.dat", "new draws.csv"}));
}

TEST_F(HistoryDropTest, ASaveThatIsRefusedChangesNothing) {
  file_.MakeReadOnly("a copy of the program already runs on " + dataFile_ + ", and only that copy saves draws");
  ASSERT_TRUE(Drop(CsvFile(1204)));
  Answer(QMessageBox::Yes);
  EXPECT_EQ(Answer(QMessageBox::Ok), QString::fromStdString("Nothing imported: a copy of the program already runs on " +
                                                            dataFile_ + ", and only that copy saves draws."));
  EXPECT_EQ(state_.store.DrawCount(), 900);
  EXPECT_EQ(ReadBytes(dataFile_), kept_);
}

// Only the main window with no screen over it takes a file.
TEST_F(HistoryDropTest, NotWhileAScreenIsOpen) {
  shell_.PressButton(*shell_.MainWindow(), 1009);
  EXPECT_FALSE(Drop(CsvFile(1204)));
  QApplication::processEvents();
  EXPECT_TRUE(OpenBoxes().isEmpty());
  EXPECT_EQ(state_.store.DrawCount(), 900);
}

// A drop takes a regular file only: a pipe dropped would hold the window until something wrote
// to it, and a folder or a device is no file of draws.
TEST_F(HistoryDropTest, OnlyARegularFileIsTaken) {
  const std::string pipe = folder_.Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(folder_.Path("folder"));
  for (const std::string& dropped : {pipe, folder_.Path("folder"), std::string("/dev/null")}) {
    SCOPED_TRACE(dropped);
    EXPECT_FALSE(Drop(dropped));
    EXPECT_TRUE(OpenBoxes().isEmpty());
  }
  EXPECT_EQ(ReadBytes(dataFile_), kept_);
}

// The program on the built-in draws, which the files of newer draws go on from.
class NewerDrawsDropTest : public HistoryDropTest {
 protected:
  NewerDrawsDropTest() : HistoryDropTest(data::BuiltInHistory()) {}

  // A copy of one of the files of tests/data/csv in the test's folder.
  std::string CopyOf(const std::string& name) {
    const std::string path = folder_.Path(name);
    WriteText(path, testing::CsvFileText(name));
    return path;
  }
};

TEST_F(NewerDrawsDropTest, YesAddsTheNewerDrawsOfAFile) {
  ASSERT_TRUE(Drop(CopyOf("libreoffice-de.csv")));
  EXPECT_EQ(Answer(QMessageBox::Yes),
            "Add 20 draws from libreoffice-de.csv after Friday August 1, 1997, the newest of the 872 draws in use: "
            "Monday August 4, 1997 to Friday September 5, 1997? The current history is kept as draws.dat.bak.");
  EXPECT_TRUE(OpenBoxes().isEmpty());
  EXPECT_EQ(state_.store.DrawCount(), 892);
  EXPECT_EQ(ReadBytes(dataFile_ + ".bak"), kept_);
  // The draws, with the bytes the built-in history reserves.
  EXPECT_EQ(data::FormatDrawCsv(*data::ReadStoreFile(dataFile_).history),
            data::FormatDrawCsv(Decoded(testing::BlockOf(testing::BuiltInAndNewerDraws()))));

  // The same draws again add nothing.
  ASSERT_TRUE(Drop(CopyOf("results-page-newest-first.csv")));
  EXPECT_EQ(Answer(QMessageBox::Ok),
            "Nothing imported: the 20 draws of results-page-newest-first.csv are in the history in use already.");
}

TEST_F(NewerDrawsDropTest, AFileThatDisagreesWithTheHistoryIsRefused) {
  ASSERT_TRUE(Drop(CopyOf("overlap-disagrees.csv")));
  EXPECT_EQ(Answer(QMessageBox::Ok),
            QString("Nothing imported from overlap-disagrees.csv: %1.").arg(testing::kDisagreesFault));
  EXPECT_EQ(state_.store.DrawCount(), 872);
  EXPECT_EQ(ReadBytes(dataFile_), kept_);
}

// Without draw numbers and dates, the question says which dates the draws are given.
TEST_F(NewerDrawsDropTest, TheQuestionSaysHowAFileOfNumbersAloneIsDated) {
  std::string numbers;
  for (int j = 0; j < 300; ++j) {
    for (const std::uint8_t n : testing::DrawFor(j).numbers) numbers += std::to_string(n) + ",";
    numbers.back() = '\n';
  }
  const std::string path = folder_.Path("pasted.csv");
  WriteText(path, numbers);
  ASSERT_TRUE(Drop(path));
  EXPECT_EQ(Answer(QMessageBox::No),
            "Replace the 872 draws with the 300 draws of pasted.csv, dated by the draw calendar: Friday October 4, "
            "1991 to Tuesday August 16, 1994? The current history is kept as draws.dat.bak.");
  EXPECT_EQ(state_.store.DrawCount(), 872);
}

}  // namespace
}  // namespace tavimar::qt
