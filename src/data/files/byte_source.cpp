#include "data/files/byte_source.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace tavimar::data {

ByteSource::ByteSource(Read read, std::size_t pieceBytes)
    : read_(std::move(read)), pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {}

ByteSource ByteSource::OfText(std::string_view text, std::size_t pieceBytes) {
  // The rest of the text, shared by the copies a std::function may make.
  auto rest = std::make_shared<std::string_view>(text);
  const std::size_t piece = std::max<std::size_t>(pieceBytes, 1);
  return ByteSource(
      [rest, piece](char* into, std::size_t room) {
        const std::size_t count = rest->copy(into, std::min(room, piece));
        rest->remove_prefix(count);
        return count;
      },
      piece);
}

bool ByteSource::More() {
  if (ended_) return false;
  // The unread bytes to the front, then room for at least as many again and a piece.
  const std::size_t unread = end_ - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, unread);
    begin_ = 0;
    end_ = unread;
  }
  const std::size_t wanted = std::max<std::size_t>(unread, 1);
  if (buffer_.size() < unread + std::max(wanted, pieceBytes_)) buffer_.resize(unread + std::max(wanted, pieceBytes_));
  std::size_t got = 0;
  while (got < wanted) {
    const std::size_t count = read_(buffer_.data() + end_, buffer_.size() - end_);
    if (count == 0) {
      ended_ = true;
      break;
    }
    end_ += count;
    got += count;
  }
  return got > 0;
}

}  // namespace tavimar::data
