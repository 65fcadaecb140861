#include "png_chunk.h"

#include <zlib.h>

namespace tavimar::tools::png {

std::uint32_t ChunkCrc(std::string_view type, std::span<const std::uint8_t> data) {
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
  // Not with no data: zlib takes a null buffer for a request of the initial CRC.
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  return static_cast<std::uint32_t>(crc);
}

}  // namespace tavimar::tools::png
