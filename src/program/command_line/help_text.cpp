/*
 * Lays out the usage line and the help text from a Usage as plain text, within 79 columns where it
 * wraps. HelpText starts with UsageLine's result, then adds the description and each section, as a
 * table or a list. The helpers append to one string, and AppendWrapped is told the column at which
 * that string stands, so a wrong column would break lines in the wrong place.
 */
#include "program/command_line/help_text.h"

#include <algorithm>
#include <string_view>

namespace tavimar::program {
namespace {

constexpr std::size_t kWidth = 79;
constexpr std::size_t kIndent = 2;       // of a list's terms
constexpr std::size_t kGap = 2;          // between the columns
constexpr std::size_t kWidestTerm = 20;  // a wider term has its text on the next line

// Appends `text` word by word, its first line going on from `column` and the next ones starting
// at `indent`; ends with a line break.
void AppendWrapped(std::string& out, std::string_view text, std::size_t column, std::size_t indent) {
  bool lineStart = true;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Leading, trailing and repeated spaces give empty words, which are dropped, so words end up
    // one space apart.
    if (word.empty()) continue;
    // The 1 is the space before the word: at column 70 a word of 8 still fits (79), one of 9 moves
    // down. The first word of a line is never moved, so one wider than the line overflows instead
    // of looping.
    if (!lineStart && column + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
  }
  out += '\n';
}

void AppendList(std::string& out, const std::vector<UsageEntry>& entries) {
  std::size_t termWidth = 0;
  for (const UsageEntry& entry : entries) {
    // Terms that are too wide don't count, or a single one would push every text to the right.
    // With terms of 10, 18 and 25 characters the width is 18 and the texts start at column 22.
    if (entry.term.size() <= kWidestTerm) termWidth = std::max(termWidth, entry.term.size());
  }
  const std::size_t textColumn = kIndent + termWidth + kGap;
  for (const UsageEntry& entry : entries) {
    out.append(kIndent, ' ');
    out += entry.term;
    // Only a term above kWidestTerm can exceed `termWidth`, so the subtraction in the other branch
    // never goes below zero.
    if (entry.term.size() > termWidth) {
      out += '\n';
      out.append(textColumn, ' ');
    } else {
      out.append(termWidth - entry.term.size() + kGap, ' ');
    }
    AppendWrapped(out, entry.text, textColumn, textColumn);
  }
}

// Three columns, the first (numbers) aligned right; rows are not wrapped.
void AppendTable(std::string& out, const std::vector<UsageEntry>& entries) {
  std::size_t termWidth = 0;
  std::size_t textWidth = 0;
  for (const UsageEntry& entry : entries) {
    termWidth = std::max(termWidth, entry.term.size());
    textWidth = std::max(textWidth, entry.text.size());
  }
  for (const UsageEntry& entry : entries) {
    // Both widths are the largest in the table, so these unsigned differences can't wrap around.
    out.append(kIndent + termWidth - entry.term.size(), ' ');
    out += entry.term;
    out.append(kGap, ' ');
    out += entry.text;
    out.append(textWidth - entry.text.size() + kGap, ' ');
    out += entry.aside;
    out += '\n';
  }
}

bool IsTable(const UsageSection& section) {
  // One entry with an aside is enough to make its whole section a table.
  return std::ranges::any_of(section.entries, [](const UsageEntry& entry) { return !entry.aside.empty(); });
}

}  // namespace

std::string UsageLine(const Usage& usage) {
  const std::string lead = "Usage: " + std::string(usage.program) + " ";
  std::string out = lead;
  std::size_t column = lead.size();
  // Broken between outermost brackets only, the next lines under the first.
  for (std::string_view rest = usage.synopsis; !rest.empty();) {
    std::size_t end = 0;
    for (int depth = 0; end < rest.size(); ++end) {
      depth += rest[end] == '[' ? 1 : rest[end] == ']' ? -1 : 0;
      // In "[a [b]] [c]" the inner bracket closes at depth 1 and is passed over; the outer one at
      // index 6 ends the group. Text outside brackets stays with the group after it.
      if (depth == 0 && rest[end] == ']' && end + 1 < rest.size() && rest[end + 1] == ' ') break;
    }
    // When no break was found `end` equals the size, so the length is cut back to it.
    const std::string_view group = rest.substr(0, std::min(end + 1, rest.size()));
    // Skips the bracket and the space after it.
    rest = end + 2 < rest.size() ? rest.substr(end + 2) : std::string_view();
    // The first group of a line stays there even if it is too wide, which avoids a blank line.
    if (column > lead.size() && column + 1 + group.size() > kWidth) {
      out += '\n';
      out.append(lead.size(), ' ');
      column = lead.size();
    } else if (column > lead.size()) {
      out += ' ';
      ++column;
    }
    out += group;
    column += group.size();
  }
  return out + "\n";
}

std::string HelpText(const Usage& usage) {
  std::string out = UsageLine(usage);
  // UsageLine ended with a line break, so the text starts at column 0.
  AppendWrapped(out, usage.description, 0, 0);
  for (const UsageSection& section : usage.sections) {
    out += '\n';
    out += section.heading;
    out += ":\n";
    if (!section.lead.empty()) AppendWrapped(out, section.lead, 0, 0);
    if (IsTable(section)) {
      AppendTable(out, section.entries);
    } else {
      AppendList(out, section.entries);
    }
    if (!section.note.empty()) AppendWrapped(out, section.note, 0, 0);
  }
  return out;
}

}  // namespace tavimar::program
