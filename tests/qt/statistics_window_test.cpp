// The statistics window: the figures of --report and --check for the history in use, shown and
// saved as the options write them, the ticket check, the map, and the keyboard.
#include "qt/statistics/statistics_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <tuple>

#include "data/date_texts.h"
#include "program/statistics/statistics_output.h"
#include "qt/desktop_program.h"
#include "qt/statistics/window_fit.h"
#include "report/number_check.h"
#include "shell/doors/history_import.h"
#include "support/draw_records.h"

namespace tavimar::qt {
namespace {

using testing::DesktopProgram;
using testing::Numbers;

// What --report and --check print as CSV for the history.
std::string ReportCsv(const data::DrawStore& store) {
  return program::StatisticsOutput({std::nullopt, report::Format::Csv}, store);
}
std::string CheckCsv(const data::DrawStore& store, const data::DrawRecord& numbers) {
  return program::StatisticsOutput({numbers, report::Format::Csv}, store);
}

// The window's tables as the CSV writes them, and their titles: each table's title line dropped,
// its tabs made commas.
struct Tables {
  std::string csv;
  std::vector<std::string> titles;
};
Tables AsCsv(const std::string& tables) {
  Tables read;
  bool titleNext = true;
  for (const QString& line : QString::fromStdString(tables).split('\n')) {
    if (titleNext) {
      read.titles.push_back(line.toStdString());
      titleNext = false;
      continue;
    }
    read.csv += QString(line).replace('\t', ',').toStdString() + "\n";
    titleNext = line.isEmpty();
  }
  if (read.csv.size() >= 2 && read.csv.ends_with("\n\n")) read.csv.pop_back();  // the text's own last line end
  return read;
}

StatisticsWindow& Opened(DesktopProgram& program) {
  EXPECT_EQ(program.Actions().OpenStatistics(), "");
  return dynamic_cast<StatisticsWindow&>(*program.Actions().Statistics());
}

TEST(StatisticsWindow, ItsTablesAreThoseOfReportAndCheckWithEveryDigit) {
  for (const int draws : {0, 30000}) {
    SCOPED_TRACE(draws);
    DesktopProgram program(draws);
    StatisticsWindow& window = Opened(program);
    const data::DrawStore& store = program.State().store;
    ASSERT_EQ(store.DrawCount(), draws == 0 ? 872 : draws);
    const Tables report = AsCsv(window.TablesText());
    EXPECT_EQ(report.csv, ReportCsv(store));
    EXPECT_EQ(report.titles, (std::vector<std::string>{"Counts of each number in each span", "Test of each span",
                                                       "Each number's skips, rating and regression factors",
                                                       "Even and low numbers of each draw",
                                                       "Test of the even and low numbers", "Sum of the five numbers"}));
    ASSERT_EQ(window.CheckTicket("3 9 17 22 30"), "");
    const Tables checked = AsCsv(window.TablesText());
    EXPECT_EQ(checked.csv, ReportCsv(store) + "\n" + CheckCsv(store, Numbers(3, 9, 17, 22, 30)));
    EXPECT_EQ(checked.titles.back(), "Draws with 3 or more matches");
  }
}

TEST(StatisticsWindow, ATicketIsCheckedOrSaysWhyBesideTheField) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  FigureTableView& matches = *window.TicketViews()[0];
  FigureTableView& listed = *window.TicketViews()[1];
  // Typed into the field and entered, as a user does.
  window.TicketField().setText("30, 22, 17, 9, 3");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&window.TicketField(), &enter);
  EXPECT_EQ(window.TicketProblem().text(), "");
  ASSERT_EQ(matches.Model().rowCount(), 6);
  EXPECT_EQ(matches.Model().index(3, 1).data().toString(), "11");  // the built-in draws with 3 of them
  ASSERT_EQ(listed.Model().rowCount(), 11);
  // The numbers of a listed draw that are on the ticket are set apart, and say so.
  const std::set<int> ticket{3, 9, 17, 22, 30};
  for (int row = 0; row < listed.Model().rowCount(); ++row) {
    int marked = 0;
    for (int column = 1; column < 6; ++column) {
      const QModelIndex cell = listed.Model().index(row, column);
      const bool onTicket = ticket.contains(cell.data().toInt());
      EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().bold(), onTicket) << row << "," << column;
      EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString().endsWith(", on the ticket"), onTicket);
      marked += onTicket ? 1 : 0;
    }
    EXPECT_EQ(marked, listed.Model().index(row, 6).data().toInt());
  }

  // The window says what is wrong as a sentence; a script is told the message.
  const std::tuple<const char*, const char*, const char*> bad[] = {
      {"3 9 17 22", "a ticket holds five numbers from 1 to 35; this one holds 4",
       "A ticket holds five numbers from 1 to 35; this one holds 4."},
      {"3 9 17 22 36", "\"36\" is not a number from 1 to 35", "\"36\" is not a number from 1 to 35."},
      {"3 9 9 22 30", "9 is given twice", "9 is given twice."},
  };
  for (const auto& [text, why, shown] : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(window.CheckTicket(text), why);
    EXPECT_EQ(window.TicketProblem().text(), shown);
    EXPECT_TRUE(window.TicketProblem().isVisibleTo(&window));
    // What was checked before is not shown for it, nor saved.
    EXPECT_EQ(matches.Model().rowCount(), 0);
    EXPECT_EQ(AsCsv(window.TablesText()).csv, ReportCsv(program.State().store));
  }
}

