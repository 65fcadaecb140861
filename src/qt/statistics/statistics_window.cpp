#include "qt/statistics/statistics_window.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabBar>
#include <QVBoxLayout>
#include <variant>

#include "qt/files/file_question.h"
#include "qt/files/saved_file.h"
#include "qt/statistics/window_fit.h"
#include "qt/windows/placement.h"
#include "qt/windows/text.h"
#include "qt/windows/user_message.h"
#include "shell/sentence.h"
#include "shell/statistics/ticket.h"

namespace tavimar::qt {
namespace {

// The report's tables in the order the report gives them.
enum ReportTable : std::size_t { kCounts, kSpanTests, kNumbers, kSplits, kSplitTests, kSums, kReportTables };
enum TicketTable : std::size_t { kMatches, kListed, kTicketTables };

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Words that wrap at the width they are given and take the height that needs. Without
// height-for-width, which a scrolled page would take for its height: it would never be lower than
// its tables, and a long table would not scroll on its own.
class WrappedWords final : public QLabel {
 public:
  explicit WrappedWords(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // as tall as its lines
  }
  bool hasHeightForWidth() const override { return false; }
  QSize sizeHint() const override {
    return {QLabel::sizeHint().width(), text().isEmpty() ? 0 : heightForWidth(width())};
  }
  QSize minimumSizeHint() const override { return {QLabel::minimumSizeHint().width(), sizeHint().height()}; }
  void SetWords(const QString& words) {
    if (text() != words) setText(words);
    setVisible(!words.isEmpty());
    Fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Fit();
  }

 private:
  void Fit() { updateGeometry(); }
};

// A page that scrolls where the window is lower than its tables: a small screen still shows the
// window whole.
QScrollArea* Scrolled(QWidget* page) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);  // its controls take the focus, and it scrolls to them
  area->setWidget(page);
  return area;
}

}  // namespace

FigureTableView* StatisticsWindow::AddTable(QVBoxLayout& layout, QWidget* parent) {
  auto* title = Heading({}, parent);
  auto* explanation = new WrappedWords(parent);
  auto* view = new FigureTableView(parent);
  title->setBuddy(view);
  layout.addWidget(title);
  layout.addWidget(explanation);
  layout.addWidget(view);
  explanations_.emplace_back(view, explanation);
  return view;
}

void StatisticsWindow::SetTable(FigureTableView& view, data::FieldTable table, FieldTableModel::Marks marks) {
  // The title above it is the label whose buddy it is; below that what its figures mean, in the
  // words of the text report.
  const QString title = QString::fromStdString(table.title);
  for (QLabel* label : view.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->buddy() == &view && label->text() != title) label->setText(title);
  }
  const QString explanation = QString::fromStdString(table.explanation);
  for (const auto& [explained, label] : explanations_) {
    if (explained == &view) static_cast<WrappedWords*>(label)->SetWords(explanation);
  }
  view.setAccessibleDescription(explanation);
  view.SetTable(std::move(table), std::move(marks));
}

