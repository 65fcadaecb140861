// --report, --check and --format on the command line: what they ask for, and the reasons a bad
// one is refused with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program/command_line/command_line.h"
#include "program/command_line/options.h"
#include "program/command_line/usage.h"
#include "support/draw_records.h"

namespace tavimar::program {
namespace {

using testing::Numbers;

// Hands argument lists to ParseCommandLine and checks the CommandLine that comes back: the action,
// the optional statistics request and, for a refused list, the whole error text. Parse takes the
// arguments without a program name, so the first element is already an option. The last test looks
// for the same options in the printed help, the usage and the option table, so a change of their
// wording has to be matched here.
CommandLine Parse(const std::vector<const char*>& arguments) { return ParseCommandLine(arguments); }

TEST(StatisticsOptions, WhatTheyAskFor) {
  const CommandLine plain = Parse({});
  EXPECT_FALSE(plain.statistics);

  const CommandLine report = Parse({"--report"});
  // The action is Run with or without statistics options, so the presence of the statistics value
  // is what tells a report or check from a plain start.
  EXPECT_EQ(report.action, CommandLine::Action::Run);
  // Fatal on failure, because the lines that follow dereference the optional.
  ASSERT_TRUE(report.statistics);
  EXPECT_FALSE(report.statistics->check);
  EXPECT_EQ(report.statistics->format, report::Format::Text);

  // In any order, with the value apart or after "=", and beside --data.
  const CommandLine check = Parse({"--format=json", "--data", "x.dat", "--check", "30,22,17,9,3"});
  // --format stands before the --check it depends on, so whether it is allowed can be judged only
  // once the whole list has been read.
  EXPECT_EQ(check.action, CommandLine::Action::Run);
  ASSERT_TRUE(check.statistics);
  EXPECT_EQ(check.statistics->check, Numbers(30, 22, 17, 9, 3));
  EXPECT_EQ(check.statistics->format, report::Format::Json);
  EXPECT_EQ(check.dataFile, "x.dat");
  EXPECT_EQ(Parse({"--report", "--format", "csv"}).statistics->format, report::Format::Csv);
  EXPECT_EQ(Parse({"--check=1,2,3,4,35"}).statistics->check, Numbers(1, 2, 3, 4, 35));
  // A check by itself must leave withReport false; the loop below covers the case where both are
  // asked for.
  EXPECT_FALSE(check.statistics->withReport);

  // The two together, in either order: the report, then the check.
  for (const auto& arguments : {std::vector<const char*>{"--report", "--check", "1,2,3,4,5", "--format", "json"},
                                std::vector<const char*>{"--check=1,2,3,4,5", "--format=json", "--report"}}) {
    const CommandLine both = Parse(arguments);
    ASSERT_EQ(both.action, CommandLine::Action::Run) << both.error;
    ASSERT_TRUE(both.statistics);
    EXPECT_EQ(both.statistics->check, Numbers(1, 2, 3, 4, 5));
    EXPECT_TRUE(both.statistics->withReport);
    EXPECT_EQ(both.statistics->format, report::Format::Json);
  }
}

// The forms the statistics window's ticket field takes: blanks, commas or both between the numbers.
TEST(StatisticsOptions, CheckTakesTheFormsOfATicket) {
  // Blanks around a comma belong to one separator: the last list, with its tab and outer blanks,
  // still yields exactly five numbers.
  for (const char* list : {"3,9,17,22,30", "3, 9, 17, 22, 30", "3 9 17 22 30", " 3 ,9,\t17, 22 ,30 "}) {
    SCOPED_TRACE(list);
    const CommandLine check = Parse({"--check", list});
    ASSERT_EQ(check.action, CommandLine::Action::Run) << check.error;
    EXPECT_EQ(check.statistics->check, Numbers(3, 9, 17, 22, 30));
  }
}

TEST(StatisticsOptions, BadOnesAreRefusedWithTheReason) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  // A wrong count quotes the whole list and the count found; "3,,17,22,30" has 4, as the empty
  // place is no number. The lists with a bad value have five entries, and the message quotes the
  // entry as typed: "+9" and "9x" are refused whole, not read as 9. A --check with no value at all
  // has a shorter message of its own.
  const Case cases[] = {
      {{"--check", "3,9,17,22"},
       "--check needs five numbers from 1 to 35 with commas or blanks between them, as in --check 3,9,17,22,30; "
       "\"3,9,17,22\" has 4"},
      {{"--check", "3,9,17,22,30,31"},
       "--check needs five numbers from 1 to 35 with commas or blanks between them, as in --check 3,9,17,22,30; "
       "\"3,9,17,22,30,31\" has 6"},
      {{"--check", "3,,17,22,30"},
       "--check needs five numbers from 1 to 35 with commas or blanks between them, as in --check 3,9,17,22,30; "
       "\"3,,17,22,30\" has 4"},
      {{"--check", "3,9,17,22,36"}, "--check: \"36\" is not a number from 1 to 35"},
      {{"--check", "0,9,17,22,30"}, "--check: \"0\" is not a number from 1 to 35"},
      {{"--check", "3,+9,17,22,30"}, "--check: \"+9\" is not a number from 1 to 35"},
      {{"--check", "3,9x,17,22,30"}, "--check: \"9x\" is not a number from 1 to 35"},
      {{"--check", "3,9,17,9,30"}, "--check: 9 is given twice"},
      {{"--check"}, "--check needs five numbers, as in --check 3,9,17,22,30"},
      {{"--report", "--format", "xml"}, "--format is text, csv or json, not \"xml\""},
      {{"--report", "--format"}, "--format needs text, csv or json"},
      {{"--report=yes"}, "--report takes no value"},
      {{"--format", "csv"}, "--format goes with --report or --check"},
      {{"--script", "-", "--report"}, "--script cannot be used with --report or --check"},
  };
  // Every case runs even after one fails, and the expected message serves as the label that tells
  // which one it was.
  for (const Case& c : cases) {
    const CommandLine result = Parse(c.arguments);
    EXPECT_EQ(result.action, CommandLine::Action::Error) << c.error;
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(StatisticsOptions, HelpListsThem) {
  const std::string help = HelpText();
  // The line break and two blanks tie the match to the start of an entry, so a mention in running
  // text does not count. The blanks after the term come from the width of the term column, so a
  // longer term elsewhere in the list can shift them.
  EXPECT_NE(help.find("\n  --report       print the statistics"), std::string::npos);
  EXPECT_NE(help.find("\n  --check LIST   print how many draws matched"), std::string::npos);
  EXPECT_NE(help.find("\n  --format FMT   text (the default), csv or json"), std::string::npos);
  // That the two go together, in the synopsis and in the text of --check.
  const Usage usage = ProgramUsage();
  EXPECT_NE(usage.synopsis.find("[--script FILE | [--report] [--check LIST]]"), std::string::npos) << usage.synopsis;
  // Looks an option up by its first name. The result is compared with the end from a second call,
  // so both calls must give access to the same stored options.
  const auto check =
      std::ranges::find(ProgramOptions(), "--check", [](const Option& option) { return option.Names().front(); });
  ASSERT_NE(check, ProgramOptions().end());
  EXPECT_NE(check->text.find("With --report, the two go together as one document"), std::string::npos);
  EXPECT_NE(UsageLine().find("[--format FMT]"), std::string::npos);
}

}  // namespace
}  // namespace tavimar::program