// The draws a ticket matched as every screen shows a draw: by its date as the calendars write it,
// without the index a program counts it by; sorted by that date and saved with --check's fields.
TEST(StatisticsWindow, TheDrawsATicketMatchedStandByTheirDates) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  ASSERT_EQ(window.CheckTicket("3 9 17 22 30"), "");
  FigureTableView& listed = *window.TicketViews()[1];
  FieldTableModel& model = listed.Model();
  QStringList headings;
  for (int column = 0; column < model.columnCount(); ++column) {
    headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  EXPECT_EQ(headings, (QStringList{"date", "n1", "n2", "n3", "n4", "n5", "matches"}));
  const report::NumberCheck check = report::CheckNumbers(program.State().store, Numbers(3, 9, 17, 22, 30));
  ASSERT_EQ(model.rowCount(), static_cast<int>(check.hits.size()));
  EXPECT_EQ(model.index(0, 0).data().toString(), "Friday January 24, 1992");
  EXPECT_EQ(model.index(0, 1).data().toString(), "3");
  // Newest first by a click on the date: by the day, not by the words.
  listed.horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
  for (int row = 0; row < model.rowCount(); ++row) {
    const int draw = check.hits[check.hits.size() - 1 - static_cast<std::size_t>(row)].drawIndex;
    EXPECT_EQ(model.index(row, 0).data().toString().toStdString(), data::DrawLongDate(draw)) << row;
  }
  EXPECT_NE(window.TablesText().find("\ndraw\tdate\tn1\tn2\tn3\tn4\tn5\tmatches\n32\t1992-01-24\t3\t"),
            std::string::npos);
}

