#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavimar::data {

// The bytes a file is read in at a time.
inline constexpr std::size_t kPieceBytes = 65536;

// Bytes that come in pieces (a file, a pipe, a text), held in a buffer of its own for a reader
// that goes through them front to back: what has not been consumed stays in the buffer, and More
// adds to it. A long text never stands in memory whole; the buffer grows only for the part not
// consumed, so to the length of the longest record a reader keeps.
class ByteSource {
 public:
  // Reads at most `room` bytes into `into`: their count, 0 at the end.
  using Read = std::function<std::size_t(char* into, std::size_t room)>;

  explicit ByteSource(Read read, std::size_t pieceBytes = kPieceBytes);

  // The bytes of `text`, `pieceBytes` at a time, as a file would give them.
  static ByteSource OfText(std::string_view text, std::size_t pieceBytes = kPieceBytes);

  // The bytes read and not consumed yet.
  std::string_view Unread() const { return {buffer_.data() + begin_, end_ - begin_}; }
  void Consume(std::size_t count) { begin_ += count; }
  // Reads on after Unread(): at least as many bytes again as it holds, so that a reader that goes
  // over the unread bytes anew after each call does so a bounded number of times; false when the
  // source had no more.
  bool More();
  bool Ended() const { return ended_; }

 private:
  Read read_;
  std::size_t pieceBytes_;
  std::string buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace tavimar::data
