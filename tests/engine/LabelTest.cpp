// System-font labels: the loading screen's percentage label, sizes that follow the text, and
// a font that is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "tests/engine/WidgetFixture.h"

using namespace eng;
using widget_test::Stage;

namespace {
constexpr const char* kGameFont = "Arial Rounded MT Bold";

std::string percentText(float percent) {
  char text[32];
  // Rounds to a whole number, so a bar at 36.98 reads 37%. The percent sign goes in as an argument
  // and needs no escaping in the format.
  std::snprintf(text, sizeof text, "%.0f%s", percent, "%");
  return text;
}
}  // namespace

TEST(Label, ShowsAProgressBarsPercentageEveryFrame) {
  Stage s;
  auto bar = ProgressTimer::create("bar.png");
  bar->setType(ProgressTimer::Type::Bar);
  s.scene->addChild(bar);
  auto label = Label::createWithSystemFont("0%", kGameFont, 50);
  label->enableBold();
  label->setColor({255, 255, 255});
  s.scene->addChild(label);
  bar->runAction(ProgressTo::create(5, 100));
  // Interval 0 runs the call in every frame. Timers come after actions, so the label shows the
  // percentage the bar reached in this same frame, not the one before.
  s.scene->schedule([&](float) { label->setString(percentText(bar->percentage())); }, "label", 0);

  EXPECT_EQ(label->string(), "0%");
  s.h.advance(1.85);  // 37 percent of 5 s
  EXPECT_EQ(label->string(), "37%");
  // 1.85 s and 3.15 s make up the full 5 s of the progress action.
  s.h.advance(3.15);
  EXPECT_EQ(label->string(), "100%");
  EXPECT_TRUE(label->isBold());
  EXPECT_EQ(label->color(), (Color3B{255, 255, 255}));
  EXPECT_EQ(label->anchorPoint(), Vec2(0.5f, 0.5f));
}

TEST(Label, ItsSizeFollowsTheText) {
  Stage s;
  auto label = Label::createWithSystemFont("0%", kGameFont, 50, true);
  Size narrow = label->contentSize();
  EXPECT_GT(narrow.width, 0);
  EXPECT_GT(narrow.height, 0);
  label->setString("100%");
  EXPECT_GT(label->contentSize().width, narrow.width);
  // The height belongs to the font and its size, not to the characters, so a longer single line
  // stays as high.
  EXPECT_EQ(label->contentSize().height, narrow.height);
  EXPECT_EQ(label->contentSize(), Size(measureText(kGameFont, 50, true, "100%").width,
                                       measureText(kGameFont, 50, true, "100%").height))
      << "the same figure the desktop backend measures";
  label->setSystemFontSize(100);
  EXPECT_GT(label->contentSize().height, narrow.height);
  label->setString("");
  EXPECT_EQ(label->contentSize().width, 0);
}

TEST(Label, AFontThatIsNotInstalledFallsBackAndIsReportedOnce) {
  Stage s;
  const std::string family = "No Such Family For The Label Test";
  // Errors may already be on the log from earlier, so the test counts what the two labels add.
  // Sharing one missing family, they may add one entry at most.
  size_t before = Log::errors().size();
  auto a = Label::createWithSystemFont("Hello", family, 30);
  auto b = Label::createWithSystemFont("Hello again", family, 30);
  EXPECT_TRUE(a->resolvedFont().fallback);
  EXPECT_EQ(a->resolvedFont().path, b->resolvedFont().path);
  EXPECT_GT(a->contentSize().width, 0) << "measured in the fallback font";
  EXPECT_LE(Log::errors().size() - before, 1u);
  EXPECT_EQ(a->systemFontName(), family) << "the label keeps the name it was given";
}

TEST(Label, SurvivesOddSizesAndText) {
  Stage s;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Not a number fails every ordering comparison, so a plain "size <= 0" test would let it
  // through. 0.2 is positive and still has to give an empty box.
  for (float size : {0.0f, -10.0f, nan, 0.2f}) {
    auto label = Label::createWithSystemFont("text", kGameFont, size);
    EXPECT_EQ(label->contentSize(), Size(0, 0)) << size;
  }
  // The bytes ff and fe cannot occur in valid UTF-8, yet the rest of the text must still be
  // measured. The line break has to make the label higher than one line.
  auto label = Label::createWithSystemFont(std::string("bad \xff\xfe utf-8\nand two lines"), kGameFont, 20);
  EXPECT_GT(label->contentSize().width, 0);
  EXPECT_GT(label->contentSize().height, measureText(kGameFont, 20, false, "x").height);
}
