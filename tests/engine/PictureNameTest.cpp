// Interned picture names: the renderer finds a sprite's texture by the name's number, so equal
// names must share one number and different names never do, whichever thread named them first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/PictureName.h"
#include "engine/Sprite.h"

namespace {

using eng::PictureName;

// Checks that a picture name maps to a stable number, first for names built directly, then through
// a sprite that swaps its picture, and last with several threads naming the same pictures at once.
// The table of names is shared by the whole process, so the tests use names of their own and
// compare numbers with each other instead of expecting fixed values.
TEST(PictureName, EqualNamesShareOneNumberAndDifferentNamesDoNot) {
  const PictureName a("picture-name-test-a.png"), again(std::string("picture-name-test-a.png"));
  const PictureName b("picture-name-test-b.png");
  EXPECT_EQ(a, again);
  EXPECT_EQ(a.id(), again.id());
  EXPECT_NE(a.id(), b.id());
  EXPECT_EQ(a.str(), "picture-name-test-a.png");
  EXPECT_LE(b.id(), PictureName::count());

  // The empty name is the one with a fixed number, 0, and a default-built name equals it.
  const PictureName none(""), unset;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none, unset);
  EXPECT_EQ(none.id(), 0u);
  EXPECT_EQ(none.str(), "");
}

TEST(PictureName, ASpriteThatChangesItsPictureChangesItsName) {
  auto s = eng::Sprite::create();
  EXPECT_FALSE(s->hasPicture());
  s->setPicture("picture-name-test-first.png");
  const PictureName first = s->pictureName();
  s->setPicture("picture-name-test-second.png");
  EXPECT_NE(s->pictureName(), first);
  EXPECT_EQ(s->picture(), "picture-name-test-second.png");
  s->setPicture("");
  EXPECT_FALSE(s->hasPicture());
}

TEST(PictureName, NamesMadeOnSeveralThreadsAtOnceAgree) {
  constexpr int kThreads = 4, kNames = 200;
  // Sized before the threads start, so each thread appends only to its own inner list and no lock
  // is needed.
  std::vector<std::vector<uint32_t>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&ids, t] {
      for (int i = 0; i < kNames; ++i)
        ids[static_cast<size_t>(t)].push_back(PictureName("picture-name-threads-" + std::to_string(i) + ".png").id());
    });
  for (auto& t : threads) t.join();
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(ids[static_cast<size_t>(t)], ids[0]);
  // Sorting puts equal numbers side by side, which std::unique needs. It must come after the
  // comparison above, which relies on the order of creation.
  std::sort(ids[0].begin(), ids[0].end());
  EXPECT_EQ(std::unique(ids[0].begin(), ids[0].end()), ids[0].end()) << "every name its own number";
}

}  // namespace
