// Writes src/data/built_in_history_block.cpp, the built-in draw history, to standard output.
//
// The history holds a few fixed draws and otherwise random draws from a fixed seed, then moves
// numbers between random draws until the counts over the whole history run from exactly 103 to
// exactly 150. The same program gives the same bytes on every run and every machine: it uses its
// own generator and no floating point.
//
//   make_draw_history > src/data/built_in_history_block.cpp

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kDrawCount = 872;
constexpr int kRingSize = 208;
constexpr int kNumbers = 35;
constexpr int kLowestCount = 103;
constexpr int kHighestCount = 150;

using Draw = std::array<int, 5>;

// Draws that must read exactly so, in stored order (two old records were stored unsorted).
const std::map<int, Draw> kFixedDraws = {
    {0, {7, 11, 17, 22, 34}},  {1, {1, 6, 11, 29, 35}},    {112, {21, 14, 7, 20, 24}},
    {179, {4, 8, 3, 21, 27}},  {345, {2, 4, 15, 20, 33}},  {346, {4, 10, 15, 25, 34}},
    {664, {2, 7, 16, 29, 31}}, {832, {8, 14, 15, 20, 25}}, {871, {6, 16, 18, 22, 29}},
};

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in 0 .. n - 1, by rejection so that no value is favoured.
  int Below(int n) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % static_cast<std::uint64_t>(n);
    std::uint64_t value = Next();
    while (value >= limit) value = Next();
    return static_cast<int>(value % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_;
};

bool Contains(const Draw& draw, int n) { return std::find(draw.begin(), draw.end(), n) != draw.end(); }

class History {
 public:
  explicit History(SplitMix64& random) : random_(random) {
    for (int j = 0; j < kDrawCount; ++j) {
      const auto fixed = kFixedDraws.find(j);
      draws_.push_back(fixed != kFixedDraws.end() ? fixed->second : RandomDraw());
    }
    for (const Draw& draw : draws_) {
      for (int n : draw) ++counts_[n];
    }
  }

  // Moves one appearance of `from` to `to` in a random draw that may change.
  void Move(int from, int to) {
    for (;;) {
      const int j = random_.Below(kDrawCount);
      Draw& draw = draws_[static_cast<std::size_t>(j)];
      if (kFixedDraws.contains(j) || !Contains(draw, from) || Contains(draw, to)) continue;
      *std::find(draw.begin(), draw.end(), from) = to;
      std::sort(draw.begin(), draw.end());
      --counts_[from];
      ++counts_[to];
      return;
    }
  }

  // The number other than those excluded with the lowest (or highest) count, lowest number first.
  int Extreme(bool highest, int exclude1, int exclude2) const {
    int best = 0;
    for (int n = 1; n <= kNumbers; ++n) {
      if (n == exclude1 || n == exclude2) continue;
      if (best == 0 || (highest ? counts_[n] > counts_[best] : counts_[n] < counts_[best])) best = n;
    }
    return best;
  }

  int Count(int n) const { return counts_[n]; }
  const std::vector<Draw>& Draws() const { return draws_; }

 private:
  Draw RandomDraw() {
    Draw draw{};
    for (std::size_t k = 0; k < draw.size(); ++k) {
      int n = 0;
      do n = random_.Below(kNumbers) + 1;
      while (Contains(draw, n));
      draw[k] = n;
    }
    std::sort(draw.begin(), draw.end());
    return draw;
  }

  SplitMix64& random_;
  std::vector<Draw> draws_;
  std::array<int, kNumbers + 1> counts_{};
};

// Brings the lowest count to exactly 103 and the highest to exactly 150, every other count
// strictly between them, by moving single appearances between numbers.
void BalanceCounts(History& history) {
  const int low = history.Extreme(false, 0, 0);
  const int high = history.Extreme(true, low, 0);
  while (history.Count(high) < kHighestCount) history.Move(history.Extreme(true, low, high), high);
  while (history.Count(high) > kHighestCount) history.Move(high, history.Extreme(false, low, high));
  while (history.Count(low) > kLowestCount) history.Move(low, history.Extreme(false, low, high));
  while (history.Count(low) < kLowestCount) history.Move(history.Extreme(true, low, high), low);
  for (;;) {
    const int smallest = history.Extreme(false, low, high);
    const int largest = history.Extreme(true, low, high);
    if (history.Count(smallest) > kLowestCount && history.Count(largest) < kHighestCount) break;
    history.Move(largest, smallest);
  }
}

void PrintRecord(const Draw& draw, const char* comment) {
  std::printf("    %2d, %2d, %2d, %2d, %2d,  // %s\n", draw[0], draw[1], draw[2], draw[3], draw[4], comment);
}

}  // namespace

int main() {
  SplitMix64 random(0x54617669'6D617235ull);
  History history(random);
  BalanceCounts(history);
  const std::vector<Draw>& draws = history.Draws();

  const int newestPosition = (kDrawCount - 1) % kRingSize + 1;
  const int ringCycles = (kDrawCount - 1) / kRingSize;

  std::printf(
      "// Generated by tools/make_draw_history.cpp; do not edit. To regenerate:\n"
      "//   build/tools/make_draw_history > src/data/built_in_history_block.cpp\n"
      "\n"
      "#include <array>\n"
      "\n"
      "#include \"data/built_in_history.h\"\n"
      "\n"
      "namespace tavimar::data {\n"
      "namespace {\n"
      "\n"
      "constexpr std::array<std::uint8_t, kBuiltInBlockSize> kBlock = {\n"
      "    // NewestPosition, RingCycles, three reserved bytes\n"
      "    %d, %d, 106, 0, 154,\n"
      "    // DrawRing: ring position p holds the draw j with j mod 208 + 1 = p\n",
      newestPosition, ringCycles);
  for (int p = 1; p <= kRingSize; ++p) {
    // The newest 208 draws are DrawCount - 208 .. DrawCount - 1; find the one at position p.
    int j = kDrawCount - kRingSize;
    while (j % kRingSize + 1 != p) ++j;
    char comment[40];
    std::snprintf(comment, sizeof comment, "position %d: draw %d", p, j);
    PrintRecord(draws[static_cast<std::size_t>(j)], comment);
  }
  std::printf(
      "    // reserved\n"
      "    0,\n"
      "    // DrawArchive by DrawIndex\n");
  for (int j = 0; j < kDrawCount; ++j) {
    char comment[20];
    std::snprintf(comment, sizeof comment, "draw %d", j);
    PrintRecord(draws[static_cast<std::size_t>(j)], comment);
  }
  std::printf(
      "};\n"
      "\n"
      "}  // namespace\n"
      "\n"
      "std::span<const std::uint8_t, kBuiltInBlockSize> BuiltInHistoryBlock() { return kBlock; }\n"
      "\n"
      "}  // namespace tavimar::data\n");
  return 0;
}
