// The main of the test programs: the tests run out of the caller's session, with a home and a
// runtime folder of their own.
#include <gtest/gtest.h>

#include "e2e/own_environment.h"

int main(int argc, char** argv) {
  const tavimar::testing::OwnEnvironment environment;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
