/*
 * Writes through C stdio and keeps the errno of the first step that failed, so a later close or
 * the clean-up cannot change the reason given in `error`.
 */
#include "engine/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace eng {

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  int failure = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    failure = errno;
  } else {
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0) failure = errno;
    if (std::fclose(f) != 0 && !failure) failure = errno;
    if (failure) {
      std::error_code ec;
      // A path may name a device such as /dev/full, which must stay.
      if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    }
  }
  if (!failure) return true;
  error = "cannot write " + path.string() + ": " + std::strerror(failure ? failure : EIO);
  return false;
}

}  // namespace eng
