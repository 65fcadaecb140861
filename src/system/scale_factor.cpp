/*
 * Reads a whole text as a factor and rounds it, giving none when there is nothing to change.
 */
#include "system/scale_factor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavimar::system {
namespace {

// Far past any screen's, and within what a long holds.
constexpr double kLargest = 1e6;

}  // namespace

std::optional<std::string> WholeScaleFactor(std::string_view value) {
  double factor = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), factor);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(factor) || factor <= 0) {
    return std::nullopt;
  }
  // Capped before lround so that the result fits a long; 0.3 rounds to 0 and is raised to 1.
  const std::string whole = std::to_string(std::max(1L, std::lround(std::min(factor, kLargest))));
  if (whole == value) return std::nullopt;
  return whole;
}

}  // namespace tavimar::system
