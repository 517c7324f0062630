// How long a clip plays, read from the file: MPEG audio frames (behind an ID3 tag, with or
// without a Xing count), WAV chunks, and nothing for what is not a sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ClipLength.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct TempFile {
  std::filesystem::path path;
  explicit TempFile(const Bytes& data) {
    path = std::filesystem::temp_directory_path() / ("clip-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".bin");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  ~TempFile() { std::filesystem::remove(path); }
};

void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// `count` MPEG frames with the header given: the rest of each frame is silence.
Bytes frames(int count, Bytes header, size_t length) {
  Bytes out;
  for (int i = 0; i < count; ++i) {
    Bytes frame(length, 0);
    std::copy(header.begin(), header.end(), frame.begin());
    append(out, frame);
  }
  return out;
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo, no padding: 417 bytes and 1152 samples a frame.
const Bytes kMpeg1{0xFF, 0xFB, 0x90, 0x00};
constexpr size_t kMpeg1Length = 417;
// MPEG-2 layer III, 56 kbit/s, 22.05 kHz, mono: 182 bytes and 576 samples a frame.
const Bytes kMpeg2{0xFF, 0xF3, 0x70, 0xC0};
constexpr size_t kMpeg2Length = 182;

Bytes id3Tag(size_t payload) {
  Bytes tag(10 + payload, 0);
  tag[0] = 'I', tag[1] = 'D', tag[2] = '3', tag[3] = 4;
  tag[8] = static_cast<unsigned char>((payload >> 7) & 0x7F);
  tag[9] = static_cast<unsigned char>(payload & 0x7F);
  return tag;
}

Bytes xingFrame(uint32_t count) {
  Bytes f(kMpeg1Length, 0);
  std::copy(kMpeg1.begin(), kMpeg1.end(), f.begin());
  const size_t tag = 4 + 32;  // after the stereo side information
  const char* info = "Info";
  for (int i = 0; i < 4; ++i) f[tag + i] = static_cast<unsigned char>(info[i]);
  f[tag + 7] = 1;  // the frame count is there
  for (int i = 0; i < 4; ++i) f[tag + 8 + i] = static_cast<unsigned char>(count >> (24 - 8 * i));
  return f;
}

Bytes wav(uint32_t bytesPerSecond, uint32_t dataBytes) {
  auto le32 = [](Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  Bytes b{'R', 'I', 'F', 'F'};
  le32(b, 36 + dataBytes);
  append(b, {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  le32(b, 16);
  append(b, {1, 0, 1, 0});  // PCM, mono
  le32(b, bytesPerSecond / 2);
  le32(b, bytesPerSecond);
  append(b, {2, 0, 16, 0});
  append(b, {'d', 'a', 't', 'a'});
  le32(b, dataBytes);
  b.resize(b.size() + dataBytes, 0);
  return b;
}

TEST(ClipLength, ReadsHowLongEachKindOfFilePlays) {
  struct Case {
    const char* what;
    Bytes data;
    double seconds;
  };
  Bytes tagged = id3Tag(300);
  append(tagged, frames(50, kMpeg1, kMpeg1Length));
  Bytes counted = xingFrame(200);
  append(counted, frames(10, kMpeg1, kMpeg1Length));  // the count says more than is here: it wins
  Bytes uncounted = xingFrame(0);
  uncounted[4 + 32 + 7] = 0;  // an Info frame without the count: the frames are counted
  append(uncounted, frames(20, kMpeg1, kMpeg1Length));
  const Case cases[] = {
      {"MPEG-1 frames", frames(100, kMpeg1, kMpeg1Length), 100 * 1152 / 44100.0},
      {"MPEG-2 mono frames, as the voices are", frames(40, kMpeg2, kMpeg2Length), 40 * 576 / 22050.0},
      {"frames behind an ID3 tag", tagged, 50 * 1152 / 44100.0},
      {"a Xing count", counted, 200 * 1152 / 44100.0},
      {"an Info frame without a count", uncounted, 20 * 1152 / 44100.0},
      {"WAV", wav(32000, 48000), 1.5},
  };
  for (const auto& c : cases) {
    TempFile f(c.data);
    auto seconds = eng::clipSeconds(f.path);
    ASSERT_TRUE(seconds) << c.what;
    EXPECT_NEAR(*seconds, c.seconds, 1e-6) << c.what;
  }
}

TEST(ClipLength, WhatIsNotASoundHasNoLength) {
  const Bytes notSounds[] = {{}, {'h', 'e', 'l', 'l', 'o'}, Bytes(4000, 0xFF), id3Tag(2000)};
  for (const auto& data : notSounds) {
    TempFile f(data);
    EXPECT_FALSE(eng::clipSeconds(f.path)) << data.size() << " bytes";
  }
  EXPECT_FALSE(eng::clipSeconds("/nonexistent/clip.mp3"));
}

}  // namespace
