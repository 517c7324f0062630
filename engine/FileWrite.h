#pragma once
// Writes a whole file and says so only when every byte reached it: the write, the flush and the
// close are all checked (a full disk often shows only at the close). A regular file left half
// written is removed, so no truncated picture or dump stays behind looking like a good one.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// false with `error` set to "cannot write PATH: <reason>".
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace eng