// Each column shows its figures to one precision: "0.700" beside "0.748", never "0.7".
TEST(StatisticsWindow, EachColumnShowsItsFiguresToOnePrecision) {
  DesktopProgram program(30000);
  StatisticsWindow& window = Opened(program);
  ASSERT_EQ(window.CheckTicket("3 9 17 22 30"), "");
  std::vector<FigureTableView*> views = window.ReportViews();
  views.insert(views.end(), window.TicketViews().begin(), window.TicketViews().end());
  int rounded = 0;  // columns of rounded figures seen
  for (FigureTableView* view : views) {
    const FieldTableModel& model = view->Model();
    for (int column = 0; column < model.columnCount(); ++column) {
      SCOPED_TRACE(view->accessibleName().toStdString() + ", " +
                   model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
      std::set<qsizetype> decimals;
      bool figures = false;
      for (int row = 0; row < model.rowCount(); ++row) {
        const QString shown = model.index(row, column).data().toString();
        if (shown == "< 0.001") continue;
        bool number = false;
        shown.toDouble(&number);
        figures = figures || (number && shown.contains('.'));
        if (number) decimals.insert(shown.contains('.') ? shown.size() - 1 - shown.indexOf('.') : 0);
      }
      EXPECT_LE(decimals.size(), 1u) << *decimals.begin() << " and " << *decimals.rbegin();
      rounded += figures ? 1 : 0;
    }
  }
  EXPECT_GE(rounded, 10);
  // A chance: to three decimals, and under 0.001 said so.
  const FieldTableModel& tests = window.ReportViews()[1]->Model();
  ASSERT_EQ(tests.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), "p");
  for (int row = 0; row < tests.rowCount(); ++row) {
    const QString shown = tests.index(row, 5).data().toString();
    const double p = tests.index(row, 5).data(Qt::ToolTipRole).toString().toDouble();
    EXPECT_EQ(shown, p < 0.001 ? QString("< 0.001") : QString::number(p, 'f', 3)) << row;
  }
}

// Above each table and on its headings, what its figures mean in the words of --report's text.
TEST(StatisticsWindow, EachTableSaysWhatItsFiguresMeanInTheWordsOfTheTextReport) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  ASSERT_EQ(window.CheckTicket("3 9 17 22 30"), "");
  const data::DrawStore& store = program.State().store;
  QString text =
      QString::fromStdString(program::StatisticsOutput({Numbers(3, 9, 17, 22, 30), report::Format::Text, true}, store));
  text.replace('\n', ' ');
  std::vector<FigureTableView*> views = window.ReportViews();
  views.push_back(window.TicketViews()[0]);  // the listed draws need no words beside their title
  for (FigureTableView* view : views) {
    SCOPED_TRACE(view->accessibleName().toStdString());
    const QString explanation = view->accessibleDescription();
    ASSERT_FALSE(explanation.isEmpty());
    // The line above it, under its title.
    std::vector<QLabel*> above;
    for (QLabel* label : view->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->text() == explanation) above.push_back(label);
    }
    ASSERT_EQ(above.size(), 1u);
    EXPECT_TRUE(above.front()->wordWrap());
    EXPECT_TRUE(above.front()->isVisibleTo(&window) || !view->isVisibleTo(&window));
    // And each heading's tooltip.
    for (int column = 0; column < view->Model().columnCount(); ++column) {
      EXPECT_EQ(view->Model().headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(), explanation);
    }
    // Every sentence of it is the text report's.
    for (QString sentence : explanation.split(". ")) {
      if (sentence.endsWith('.')) sentence.chop(1);
      EXPECT_TRUE(text.contains(sentence)) << sentence.toStdString();
    }
  }
  EXPECT_TRUE(window.ReportViews()[1]->accessibleDescription().startsWith("Pearson's chi-squared over the 35 numbers"));
}

