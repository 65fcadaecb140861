// What a script's check, tables and save do on the statistics window, whatever front end shows it.
#include "shell/statistics/statistics_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavimar::shell {
namespace {

// A window that keeps what it was asked.
class FakePanel final : public StatisticsPanel {
 public:
  void HistoryChanged() override {}
  std::string CheckTicket(std::string_view text) override {
    // Copies the characters, so the test can compare them after the call that passed the view has
    // returned.
    checked = text;
    // The same refusal whatever the ticket, so a test can see that the panel's own answer comes
    // back as the error.
    return "9 is given twice";
  }
  std::string TablesText() const override { return tables; }
  std::string SaveFigures(const std::string& path, StatisticsSource::Form form) override {
    saved = {path, form};
    return {};
  }

  std::string tables;
  std::string checked;
  // Empty until SaveFigures is called, which tells a path refused beforehand from one that reached
  // the panel.
  std::optional<std::pair<std::string, StatisticsSource::Form>> saved;
};

TEST(StatisticsPanel, TablesArePrintedALineEach) {
  // A final newline ends the last line without adding an empty one, while the blank line between
  // two tables is kept. Empty text gives no lines at all.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"title\na\tb\n1\t2\n\nnext\nc\n", {"title", "a\tb", "1\t2", "", "next", "c"}},
      {"title\na", {"title", "a"}},
      {"", {}},
  };
  for (const auto& [text, lines] : cases) {
    FakePanel panel;
    panel.tables = text;
    const PanelScript printed = PerformOnStatistics(ScriptCommandId::Tables, "", panel);
    EXPECT_EQ(printed.error, "");
    EXPECT_EQ(printed.lines, lines) << text;
  }
}

TEST(StatisticsPanel, CheckAndSaveTellWhatWentWrong) {
  FakePanel panel;
  EXPECT_EQ(PerformOnStatistics(ScriptCommandId::Check, "3 9 9 22 30", panel).error, "9 is given twice");
  EXPECT_EQ(panel.checked, "3 9 9 22 30");
  EXPECT_EQ(PerformOnStatistics(ScriptCommandId::Save, "figures.txt", panel).error,
            "figures.txt must end in .csv or .json");
  EXPECT_FALSE(panel.saved);
  // The ending is matched whatever its case, and the path reaches the panel with its blank and
  // capitals unchanged.
  EXPECT_EQ(PerformOnStatistics(ScriptCommandId::Save, "my figures.JSON", panel).error, "");
  ASSERT_TRUE(panel.saved);
  EXPECT_EQ(panel.saved->first, "my figures.JSON");
  EXPECT_EQ(panel.saved->second, StatisticsSource::Form::Json);
}

}  // namespace
}  // namespace tavimar::shell
