// Any bytes in the store file's place: decoding never fails but in words, and a block it
// accepts is kept exactly, so that saving it again writes the same bytes and reads back the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/checksum_trailer.h"
#include "data/decode_history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavimar::data;
  const std::span<const std::uint8_t> file(data, size);
  const DecodedHistory decoded = DecodeHistory(file);
  if (!decoded.history) {
    if (decoded.reason.empty()) std::abort();
    return 0;
  }
  const std::vector<std::uint8_t> block = decoded.history->ToBlock();
  if (!std::ranges::equal(block, SplitTrailer(file).block)) std::abort();
  const DecodedHistory again = DecodeHistory(WithTrailer(block));
  if (!again.history || again.history->ToBlock() != block) std::abort();
  return 0;
}
