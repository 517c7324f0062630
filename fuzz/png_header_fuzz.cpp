// libFuzzer target: any bytes as a picture file. The header reader must never crash, and a file
// the game would decode always has a PNG header within the size a texture can have.
#include "engine/Assets.h"
#include "engine/Log.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto header = eng::pngHeaderSize(data, size);
  if (size < 24) fuzz::require(!header);

  const auto folder = fuzz::scratchFolder() / "png-resources";
  fuzz::writeBytes(folder / "fuzz.png", data, size);
  auto& assets = eng::Assets::instance();
  assets.setResourceFolders({folder});
  if (const eng::PictureInfo* info = assets.pictureForDrawing("fuzz.png"); info && info->file) {
    fuzz::require(header.has_value());
    fuzz::require(header->width >= 1 && header->height >= 1);
    fuzz::require(header->width <= eng::kMaxPictureSide && header->height <= eng::kMaxPictureSide);
  }
  assets.clearMissing();
  eng::Log::clear();
  return 0;
}
