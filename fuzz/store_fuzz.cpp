// libFuzzer target: any bytes as the stored-settings file. Opening it must never crash; a file
// it cannot read is set aside and read as empty; what it reads survives a write and a reopen.
#include <filesystem>

#include "engine/Log.h"
#include "engine/Store.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::scratchFolder() / "store";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  fuzz::writeBytes(folder / "settings.store", data, size);
  {
    eng::Store store(folder);
    auto before = store.entries();
    for (const auto& e : before) fuzz::require(store.has(e.key));
    store.setInt("fuzz", static_cast<int>(size));
    eng::Store again(folder);
    fuzz::require(again.getInt("fuzz", -1) == static_cast<int>(size));
    for (const auto& e : before) {
      if (e.key == "fuzz") continue;
      fuzz::require(again.has(e.key));
      fuzz::require(e.type == eng::Store::Type::Bool ? again.getBool(e.key) == (e.value != 0)
                                                     : again.getInt(e.key) == e.value);
    }
  }
  eng::Log::clear();
  return 0;
}
