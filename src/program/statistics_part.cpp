/*
 * Loads the statistics library and accepts it only when its entry returns a table of this
 * program's own version. Otherwise problem_ holds the reason and part_ is not set.
 */
#include "program/statistics_part.h"

#include "version.h"

namespace tavimar::program {

StatisticsLoader::StatisticsLoader() : library_(kStatisticsPartFile) {
  if (!library_.Problem().empty()) {
    problem_ = library_.Problem();
    return;
  }
  using Entry = const StatisticsPart* (*)();
  const auto entry = reinterpret_cast<Entry>(library_.Symbol(kStatisticsPartEntry));
  const StatisticsPart* part = entry != nullptr ? entry() : nullptr;
  if (part == nullptr) {
    problem_ = "the statistics part " + library_.Path() + " is not one of this program";
  } else if (part->version != kProgramVersion) {
    problem_ = "the statistics part " + library_.Path() + " is of version " + std::string(part->version) +
               ", not of this program's " + std::string(kProgramVersion);
  } else {
    part_ = part;
  }
}

}  // namespace tavimar::program
