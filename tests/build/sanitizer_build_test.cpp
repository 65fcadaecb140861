// The sanitizer build keeps the checks that other builds may leave out.
#include <gtest/gtest.h>

#include <array>
#include <cassert>

namespace {

#if defined(__SANITIZE_ADDRESS__)

TEST(SanitizerBuild, KeepsAssert) {
  const volatile bool holds = false;
  EXPECT_DEATH(assert(holds), "Assertion");
}

TEST(SanitizerBuild, KeepsTheStandardLibrarysBoundsChecks) {
  std::array<int, 3> table{};
  const volatile std::size_t index = 3;
  EXPECT_DEATH(table[index] = 1, "__n < this->size()");
}

#else

TEST(SanitizerBuild, IsNotThisBuild) { GTEST_SKIP() << "checked in the sanitizer build (TAVIMAR5_SANITIZE=ON)"; }

#endif

}  // namespace
