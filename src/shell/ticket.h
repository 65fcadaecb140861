#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "data/draw_record.h"

namespace tavimar::shell {

// The five numbers of a ticket typed in one field, with blanks or commas between them ("3 9 17 22
// 30", "3, 9, 17, 22, 30"), in the order typed; or what is wrong with them, as a sentence to show
// beside the field.
std::variant<data::DrawRecord, std::string> ReadTicket(std::string_view text);

}  // namespace tavimar::shell
