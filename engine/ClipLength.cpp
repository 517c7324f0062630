/*
 * Works out how long a WAV or MPEG audio file plays without decoding any sound. The whole file is
 * read into memory and tried as WAV, where the length is data bytes over bytes per second, then as
 * MPEG, where it is samples over sample rate. The MPEG path finds a first frame, prefers the frame
 * count in a Xing or Info tag, and otherwise walks from header to header. A file that fits neither
 * gives nothing.
 */
#include "engine/ClipLength.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace eng {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t kMaxClipBytes = 64u << 20;  // a sound effect, not an album

std::optional<Bytes> readAll(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxClipBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes data(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return data;
}

// The caller must have checked that at + 3 is inside d. Bytes are widened to unsigned first,
// because 128 or more shifted by 24 as an int would reach the sign bit.
uint32_t bigEndian32(const Bytes& d, size_t at) {
  return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
         static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}
uint32_t littleEndian32(const Bytes& d, size_t at) {
  return static_cast<uint32_t>(d[at + 3]) << 24 | static_cast<uint32_t>(d[at + 2]) << 16 |
         static_cast<uint32_t>(d[at + 1]) << 8 | d[at];
}

struct FrameHeader {
  int sampleRate = 0;
  int samples = 0;  // per frame
  size_t length = 0;
  bool mono = false;
  int version = 0;  // 1 MPEG-1, 2 MPEG-2, 25 MPEG-2.5
};

// The four bytes at `at` read as an MPEG audio frame header, when they are one.
std::optional<FrameHeader> frameAt(const Bytes& d, size_t at) {
  if (at + 4 > d.size()) return std::nullopt;
  const uint32_t h = bigEndian32(d, at);
  if ((h & 0xFFE00000u) != 0xFFE00000u) return std::nullopt;
  const int versionBits = (h >> 19) & 3, layerBits = (h >> 17) & 3;
  const int bitrateIndex = (h >> 12) & 15, rateIndex = (h >> 10) & 3, padding = (h >> 9) & 1;
  // Turns down reserved values and the free bitrate (index 0), which gives no length to step by.
  // This also keeps the table indexes below in range.
  if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
  static constexpr std::array<int, 3> kRates = {44100, 48000, 32000};
  static constexpr int kBitrates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
  };
  FrameHeader f;
  f.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
  const int layer = 4 - layerBits;  // 1, 2 or 3
  // The lower versions halve and quarter the rates: index 0 is 44100, 22050 or 11025 Hz.
  f.sampleRate = kRates[static_cast<size_t>(rateIndex)] / (f.version == 1 ? 1 : f.version == 2 ? 2 : 4);
  const int table = f.version == 1 ? layer - 1 : (layer == 1 ? 3 : 4);
  const int bitrate = kBitrates[table][bitrateIndex] * 1000;
  if (layer == 1) {
    f.samples = 384;
    f.length = static_cast<size_t>((12 * bitrate / f.sampleRate + padding) * 4);
  } else {
    f.samples = (layer == 3 && f.version != 1) ? 576 : 1152;
    // Rounded down before padding is added: MPEG-1 layer III at 128 kbit/s and 44100 Hz is 144 *
    // 128000 / 44100 = 417 bytes, or 418 padded.
    f.length = static_cast<size_t>(f.samples / 8 * bitrate / f.sampleRate + padding);
  }
  f.mono = ((h >> 6) & 3) == 3;
  if (f.length < 4) return std::nullopt;
  return f;
}

// The frame count a Xing or Info frame carries, when `f` at `at` is one that has it.
std::optional<uint32_t> xingFrames(const Bytes& d, size_t at, const FrameHeader& f) {
  // The tag sits after the 4-byte header and the side information, so in MPEG-1 stereo it starts
  // 36 bytes into the frame.
  const size_t side = f.version == 1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
  const size_t tag = at + 4 + side;
  if (tag + 12 > d.size() || tag + 12 > at + f.length) return std::nullopt;
  const bool xing = d[tag] == 'X' && d[tag + 1] == 'i' && d[tag + 2] == 'n' && d[tag + 3] == 'g';
  const bool info = d[tag] == 'I' && d[tag + 1] == 'n' && d[tag + 2] == 'f' && d[tag + 3] == 'o';
  if (!xing && !info) return std::nullopt;
  if (!(bigEndian32(d, tag + 4) & 1)) return uint32_t{0};  // a tag without the count
  return bigEndian32(d, tag + 8);
}

std::optional<double> mpegSeconds(const Bytes& d) {
  size_t at = 0;
  if (d.size() >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3') {
    // ID3 sizes use seven bits a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the search starts at
    // 267, or 277 with a footer.
    const size_t tagSize = (d[6] & 0x7Fu) << 21 | (d[7] & 0x7Fu) << 14 | (d[8] & 0x7Fu) << 7 | (d[9] & 0x7Fu);
    at = 10 + tagSize + ((d[5] & 0x10) ? 10 : 0);
  }
  // The first frame: the first header followed by another one where its length says.
  std::optional<FrameHeader> first;
  for (; at + 4 <= d.size(); ++at) {
    first = frameAt(d, at);
    // Stray bytes can look like a header, so a second one must follow, unless the data ends before
    // there is room for it.
    if (first && (at + first->length + 4 > d.size() || frameAt(d, at + first->length))) break;
    first.reset();
  }
  if (!first) return std::nullopt;
  if (auto counted = xingFrames(d, at, *first)) {
    if (*counted > 0) return static_cast<double>(*counted) * first->samples / first->sampleRate;
    at += first->length;  // the tag frame holds no sound
  }
  uint64_t samples = 0;
  // Stops at the first bytes that are no header, such as a trailing tag. A final frame cut short
  // after its header still counts in full.
  while (auto f = frameAt(d, at)) {
    if (f->sampleRate != first->sampleRate) break;
    samples += static_cast<uint64_t>(f->samples);
    at += f->length;
  }
  if (samples == 0) return std::nullopt;
  return static_cast<double>(samples) / first->sampleRate;
}

std::optional<double> wavSeconds(const Bytes& d) {
  if (d.size() < 12 || std::string_view(reinterpret_cast<const char*>(d.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(d.data()) + 8, 4) != "WAVE")
    return std::nullopt;
  uint32_t bytesPerSecond = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    std::string_view id(reinterpret_cast<const char*>(d.data()) + at, 4);
    const uint32_t size = littleEndian32(d, at + 4);
    if (id == "fmt " && at + 16 <= d.size() && size >= 16) bytesPerSecond = littleEndian32(d, at + 8 + 8);
    if (id == "data") {
      if (bytesPerSecond == 0) return std::nullopt;
      // A header may claim more than the file holds, so only the bytes present count: 88200 of
      // them at 176400 a second is 0.5 seconds.
      const uint64_t have = std::min<uint64_t>(size, d.size() - at - 8);
      return static_cast<double>(have) / bytesPerSecond;
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> clipSeconds(const std::filesystem::path& file) {
  auto data = readAll(file);
  if (!data) return std::nullopt;
  // WAV goes first because it has a fixed signature, while the MPEG search could find a chance
  // header inside raw samples.
  if (auto wav = wavSeconds(*data)) return wav;
  return mpegSeconds(*data);
}

}  // namespace eng
