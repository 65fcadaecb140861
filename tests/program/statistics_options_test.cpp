// --report, --check and --format on the command line: what they ask for, and the reasons a bad
// one is refused with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/command_line.h"
#include "support/draw_records.h"

namespace tavimar::program {
namespace {

using testing::Numbers;

// The arguments go in without a program name in front, so Parse({}) stands for a command line with
// nothing on it.
CommandLine Parse(const std::vector<const char*>& arguments) { return ParseCommandLine(arguments); }

TEST(StatisticsOptions, WhatTheyAskFor) {
  const CommandLine plain = Parse({});
  EXPECT_FALSE(plain.statistics);

  const CommandLine report = Parse({"--report"});
  EXPECT_EQ(report.action, CommandLine::Action::Run);
  // An assertion that ends the test, because the lines after it reach through statistics, which
  // holds nothing when neither --report nor --check was given.
  ASSERT_TRUE(report.statistics);
  EXPECT_FALSE(report.statistics->check);
  EXPECT_EQ(report.statistics->format, report::Format::Text);

  // In any order, with the value apart or after "=", and beside --data.
  const CommandLine check = Parse({"--format=json", "--data", "x.dat", "--check", "30,22,17,9,3"});
  EXPECT_EQ(check.action, CommandLine::Action::Run);
  ASSERT_TRUE(check.statistics);
  // The list was typed in falling order, so the numbers need not rise to be accepted.
  EXPECT_EQ(check.statistics->check, Numbers(30, 22, 17, 9, 3));
  EXPECT_EQ(check.statistics->format, report::Format::Json);
  EXPECT_EQ(check.dataFile, "x.dat");
  // The other pairing of the two forms: here --format has its value apart and --check has it after
  // "=".
  EXPECT_EQ(Parse({"--report", "--format", "csv"}).statistics->format, report::Format::Csv);
  // 1 and 35 are the two ends of the range, and both are allowed.
  EXPECT_EQ(Parse({"--check=1,2,3,4,35"}).statistics->check, Numbers(1, 2, 3, 4, 35));
}

TEST(StatisticsOptions, BadOnesAreRefusedWithTheReason) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  // A list is judged by its count first: "3,9,17,22" is refused for having 4 numbers.
  // "3,,17,22,30" splits into five pieces, so it passes that step and is refused for the empty
  // one. Blanks are not trimmed, which is why " 9" is quoted with its space. A missing list has a
  // shorter message than one of the wrong length.
  const Case cases[] = {
      {{"--check", "3,9,17,22"},
       "--check needs five numbers from 1 to 35 with commas between them, as in --check 3,9,17,22,30; "
       "\"3,9,17,22\" has 4"},
      {{"--check", "3,9,17,22,30,31"},
       "--check needs five numbers from 1 to 35 with commas between them, as in --check 3,9,17,22,30; "
       "\"3,9,17,22,30,31\" has 6"},
      {{"--check", "3,9,17,22,36"}, "--check: \"36\" is not a number from 1 to 35"},
      {{"--check", "0,9,17,22,30"}, "--check: \"0\" is not a number from 1 to 35"},
      {{"--check", "3, 9,17,22,30"}, "--check: \" 9\" is not a number from 1 to 35"},
      {{"--check", "3,,17,22,30"}, "--check: \"\" is not a number from 1 to 35"},
      {{"--check", "3,9x,17,22,30"}, "--check: \"9x\" is not a number from 1 to 35"},
      {{"--check", "3,9,17,9,30"}, "--check: 9 is given twice"},
      {{"--check"}, "--check needs five numbers, as in --check 3,9,17,22,30"},
      {{"--report", "--format", "xml"}, "--format is text, csv or json, not \"xml\""},
      {{"--report", "--format"}, "--format needs text, csv or json"},
      {{"--report=yes"}, "--report takes no value"},
      {{"--format", "csv"}, "--format goes with --report or --check"},
      {{"--report", "--check", "1,2,3,4,5"}, "--report and --check cannot be used together"},
      {{"--script", "-", "--report"}, "--script cannot be used with --report or --check"},
  };
  for (const Case& c : cases) {
    const CommandLine result = Parse(c.arguments);
    // The expected message is printed with a failure, as the action alone would not tell which
    // case it was.
    EXPECT_EQ(result.action, CommandLine::Action::Error) << c.error;
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(StatisticsOptions, HelpListsThem) {
  const std::string help = HelpText();
  // The line break and the two blanks in front tie the match to the start of an entry, so a
  // mention of the option within another text does not count.
  EXPECT_NE(help.find("\n  --report       print the statistics"), std::string::npos);
  EXPECT_NE(help.find("\n  --check LIST   print how many draws matched"), std::string::npos);
  EXPECT_NE(help.find("\n  --format FMT   text (the default), csv or json"), std::string::npos);
  // The fragment has a closing bracket but no opening one, which leaves open what else stands
  // before --report in the same group.
  EXPECT_NE(UsageLine().find("--report | --check LIST]"), std::string::npos);
  EXPECT_NE(UsageLine().find("[--format FMT]"), std::string::npos);
}

}  // namespace
}  // namespace tavimar::program