StatisticsWindow::StatisticsWindow(shell::StatisticsSource& source, const data::DrawStore& store)
    : QWidget(nullptr, Qt::Window), source_(source), store_(store), reportViews_(kReportTables, nullptr) {
  setWindowTitle("Tavimar 5 Statistics");
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(summary_);

  auto* splitter = new QSplitter(Qt::Vertical);
  auto* mapPanel = new QWidget(splitter);
  auto* mapLayout = new QVBoxLayout(mapPanel);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  auto* mapTitle = Heading(
      "How often each number was drawn in each span, against chance: z, the standard "
      "deviations from the count expected",
      mapPanel);
  mapTitle->setWordWrap(true);
  map_ = new HeatMap(mapPanel);
  cellLine_ = new QLabel(mapPanel);
  map_->OnChosen([this](const QString& text) { cellLine_->setText(text); });
  mapLayout->addWidget(mapTitle);
  mapLayout->addWidget(map_, 1);
  mapLayout->addWidget(cellLine_);
  splitter->addWidget(mapPanel);

  tabs_ = new QTabWidget(splitter);
  tabs_->setAccessibleName("Tables");
  tabs_->tabBar()->setAccessibleName("Tables");
  tabs_->addTab(Scrolled(ReportTab({kSpanTests})), "&Spans");
  tabs_->addTab(Scrolled(ReportTab({kNumbers})), "&Numbers");
  tabs_->addTab(Scrolled(ReportTab({kSplits, kSplitTests, kSums})), "&Even, low and sums");
  tabs_->addTab(Scrolled(ReportTab({kCounts})), "C&ounts");
  tabs_->addTab(Scrolled(TicketTab()), "&Ticket");
  splitter->addWidget(tabs_);
  // The map as tall as it asks to be, the tables with the rest.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  // On a screen too small for the map and the tables the two scroll, and the buttons stay in view.
  auto* whole = new QScrollArea(this);
  whole->setFrameShape(QFrame::NoFrame);
  whole->setWidgetResizable(true);
  whole->setFocusPolicy(Qt::NoFocus);
  whole->setWidget(splitter);
  layout->addWidget(whole, 1);

  auto* buttons = new QHBoxLayout;
  auto* saveCsv = new QPushButton("Save as &CSV\u2026", this);
  auto* saveJson = new QPushButton("Save as &JSON\u2026", this);
  auto* close = new QPushButton("C&lose", this);
  connect(saveCsv, &QPushButton::clicked, this, [this] { Save(shell::StatisticsSource::Form::Csv); });
  connect(saveJson, &QPushButton::clicked, this, [this] { Save(shell::StatisticsSource::Form::Json); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(saveCsv);
  buttons->addWidget(saveJson);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // With its figures from the start, so that it is placed at the size they take.
  Refresh();
}

QWidget* StatisticsWindow::ReportTab(std::initializer_list<std::size_t> tables) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (const std::size_t table : tables) reportViews_[table] = AddTable(*layout, page);
  layout->addStretch(1);
  return page;
}

QWidget* StatisticsWindow::TicketTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel("Tic&ket:", page);
  ticketField_ = new QLineEdit(page);
  ticketField_->setPlaceholderText("five numbers from 1 to 35, as in 3 9 17 22 30");
  ticketField_->setAccessibleName("Ticket");
  label->setBuddy(ticketField_);
  auto* check = new QPushButton("C&heck", page);
  ticketProblem_ = new QLabel(page);
  ticketProblem_->setAccessibleName("What is wrong with the ticket");
  QPalette warning = ticketProblem_->palette();
  warning.setColor(QPalette::WindowText, Qt::darkRed);
  ticketProblem_->setPalette(warning);
  const auto checkTyped = [this] { CheckTicket(ticketField_->text().toStdString()); };
  connect(ticketField_, &QLineEdit::returnPressed, this, checkTyped);
  connect(check, &QPushButton::clicked, this, checkTyped);
  row->addWidget(label);
  row->addWidget(ticketField_, 1);
  row->addWidget(check);
  row->addWidget(ticketProblem_, 2);
  layout->addLayout(row);
  for (std::size_t table = 0; table < kTicketTables; ++table) ticketViews_.push_back(AddTable(*layout, page));
  layout->addStretch(1);
  return page;
}

void StatisticsWindow::HistoryChanged() {
  stale_ = true;
  if (isVisible()) Refresh();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  if (stale_) Refresh();
  QWidget::showEvent(event);
}

namespace {

// The size the window is made for, which it takes where the screen has room.
constexpr QSize kWantedSize(1000, 760);

QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

void StatisticsWindow::PlaceBeside(const QWidget* main) {
  main_ = main;
  // Until the window manager has framed it, its frame is taken to be as the main window's.
  Fit(main != nullptr ? FrameOf(*main) : QMargins());
  fitting_ = true;
}

QRect StatisticsWindow::FittedClient(const QMargins& frame) const {
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  std::optional<QRect> beside;
  if (main_ != nullptr && main_->isVisible()) beside = main_->frameGeometry();
  return qt::FittedClient(AvailableArea(*screen), frame, kWantedSize, minimumSizeHint(), beside);
}

void StatisticsWindow::Fit(const QMargins& frame) {
  const QRect client = FittedClient(frame);
  PlaceFrameAt(*this, client.topLeft() - QPoint(frame.left(), frame.top()), client.size());
}

void StatisticsWindow::KeepFitted() {
  if (!fitting_ || !isVisible()) return;
  const QMargins frame = FrameOf(*this);
  if (frame.isNull()) return;  // not framed yet, or never (no window manager)
  // Once, with the frame it has: the main window's may have been unknown when it was placed.
  fitting_ = false;
  if (FittedClient(frame) != geometry()) Fit(frame);
}

void StatisticsWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  KeepFitted();
}

void StatisticsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  KeepFitted();
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void StatisticsWindow::Refresh() {
  stale_ = false;
  shell::StatisticsFigures figures = source_.Figures(store_);
  summary_->setText("The draws in use: " + QString::fromStdString(figures.summary));
  map_->SetSpans(std::move(figures.spans));
  reportTables_ = std::move(figures.tables);
  for (std::size_t table = 0; table < reportViews_.size() && table < reportTables_.size(); ++table) {
    SetTable(*reportViews_[table], reportTables_[table]);
  }
  if (ticket_) ShowTicket(*ticket_);
}

std::string StatisticsWindow::CheckTicket(std::string_view text) {
  QWidget* ticketTab = tabs_->widget(tabs_->count() - 1);
  if (tabs_->currentWidget() != ticketTab) tabs_->setCurrentWidget(ticketTab);
  if (const QString typed = ToQString(text); ticketField_->text() != typed) ticketField_->setText(typed);
  const auto read = shell::ReadTicket(text);
  if (const auto* problem = std::get_if<std::string>(&read)) {
    // What is shown is what was checked: a ticket that is not one clears the check before it.
    ticket_.reset();
    ticketTables_.clear();
    for (FigureTableView* view : ticketViews_) SetTable(*view, {});
    ticketProblem_->setText(QString::fromStdString(shell::Sentence(*problem)));
    return *problem;
  }
  if (!ticketProblem_->text().isEmpty()) ticketProblem_->clear();
  ShowTicket(std::get<data::DrawRecord>(read));
  return {};
}

void StatisticsWindow::ShowTicket(const data::DrawRecord& numbers) {
  ticket_ = numbers;
  shell::TicketFigures figures = source_.Ticket(store_, numbers);
  ticketTables_ = std::move(figures.tables);
  // The numbers n1 to n5 follow the draw's index and date in the table.
  constexpr std::size_t kFirstNumberColumn = 2;
  FieldTableModel::Marks marks;
  for (const auto& matched : figures.matched) {
    std::vector<bool>& row = marks.emplace_back(kFirstNumberColumn, false);
    row.insert(row.end(), matched.begin(), matched.end());
  }
  for (std::size_t table = 0; table < ticketViews_.size() && table < ticketTables_.size(); ++table) {
    SetTable(*ticketViews_[table], ticketTables_[table], table == kListed ? marks : FieldTableModel::Marks{});
  }
}

std::string StatisticsWindow::TablesText() const {
  std::vector<data::FieldTable> tables = reportTables_;
  tables.insert(tables.end(), ticketTables_.begin(), ticketTables_.end());
  return data::TabSeparated(tables);
}

void StatisticsWindow::Save(shell::StatisticsSource::Form form) {
  const bool json = form == shell::StatisticsSource::Form::Json;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  FileQuestion question{json ? "Save as JSON" : "Save as CSV",
                        true,
                        json ? "JSON files (*.json)" : "CSV files (*.csv)",
                        json ? "json" : "csv",
                        FileKind::Statistics,
                        folder,
                        json ? "tavimar5-statistics.json" : "tavimar5-statistics.csv"};
  AskForFile(*this, question, [this, form](const QString& path) {
    const std::string problem = SaveFigures(QFile::encodeName(path).toStdString(), form);
    if (!problem.empty()) Tell(MessageOutput::Box, QFile::decodeName(problem.c_str()), this);
  });
}

std::string StatisticsWindow::SaveFigures(const std::string& path, shell::StatisticsSource::Form form) {
  const QString problem =
      SaveFile(QByteArray::fromStdString(source_.Output(store_, ticket_, form)), QFile::decodeName(path.c_str()));
  return QFile::encodeName(problem).toStdString();
}

}  // namespace tavimar::qt
