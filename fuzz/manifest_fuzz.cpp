// libFuzzer target: any bytes as an asset manifest file. Reading it must never crash; every
// picture it accepts has a bare name and a size a texture can have.
#include "engine/Assets.h"
#include "engine/Log.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::scratchFolder() / "manifest-resources";
  fuzz::writeBytes(folder / "manifest" / "fuzz.txt", data, size);
  auto& assets = eng::Assets::instance();
  assets.setResourceFolders({folder});
  for (const auto& [name, info] : assets.manifest()) {
    fuzz::require(eng::isBareFileName(name) && name == info.name);
    fuzz::require(info.size.width >= 0 && info.size.height >= 0);
    fuzz::require(info.size.width <= eng::kMaxPictureSide && info.size.height <= eng::kMaxPictureSide);
  }
  assets.clearMissing();
  eng::Log::clear();
  return 0;
}