// Where the window goes: with its frame within the area it may take, beside the main window
// where there is room, and never shrunk below its least size where the area holds that.
TEST(StatisticsWindow, IsFittedWithItsFrameIntoTheAvailableArea) {
  const QMargins openbox(1, 20, 1, 5);
  const QRect mainFrame(0, 0, 640, 480);
  struct Case {
    const char* name;
    QRect area;
    QMargins frame;
    std::optional<QRect> beside;
    QRect client;
  };
  const Case cases[] = {
      // 1366 x 768 at scale 1, and 2732 x 1536 at scale 2 (the same in Qt's pixels): beside the
      // main window, down to the screen's bottom edge.
      {"1366 x 768", QRect(0, 0, 1366, 768), openbox, mainFrame, QRect(641, 20, 724, 743)},
      {"no main window", QRect(0, 0, 1366, 768), openbox, std::nullopt, QRect(1, 20, 1000, 743)},
      {"a wide screen", QRect(0, 0, 1920, 1200), openbox, mainFrame, QRect(641, 20, 1000, 760)},
      {"a panel above", QRect(0, 32, 1366, 736), openbox, QRect(0, 32, 640, 480), QRect(641, 52, 724, 711)},
      // No room beside it: over it, at the area's corner.
      {"1024 x 768", QRect(0, 0, 1024, 768), openbox, mainFrame, QRect(1, 20, 1000, 743)},
      {"no frame", QRect(0, 0, 1366, 768), QMargins(), mainFrame, QRect(640, 0, 726, 760)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect client = FittedClient(c.area, c.frame, QSize(1000, 760), QSize(640, 400), c.beside);
    EXPECT_EQ(client, c.client);
    EXPECT_TRUE(c.area.contains(client.marginsAdded(c.frame)));
    if (c.beside && client.left() > c.beside->right()) {
      EXPECT_FALSE(client.marginsAdded(c.frame).intersects(*c.beside));
    }
  }
  // On Wayland Qt knows only the output's size: the output less a margin for the panels.
  const QRect output(0, 0, 1366, 768);
  EXPECT_EQ(AvailableArea(output, output, true), output.marginsRemoved(QMargins(48, 48, 48, 48)));
  EXPECT_EQ(AvailableArea(QRect(0, 32, 1366, 736), output, true), QRect(0, 32, 1366, 736));  // told of a panel
  EXPECT_EQ(AvailableArea(output, output, false), output);
}

// At the size the window has beside the main window on a 1366 x 768 screen, and narrower, every
// column of every table is within its width: what has no room wraps.
TEST(StatisticsWindow, EveryColumnFitsOrWraps) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  ASSERT_EQ(window.CheckTicket("3 9 17 22 30"), "");
  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  for (const QSize size : {QSize(724, 743), QSize(660, 600)}) {
    SCOPED_TRACE(size.width());
    window.resize(size);
    std::vector<FigureTableView*> views = window.ReportViews();
    views.insert(views.end(), window.TicketViews().begin(), window.TicketViews().end());
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QApplication::processEvents();
      for (FigureTableView* view : views) {
        if (!view->isVisibleTo(&window) || !view->isVisible()) continue;
        SCOPED_TRACE(view->accessibleName().toStdString());
        int columns = 0;
        for (int column = 0; column < view->Model().columnCount(); ++column) columns += view->columnWidth(column);
        EXPECT_LE(columns, view->viewport()->width());
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
        // Every field of a short table whole in its cell, wrapped where it must be.
        if (view->Model().rowCount() > 12) continue;
        for (int row = 0; row < view->Model().rowCount(); ++row) {
          for (int column = 0; column < view->Model().columnCount(); ++column) {
            const QString field = view->Model().index(row, column).data().toString();
            const QRect cell = view->visualRect(view->Model().index(row, column));
            const QRect needed =
                view->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 4, 1000), Qt::TextWordWrap, field);
            EXPECT_LE(needed.height(), cell.height()) << field.toStdString();
            EXPECT_LE(needed.width(), cell.width()) << field.toStdString();
          }
        }
      }
    }
  }
}

TEST(StatisticsWindow, TablesSortByTheirFiguresAndCopyEveryDigit) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  FigureTableView& numbers = *window.ReportViews()[2];
  FieldTableModel& model = numbers.Model();
  // By the mean skip, a figure: 6.5 before 10.2 (not as text), the number without one last.
  const int meanSkip = 3;
  ASSERT_EQ(model.headerData(meanSkip, Qt::Horizontal, Qt::DisplayRole).toString(), "mean skip");
  numbers.horizontalHeader()->setSortIndicator(meanSkip, Qt::AscendingOrder);
  double before = -1;
  for (int row = 0; row < model.rowCount(); ++row) {
    const QString shown = model.index(row, meanSkip).data().toString();
    if (shown.isEmpty()) {
      EXPECT_EQ(row, model.rowCount() - 1);
      continue;
    }
    EXPECT_LE(before, shown.toDouble()) << row;
    before = shown.toDouble();
  }
  // The cells shown to two decimals are copied with every digit the CSV has.
  numbers.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, meanSkip)),
                                   QItemSelectionModel::ClearAndSelect);
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(&numbers, &copy);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  const std::vector<std::string>& first =
      model.Table().rows[static_cast<std::size_t>(model.index(0, 0).data().toInt() - 1)];
  EXPECT_EQ(lines[0], QString::fromStdString(first[0] + "\t" + first[1] + "\t" + first[2] + "\t" + first[3]));
  EXPECT_GT(lines[0].section('\t', 3).size(), model.index(0, meanSkip).data().toString().size());
}

