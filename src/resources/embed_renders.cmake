# Writes OUTPUT, the C++ source of resources::AppIconRenders(): the PNG files FOLDER/SIZE.png, one
# for each of SIZES, as byte arrays.
#   cmake -DFOLDER=... -DSIZES=48;64 -DOUTPUT=... -P embed_renders.cmake
set(arrays "")
set(entries "")
foreach(size IN LISTS SIZES)
  file(READ ${FOLDER}/${size}.png bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REPEAT "0x..," 16 row)
  string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr std::uint8_t kPng${size}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {${size}, kPng${size}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Rendered from app_icon.svg by the build; not to be edited.
#include \"resources/app_icon.h\"

namespace tavimar::resources {
namespace {

${arrays}
constexpr IconRender kRenders[] = {
${entries}};

}  // namespace

std::span<const IconRender> AppIconRenders() { return kRenders; }

}  // namespace tavimar::resources
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
