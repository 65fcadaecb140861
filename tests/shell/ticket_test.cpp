// A ticket typed in one field: its five numbers, or why they are none.
#include "shell/statistics/ticket.h"

#include <gtest/gtest.h>

#include "support/draw_records.h"

namespace tavimar::shell {
namespace {

using testing::Numbers;

TEST(Ticket, BlanksOrCommasBetweenTheNumbersInTheOrderTyped) {
  // Separators may be mixed and repeated, with blanks or a tab around a comma and at either end.
  // The numbers are not sorted: the third case must give 30 first and 3 last.
  const std::pair<const char*, data::DrawRecord> cases[] = {
      {"3 9 17 22 30", Numbers(3, 9, 17, 22, 30)},
      {"3,9,17,22,30", Numbers(3, 9, 17, 22, 30)},
      {" 30, 22,\t17 ,9 , 3 ", Numbers(30, 22, 17, 9, 3)},
      {"1 2 3 4 35", Numbers(1, 2, 3, 4, 35)},
  };
  for (const auto& [text, numbers] : cases) {
    SCOPED_TRACE(text);
    const auto read = ReadTicket(text);
    // The streamed std::get runs only when the assertion fails; on a ticket that was read it would
    // throw std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<data::DrawRecord>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<data::DrawRecord>(read), numbers);
  }
}

TEST(Ticket, WhatIsWrongSaysWhy) {
  // Separators alone count as nothing typed. 0 and 36 lie just outside the range, and a faulty
  // entry is quoted whole, as in "9x". The last case has five numbers in range, so only the
  // repeated 9 can refuse it.
  const std::pair<const char*, const char*> cases[] = {
      {"", "type five numbers from 1 to 35, as in 3 9 17 22 30"},
      {" , ", "type five numbers from 1 to 35, as in 3 9 17 22 30"},
      {"3 9 17 22", "a ticket holds five numbers from 1 to 35; this one holds 4"},
      {"3 9 17 22 30 31", "a ticket holds five numbers from 1 to 35; this one holds 6"},
      {"3 9 17 22 36", "\"36\" is not a number from 1 to 35"},
      {"0 9 17 22 30", "\"0\" is not a number from 1 to 35"},
      {"3 9x 17 22 30", "\"9x\" is not a number from 1 to 35"},
      {"3 -9 17 22 30", "\"-9\" is not a number from 1 to 35"},
      {"3 9 17 9 30", "9 is given twice"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    const auto read = ReadTicket(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), why);
  }
}

}  // namespace
}  // namespace tavimar::shell
