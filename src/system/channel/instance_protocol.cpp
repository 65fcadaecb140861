/*
 * Turns requests and answers into single lines of text and back; the line end is not part of them
 * here. RequestLine and RequestOf share the words of NameOf, and AnswerOf searches those of
 * AnswerWord, so both directions stay in step. A bad token is dropped and the request still
 * stands, while a bad path makes an Open no request at all.
 */
#include "system/channel/instance_protocol.h"

#include <climits>

namespace tavimar::system {
namespace {

// Activation tokens are short printable words.
constexpr std::size_t kLongestToken = 255;
// Stands for the token of a copy that has none, where a path follows.
constexpr std::string_view kNoToken = "-";

constexpr std::string_view NameOf(InstanceRequest request) {
  switch (request) {
    case InstanceRequest::Front:
      return "front";
    case InstanceRequest::Open:
      return "open";
    case InstanceRequest::Check:
      break;
  }
  return "check";
}

bool IsToken(std::string_view token) {
  if (token.empty() || token == kNoToken || token.size() > kLongestToken) return false;
  for (const char c : token) {
    // Bytes above 127 are refused whether char is signed (negative, so below the blank) or
    // unsigned (above '~').
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// AnswerOf knows only the answers listed here: a new one must be added, or its word is not
// understood.
constexpr InstanceAnswer kAnswers[] = {InstanceAnswer::Shown, InstanceAnswer::Asked, InstanceAnswer::Waiting,
                                       InstanceAnswer::Busy, InstanceAnswer::Importing};

}  // namespace

bool IsHandedPath(std::string_view path) {
  // PATH_MAX counts the terminating null, hence the strict comparison. The explicit length 2 keeps
  // the null among the characters looked for.
  return path.starts_with('/') && path.size() < PATH_MAX &&
         path.find_first_of(std::string_view("\n\0", 2)) == path.npos;
}

// The 16 covers the request's word and blanks: an Open needs at most 4 + 1 + 255 + 1 characters
// before its path.
std::size_t LongestLine() { return 16 + kLongestToken + PATH_MAX; }

std::string RequestLine(InstanceRequest request, std::string_view activationToken, std::string_view file) {
  std::string line(NameOf(request));
  const std::string_view token = IsToken(activationToken) ? activationToken : std::string_view();
  if (request == InstanceRequest::Open) {
    line += " " + std::string(token.empty() ? kNoToken : token) + " " + std::string(file);
  } else if (request == InstanceRequest::Front && !token.empty()) {
    line += " " + std::string(token);
  }
  return line;
}

std::optional<ServedRequest> RequestOf(std::string_view line) {
  if (line == NameOf(InstanceRequest::Check)) return ServedRequest{InstanceRequest::Check, {}, {}};
  const std::string_view name = line.substr(0, line.find(' '));
  const std::string_view rest = name.size() < line.size() ? line.substr(name.size() + 1) : std::string_view();
  const auto tokenOf = [](std::string_view token) { return IsToken(token) ? std::string(token) : std::string(); };
  if (name == NameOf(InstanceRequest::Front)) {
    return ServedRequest{InstanceRequest::Front, tokenOf(rest), {}};
  }
  if (name != NameOf(InstanceRequest::Open)) return std::nullopt;
  // The path is all that follows the second blank, so it may hold blanks itself: "open - /a/b c"
  // gives no token and "/a/b c".
  const std::size_t space = rest.find(' ');
  if (space == rest.npos || !IsHandedPath(rest.substr(space + 1))) return std::nullopt;
  return ServedRequest{InstanceRequest::Open, tokenOf(rest.substr(0, space)), std::string(rest.substr(space + 1))};
}

std::string_view AnswerWord(InstanceAnswer answer) {
  switch (answer) {
    case InstanceAnswer::Shown:
      return "shown";
    case InstanceAnswer::Asked:
      return "asked";
    case InstanceAnswer::Waiting:
      return "waiting";
    case InstanceAnswer::Busy:
      return "busy";
    case InstanceAnswer::Importing:
      break;
  }
  return "importing";
}

std::optional<InstanceAnswer> AnswerOf(std::string_view word) {
  for (const InstanceAnswer answer : kAnswers) {
    if (AnswerWord(answer) == word) return answer;
  }
  return std::nullopt;
}

}  // namespace tavimar::system
