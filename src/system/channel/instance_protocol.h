#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavimar::system {

// What a copy of the program that starts on a draw-history file asks the copy that holds its
// lock, one line each way over the instance channel.
enum class InstanceRequest {
  Front,  // come to the front: a second start of the windows
  Open,   // come to the front and ask about a file of draws, as a drop of it does: "Open With"
  Check,  // only say what you are doing: a script run beside it
};

// The variable in which a desktop hands a program that it starts the token with which the
// program's window may take the focus (Wayland's activation): a second copy passes its own on
// with Front and Open, for the first copy's windows to come to the front with.
inline constexpr const char* kActivationTokenVariable = "XDG_ACTIVATION_TOKEN";

// A request as the copy that holds the lock takes it.
struct ServedRequest {
  InstanceRequest request = InstanceRequest::Check;
  std::string activationToken;  // with Front and Open, where the copy that asked had one
  std::string file;             // with Open: the file's absolute path
};

enum class InstanceAnswer {
  Shown,      // the copy shows its windows (and, for Front, has brought them to the front)
  Asked,      // Open: the copy asks about the file now (its question, or why it takes none, is up)
  Waiting,    // Open: the copy keeps the file and asks about it once its main window is free
  Busy,       // the copy takes nothing more now: too many copies ask at once, or a file waits already
  Importing,  // an import holds the file, without windows: the start should wait for it to end
};

// How long the copy asked about a file takes at most to read it before it answers: on a file
// system that serves a file slowly, its reading is given up after that.
inline constexpr int kHandedFileSeconds = 5;

// The line that asks: "check", "front", "front TOKEN" or "open TOKEN-or-'-' PATH". A token that is
// no token (blanks, control characters, too long) is left out; `file` is an absolute path.
std::string RequestLine(InstanceRequest request, std::string_view activationToken, std::string_view file);
// The request a line asks, if it asks one: an Open of a path that is not absolute, or of one that
// is not one line, asks none.
std::optional<ServedRequest> RequestOf(std::string_view line);
// Whether `path` can be handed over: absolute, and one line.
bool IsHandedPath(std::string_view path);

std::string_view AnswerWord(InstanceAnswer answer);
std::optional<InstanceAnswer> AnswerOf(std::string_view word);

// The longest line either end writes: a request with its token and a path.
std::size_t LongestLine();

}  // namespace tavimar::system
