/*
 * Turns the shared values, a screen's texts, its menu bar and a dialog into lines of text for a
 * script to read. Each public function builds its result from what it is given and changes none of
 * it. Captions and texts go through Quoted, so that blanks and quotes inside them cannot be
 * confused with the fields around them.
 */
#include "shell/script/script_formats.h"

#include <cstdio>

#include "shell/palette.h"

namespace tavimar::shell {
namespace {

template <typename Numbers>
std::string Joined(const Numbers& numbers) {
  std::string text;
  for (const auto n : numbers) {
    // An empty text marks the first number, since std::to_string gives at least one character; 4,
    // 9 and 17 become "4,9,17" and no numbers give an empty string.
    if (!text.empty()) text += ',';
    // The std::uint8_t numbers of a RandomSet become int here and are printed as digits; appended
    // directly they would be characters.
    text += std::to_string(n);
  }
  return text;
}

std::string ColourName(gdi::Colour colour) {
  if (const auto name = PaletteName(colour)) return std::string(*name);
  // Room for '#', six hex digits and the closing null. A colour of 255, 128, 0 outside the palette
  // becomes "#FF8000".
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return hex;
}

// Walks the menu depth first: a popup's line comes before its entries, which are added to the same
// `lines` one level deeper.
void AddMenuLines(const ScreenWindow& window, const std::vector<resources::MenuEntry>& entries, int level,
                  std::vector<std::string>& lines) {
  const std::string indent(static_cast<std::size_t>(2 * level), ' ');
  for (const resources::MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      lines.push_back(indent + "popup " + Quoted(entry.caption));
      AddMenuLines(window, entry.entries, level + 1, lines);
    } else {
      // The window, not the menu resource, knows which items are grayed, and it is asked by
      // command number.
      lines.push_back(indent + "item " + std::to_string(entry.command) + " " + Quoted(entry.caption) +
                      (window.MenuItemEnabled(entry.command) ? " enabled" : " grayed"));
    }
  }
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    // The backslash must be escaped as well as the quote, or a text ending in one would seem to
    // escape the closing quote.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string StateLine(const AppState& state, bool enterNewDataUp) {
  std::string line = "view=" + std::to_string(Number(state.viewState)) +
                     " tested=" + std::to_string(state.testedNumber) + " period=" + std::to_string(state.testPeriod) +
                     " selected=" + std::to_string(state.selection.selectedDraw) +
                     " selectable=" + std::to_string(state.selection.selectableDraws) +
                     " slot=" + std::to_string(state.selection.recentSlot) +
                     " count=" + std::to_string(state.store.DrawCount()) + " random=" + Joined(state.randomSet);
  if (enterNewDataUp) {
    // Added at the end, so the fields before it keep their places whether or not this part is
    // there.
    line += " entry=" + Joined(state.entrySlots) + " valid=" + (state.entryValid ? "1" : "0");
  }
  return line;
}

std::vector<std::string> TextLines(const TextLog& texts) {
  std::vector<std::string> lines;
  for (const TextLog::Entry& entry : texts.Visible()) {
    lines.push_back(std::to_string(entry.start.x) + " " + std::to_string(entry.start.y) + " " +
                    ColourName(entry.colour) + " " + Quoted(entry.text));
  }
  return lines;
}

std::vector<std::string> MenuLines(const ScreenWindow& window) {
  std::vector<std::string> lines;
  AddMenuLines(window, window.Menu().popups, 0, lines);
  return lines;
}

std::vector<std::string> DialogLines(const resources::DialogResource& dialog) {
  std::vector<std::string> lines{"caption " + Quoted(dialog.caption)};
  for (const resources::DialogText& text : dialog.texts) lines.push_back("text " + Quoted(text.text));
  return lines;
}

}  // namespace tavimar::shell