TEST(StatisticsWindow, TheMapShowsEachCountColouredByItsDeviation) {
  // White where the count is as expected, blue below, red above, the deepest from 3 on.
  EXPECT_EQ(DeviationColour(0), QColor(Qt::white));
  EXPECT_GT(DeviationColour(-1.5).blue(), DeviationColour(-1.5).red());
  EXPECT_GT(DeviationColour(1.5).red(), DeviationColour(1.5).blue());
  EXPECT_LT(DeviationColour(2).lightness(), DeviationColour(1).lightness());
  EXPECT_EQ(DeviationColour(3), DeviationColour(7));
  EXPECT_EQ(DeviationColour(-3), DeviationColour(-7));

  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  HeatMap& map = window.Map();
  // Number 1 in the last 208 draws: 29, against 29.71 (the report's first row).
  EXPECT_EQ(map.CellText(0, 0), "1 in the last 208 draws: drawn 29 times, 29.71 expected, z = -0.14");
  EXPECT_TRUE(map.CellText(5, 34).startsWith("35 in all draws: drawn ")) << map.CellText(5, 34).toStdString();
  // Each cell lies where the map is hit: the 6 spans down, the 35 numbers across.
  for (const auto& [span, number] : {std::pair{0, 0}, std::pair{5, 34}, std::pair{2, 17}}) {
    EXPECT_EQ(map.CellAt(map.CellRect(span, number).center()), std::pair(span, number));
  }
  // The arrow keys choose a cell, which the line under the map tells of.
  map.setFocus();
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_End}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&map, &press);
  }
  EXPECT_EQ(map.accessibleDescription(), map.CellText(1, 34));
  // Its picture is the map as drawn, without the frame of the chosen cell.
  const QImage picture = map.Picture();
  EXPECT_EQ(picture.size(), map.size() * map.devicePixelRatio());
  const QRect cell = map.CellRect(1, 34);
  EXPECT_EQ(picture.pixelColor(cell.left() + 1, cell.top() + 1), picture.pixelColor(cell.left() + 3, cell.top() + 3));
  EXPECT_NE(picture.pixelColor(cell.left() + 3, cell.top() + 3), QColor(Qt::white));  // 34 came far too often of late
}

TEST(StatisticsWindow, FollowsTheHistoryInUseWhenItIsSaved) {
  DesktopProgram program(900);
  StatisticsWindow& window = Opened(program);
  ASSERT_EQ(window.CheckTicket("1 2 3 4 5"), "");
  // An import kept in the draw-history file, as a drop or Import Draws does it: shown at once.
  ASSERT_FALSE(shell::ApplyImport(program.State(), testing::Decoded(testing::SyntheticBlock(1204))));
  QApplication::processEvents();
  const data::DrawStore& store = program.State().store;
  EXPECT_EQ(AsCsv(window.TablesText()).csv, ReportCsv(store) + "\n" + CheckCsv(store, Numbers(1, 2, 3, 4, 5)));
  EXPECT_NE(window.TablesText().find("\nall\t1204\t"), std::string::npos);
  // While it is closed, when it is shown again.
  window.close();
  ASSERT_FALSE(shell::ApplyImport(program.State(), testing::Decoded(testing::SyntheticBlock(950))));
  QApplication::processEvents();
  ASSERT_EQ(program.Actions().OpenStatistics(), "");
  EXPECT_EQ(AsCsv(window.TablesText()).csv, ReportCsv(store) + "\n" + CheckCsv(store, Numbers(1, 2, 3, 4, 5)));
  // A save that is refused changes nothing, and nothing is shown anew.
  program.File().MakeReadOnly("only read");
  const std::string before = window.TablesText();
  EXPECT_TRUE(shell::ApplyImport(program.State(), testing::Decoded(testing::SyntheticBlock(1000))));
  QApplication::processEvents();
  EXPECT_EQ(window.TablesText(), before);
}

