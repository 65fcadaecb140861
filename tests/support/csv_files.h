#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/built_in_history.h"
#include "data/draw_history.h"
#include "support/temp_folder.h"

namespace tavimar::testing {

// The files of draws in tests/data/csv (see its README), as other programs write them.
inline std::string CsvFilePath(const std::string& name) { return std::string(TAVIMAR5_CSV_FILES) + "/" + name; }
inline std::string CsvFileText(const std::string& name) {
  const std::vector<std::uint8_t> bytes = ReadBytes(CsvFilePath(name));
  return {bytes.begin(), bytes.end()};
}

// The 20 draws after the built-in history that those files hold, 872 to 891, in their order.
inline constexpr int kFirstNewerDraw = 872;
inline constexpr std::array<data::DrawRecord, 20> kNewerDraws = {{
    {{5, 9, 15, 16, 25}},   {{4, 15, 16, 22, 29}}, {{3, 7, 11, 19, 26}},   {{4, 15, 17, 21, 22}},
    {{3, 13, 14, 29, 33}},  {{8, 15, 19, 21, 33}}, {{3, 7, 13, 16, 31}},   {{1, 3, 4, 9, 27}},
    {{1, 17, 24, 25, 31}},  {{1, 12, 13, 25, 28}}, {{15, 17, 22, 27, 34}}, {{2, 8, 10, 20, 31}},
    {{23, 24, 25, 32, 33}}, {{8, 10, 18, 21, 30}}, {{2, 19, 23, 24, 34}},  {{6, 9, 12, 19, 35}},
    {{7, 22, 26, 31, 32}},  {{5, 7, 8, 15, 24}},   {{2, 10, 14, 23, 26}},  {{18, 22, 25, 26, 32}},
}};

// What the program says of two of the files, imported over the built-in draws.
inline constexpr const char* kDisagreesFault =
    "line 5: the history in use holds draw 871 (Friday August 1, 1997) as 6 16 18 22 29, but this file as 1 2 3 4 5 "
    "(column 4)";
inline constexpr const char* kGapFault =
    "line 2: the history in use ends with draw 871 (Friday August 1, 1997), and this file starts with draw 875 "
    "(Friday August 8, 1997): draws 872 (Monday August 4, 1997) to 874 (Thursday August 7, 1997) are missing "
    "(column 1)";

// The built-in draws and the 20 after them.
inline std::vector<data::DrawRecord> BuiltInAndNewerDraws() {
  const data::DrawHistory builtIn = data::BuiltInHistory();
  std::vector<data::DrawRecord> draws;
  for (int j = 0; j < builtIn.DrawCount(); ++j) draws.push_back(builtIn.Archive(j));
  draws.insert(draws.end(), kNewerDraws.begin(), kNewerDraws.end());
  return draws;
}

}  // namespace tavimar::testing
