/*
 * Carries out a script's check, tables and save commands on the statistics panel, returning either
 * an error text or the lines to print.
 */
#include "shell/statistics/statistics_panel.h"

#include <algorithm>
#include <optional>

namespace tavimar::shell {

PanelScript PerformOnStatistics(ScriptCommandId id, std::string_view rest, StatisticsPanel& panel) {
  switch (id) {
    case ScriptCommandId::Check:
      return {panel.CheckTicket(rest), {}};
    case ScriptCommandId::Tables: {
      PanelScript printed;
      const std::string text = panel.TablesText();
      for (std::size_t start = 0; start < text.size();) {
        // Without a further newline find gives npos, which min cuts to the text's size, so the
        // last line needs no newline. "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
        const std::size_t end = std::min(text.find('\n', start), text.size());
        printed.lines.push_back(text.substr(start, end - start));
        start = end + 1;
      }
      return printed;
    }
    case ScriptCommandId::Save: {
      const std::optional<StatisticsSource::Form> form = SavedFormOf(rest);
      if (!form) return {std::string(rest) + " must end in .csv or .json", {}};
      return {panel.SaveFigures(std::string(rest), *form), {}};
    }
    default:
      return {"not one of the statistics window's commands", {}};
  }
}

}  // namespace tavimar::shell