TEST(StatisticsWindow, EveryControlIsReachedByTabAndNamed) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  // The controls the Tab key goes through, from the map round to it again.
  std::vector<QWidget*> chain;
  QWidget* widget = &window.Map();
  do {
    if (widget->isVisibleTo(&window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
      chain.push_back(widget);
    }
    widget = widget->nextInFocusChain();
  } while (widget != &window.Map() && chain.size() < 100);
  std::set<QString> names;
  for (QWidget* control : chain) {
    // Named itself, or by the label that stands for it, or by its text.
    QString name = control->accessibleName();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (name.isEmpty() && label->buddy() == control) name = label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && name.isEmpty())
      name = button->text();
    EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
    names.insert(QString(name).remove('&'));
  }
  for (const char* expected :
       {"Counts against chance", "Test of each span", "Save as CSV\u2026", "Save as JSON\u2026", "Close"}) {
    EXPECT_TRUE(names.contains(expected)) << expected;
  }
  EXPECT_TRUE(std::ranges::any_of(chain, [](QWidget* control) { return qobject_cast<QTabBar*>(control) != nullptr; }));
  // The ticket's field and its tables are on their page, reached once it is shown.
  window.CheckTicket("3 9 17 22 30");
  EXPECT_TRUE(window.TicketField().isVisibleTo(&window));
  EXPECT_EQ(window.TicketField().accessibleName(), "Ticket");
  EXPECT_EQ(window.TicketViews()[1]->accessibleName(), "Draws with 3 or more matches");
}

TEST(StatisticsWindow, SavesWhatTheOptionsWriteFollowedByTheCheckOfTheTicketShown) {
  DesktopProgram program(0);
  StatisticsWindow& window = Opened(program);
  const data::DrawStore& store = program.State().store;
  ASSERT_EQ(window.CheckTicket("3,9,17,22,30"), "");
  struct Case {
    const char* button;
    std::string file;
    std::string expected;
  };
  const Case cases[] = {
      {"Save as &CSV\u2026", program.Path("statistics.csv"),
       ReportCsv(store) + "\n" + CheckCsv(store, Numbers(3, 9, 17, 22, 30))},
      {"Save as &JSON\u2026", program.Path("statistics.json"),
       program::StatisticsOutput({Numbers(3, 9, 17, 22, 30), report::Format::Json, true}, store)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QPushButton* button = nullptr;
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
      if (candidate->text() == c.button) button = candidate;
    }
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_TRUE(testing::ChooseFile(c.file));
    const std::vector<std::uint8_t> saved = testing::ReadBytes(c.file);
    EXPECT_EQ(std::string(saved.begin(), saved.end()), c.expected);
  }
  // The JSON is one document, as a JSON reader takes it: the report and the check its members.
  const std::vector<std::uint8_t> saved = testing::ReadBytes(program.Path("statistics.json"));
  QJsonParseError error;
  const QJsonDocument json =
      QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(saved.data()), std::ssize(saved)), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(json.object().keys(), (QStringList{"check", "report"}));
  const auto parsed = [&store](const std::optional<data::DrawRecord>& numbers) {
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(program::StatisticsOutput({numbers, report::Format::Json}, store)))
        .object();
  };
  EXPECT_EQ(json.object()["report"].toObject(), parsed(std::nullopt));
  EXPECT_EQ(json.object()["check"].toObject(), parsed(Numbers(3, 9, 17, 22, 30)));
}

}  // namespace
}  // namespace tavimar::qt
