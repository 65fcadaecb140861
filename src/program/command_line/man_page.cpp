#include "program/command_line/man_page.h"

#include <algorithm>
#include <cctype>

namespace tavimar::program {
namespace {

// Text as roff shows it as typed: a backslash, a hyphen (a minus, so that options can be copied)
// and an apostrophe (not a closing quote).
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\e";
        break;
      case '-':
        out += "\\-";
        break;
      case '\'':
        out += "\\(aq";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A line of running text; one that would start with a control character is guarded.
std::string TextLine(std::string_view text) {
  std::string line = Escaped(text);
  if (line.starts_with('.')) line.insert(0, "\\&");
  return line + '\n';
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '|' || c == '[' || c == ']'; }

// A term or synopsis in the usual fonts: a word in capitals (a value to give) in italics,
// separators in roman, everything else (what is typed as it stands) in bold.
std::string Term(std::string_view term) {
  std::string out;
  char font = 'R';
  const auto use = [&out, &font](char wanted) {
    if (wanted == font) return;
    out += "\\f";
    out += wanted;
    font = wanted;
  };
  for (std::size_t i = 0; i < term.size();) {
    if (IsWordCharacter(term[i])) {
      std::size_t end = i;
      while (end < term.size() && IsWordCharacter(term[end])) ++end;
      const std::string_view word = term.substr(i, end - i);
      const bool value = std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
      use(value ? 'I' : 'B');
      out += Escaped(word);
      i = end;
    } else {
      use(IsSeparator(term[i]) ? 'R' : 'B');
      out += Escaped(term.substr(i, 1));
      ++i;
    }
  }
  use('R');
  // The line starts with a font change or a separator, never with a control character.
  return out + '\n';
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool IsTable(const UsageSection& section) {
  return std::ranges::any_of(section.entries, [](const UsageEntry& entry) { return !entry.aside.empty(); });
}

}  // namespace

std::string ManPage(const Usage& usage, std::string_view version) {
  const std::string program(usage.program);
  // The first line asks man to run the tables through tbl.
  std::string out = "'\\\" t\n";
  out += ".TH " + Upper(program) + " 1 \"\" \"" + program + " " + std::string(version) + "\" \"User Commands\"\n";
  // Values such as "enabled|grayed" are typed as they stand, so no word is broken.
  out += ".nh\n";
  out += ".SH NAME\n" + Escaped(program) + " \\- " + TextLine(usage.summary);
  out += ".SH SYNOPSIS\n.B " + Escaped(program) + "\n" + Term(usage.synopsis);
  out += ".SH DESCRIPTION\n" + TextLine(usage.description);
  for (const UsageSection& section : usage.sections) {
    out += ".SH " + Upper(section.heading) + "\n";
    if (!section.lead.empty()) out += TextLine(section.lead);
    if (IsTable(section)) {
      out += ".PP\n.TS\nr l l.\n";
      for (const UsageEntry& entry : section.entries) {
        out += Escaped(entry.term) + "\t" + Escaped(entry.text) + "\t" + Escaped(entry.aside) + "\n";
      }
      out += ".TE\n";
    } else {
      for (const UsageEntry& entry : section.entries) out += ".TP\n" + Term(entry.term) + TextLine(entry.text);
    }
    if (!section.note.empty()) out += ".PP\n" + TextLine(section.note);
  }
  return out;
}

}  // namespace tavimar::program
