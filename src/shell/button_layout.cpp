/*
 * Picks the button an arrow key leads to by ranking the candidates on their rectangles. Along
 * turns each rectangle into a Span for the direction, and ButtonToward then compares Spans without
 * caring which way it goes.
 */
#include "shell/button_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace tavimar::shell {
namespace {

// A rectangle seen along the direction of travel: `near` and `far` along it, `low` and `high`
// across it, so that one rule serves all four directions.
struct Span {
  int near;
  int far;
  int low;
  int high;
};

Span Along(const gdi::Rect& r, Direction direction) {
  switch (direction) {
    case Direction::Right:
      return {r.left, r.right, r.top, r.bottom};
    case Direction::Left:
      // Negating and swapping the edges keeps near below far: left 10 and right 50 become near -50
      // and far -10.
      return {-r.right, -r.left, r.top, r.bottom};
    case Direction::Down:
      return {r.top, r.bottom, r.left, r.right};
    case Direction::Up:
      break;
  }
  return {-r.bottom, -r.top, r.left, r.right};
}

}  // namespace

const ButtonDefinition* ButtonToward(std::span<const ButtonDefinition> buttons, int from, Direction direction) {
  const auto origin = std::ranges::find(buttons, from, &ButtonDefinition::id);
  if (origin == buttons.end()) return nullptr;
  const Span start = Along(origin->Rect(), direction);
  const ButtonDefinition* best = nullptr;
  std::tuple<bool, int, int> bestRank{true, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  for (const ButtonDefinition& button : buttons) {
    const Span span = Along(button.Rect(), direction);
    // A button that touches the far edge still counts as beyond it.
    if (&button == &*origin || span.near < start.far) continue;
    const bool apart = std::min(span.high, start.high) <= std::max(span.low, start.low);
    // Twice the distance between the middles, which orders them the same without halving.
    const int offset = std::abs((span.low + span.high) - (start.low + start.high));
    const std::tuple<bool, int, int> rank{apart, span.near - start.far, offset};
    // Strictly less, so on a tie the button created first stays.
    if (rank < bestRank) {
      best = &button;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace tavimar::shell
