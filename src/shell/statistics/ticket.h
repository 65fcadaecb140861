#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "data/draw_record.h"
#include "data/number_list.h"

namespace tavimar::shell {

// The five numbers of a ticket written on one line, with blanks or commas between them ("3 9 17
// 22 30", "3,9,17,22,30", "3, 9, 17, 22, 30"), in the order written; or what is wrong with them
// (its item a part of `text`). The one reading of a ticket: the statistics window's field and
// --check alike.
std::variant<data::DrawRecord, data::NumberListFault> TicketNumbers(std::string_view text);

// The same, with what is wrong as a message (the window shows it as a sentence beside the field).
std::variant<data::DrawRecord, std::string> ReadTicket(std::string_view text);

}  // namespace tavimar::shell
