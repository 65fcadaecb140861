/*
 * Splits a typed ticket into items, has FiveNumbersOf judge them, and for ReadTicket words the
 * fault it reports as a message.
 */
#include "shell/statistics/ticket.h"

#include <vector>

namespace tavimar::shell {

std::variant<data::DrawRecord, data::NumberListFault> TicketNumbers(std::string_view text) {
  constexpr std::string_view kSeparators = " \t,";
  std::vector<std::string_view> items;
  for (std::size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kSeparators, start);
    // For the last item end is npos: substr stops at the end of the text, and the next search from
    // npos finds nothing and ends the loop. Runs of separators are skipped whole, so "3, 9" gives
    // two items and no empty one.
    items.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return data::FiveNumbersOf(items);
}

std::variant<data::DrawRecord, std::string> ReadTicket(std::string_view text) {
  const auto numbers = TicketNumbers(text);
  if (const auto* record = std::get_if<data::DrawRecord>(&numbers)) return *record;
  const data::NumberListFault& fault = std::get<data::NumberListFault>(numbers);
  switch (fault.kind) {
    case data::NumberListFault::Kind::Count:
      if (fault.count == 0) return std::string("type five numbers from 1 to 35, as in 3 9 17 22 30");
      return "a ticket holds five numbers from 1 to 35; this one holds " + std::to_string(fault.count);
    case data::NumberListFault::Kind::Repeated:
      return std::to_string(fault.number) + " is given twice";
    case data::NumberListFault::Kind::NotANumber:
      break;
  }
  // Appended piece by piece: GCC 12 falsely warns (-Wrestrict) on "literal" + string in a release build.
  std::string why = "\"";
  // The item is a view into the caller's text; appending copies it, so the message can outlive
  // that text.
  why += fault.item;
  why += "\" is not a number from 1 to 35";
  return why;
}

}  // namespace tavimar::shell
