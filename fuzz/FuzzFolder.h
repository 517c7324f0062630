#pragma once
// A scratch folder for the fuzzers whose parser reads files (the store, the manifest, picture
// headers): made once per process in memory (/dev/shm, where writes and fsync cost little; else
// /tmp) and removed when it ends.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::filesystem::path& scratchFolder() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      std::error_code ec;
      std::string name = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/cooking-fuzz-XXXXXX"
                                                                        : "/tmp/cooking-fuzz-XXXXXX";
      if (char* made = mkdtemp(name.data())) path = made;
    }
    ~Folder() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  };
  static Folder folder;
  return folder.path;
}

inline void writeBytes(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
}

inline void require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace fuzz
