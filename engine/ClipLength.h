#pragma once
// How long a sound clip plays, read from the file without decoding it: MPEG audio (.mp3) by
// walking its frames (an ID3 tag skipped; a Xing or Info frame's count used when it has one),
// WAV by its format and data chunks. Nothing for a file it cannot read.
#include <filesystem>
#include <optional>

namespace eng {

std::optional<double> clipSeconds(const std::filesystem::path& file);

}  // namespace eng
