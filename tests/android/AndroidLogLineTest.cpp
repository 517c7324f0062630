// The game's log reaches the Android log under each line's own tag: the native entry's line
// under "main" at debug priority, errors at error priority, anything else under the app's tag.
#include <gtest/gtest.h>

#include "platform/android/AndroidLogLine.h"

namespace {

TEST(AndroidLog, EachLineKeepsItsTagAndErrorsTheirPriority) {
  const struct {
    const char* line;
    bool error;
    const char* tag;
    const char* text;
  } cases[] = {
      {"[main] native library initialised: creating the application", false, "main",
       "native library initialised: creating the application"},
      {"[error] cannot read the asset b.png", true, "error", "cannot read the asset b.png"},
      {"[Scene_TAG] Scene_TAG 0.900000", false, "Scene_TAG", "Scene_TAG 0.900000"},
      {"[ads] ", false, "ads", ""},
      {"plain text from a library", false, "cooking", "plain text from a library"},
      {"[] no tag", false, "cooking", "[] no tag"},
      {"[unclosed tag", false, "cooking", "[unclosed tag"},
      {"", false, "cooking", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto out = eng::android::androidLogLine(c.line, "cooking");
    EXPECT_EQ(out.error, c.error);
    EXPECT_EQ(out.tag, c.tag);
    EXPECT_EQ(out.text, c.text);
  }
}

}  // namespace
