// The options the game in a browser takes from its page's address: what a link can ask for,
// the default (no ads, so the video levels are open), and what is refused.
#include <gtest/gtest.h>

#include "app/PageOptions.h"

namespace {

// An empty text, a bare question mark and parameters the game does not know must all give the
// defaults: utm_source and the valueless x are passed over, not refused.
TEST(PageOptions, AnAddressWithoutOptionsPlaysWithoutAds) {
  for (const char* query : {"", "?", "?utm_source=school&x"}) {
    std::string error;
    auto o = app::parsePageOptions(query, error);
    ASSERT_TRUE(o) << query << ": " << error;
    EXPECT_FALSE(o->autoplay) << query;
    EXPECT_EQ(o->ads, eng::AdServiceKind::NoFill) << query;
    EXPECT_FALSE(o->seed) << query;
    EXPECT_FALSE(o->verbose) << query;
  }
}

TEST(PageOptions, ReadsWhatALinkAsksFor) {
  struct Case {
    const char* query;
    bool autoplay;
    // A single number fills both ends, so autoplay=3 expects 3 and 3. Without autoplay both are
    // expected to be 1.
    int first, last;
    eng::AdServiceKind ads;
    std::optional<uint32_t> seed;
    bool verbose;
  };
  // The question mark in front is optional, as the third row shows. 4294967295 is the largest seed
  // a uint32_t can hold.
  const Case cases[] = {
      {"?autoplay=1", true, 1, 1, eng::AdServiceKind::NoFill, {}, false},
      {"?autoplay=1-5&ads=script", true, 1, 5, eng::AdServiceKind::Script, {}, false},
      {"autoplay=3&seed=42&verbose=1", true, 3, 3, eng::AdServiceKind::NoFill, 42u, true},
      {"?ads=nofill&verbose=0", false, 1, 1, eng::AdServiceKind::NoFill, {}, false},
      {"?ads=none&seed=4294967295", false, 1, 1, eng::AdServiceKind::None, 4294967295u, false},
      {"?autoplay=2%2D4", true, 2, 4, eng::AdServiceKind::NoFill, {}, false},  // '-' written %2D
  };
  for (const auto& c : cases) {
    std::string error;
    auto o = app::parsePageOptions(c.query, error);
    ASSERT_TRUE(o) << c.query << ": " << error;
    EXPECT_EQ(o->autoplay, c.autoplay) << c.query;
    EXPECT_EQ(o->firstLevel, c.first) << c.query;
    EXPECT_EQ(o->lastLevel, c.last) << c.query;
    EXPECT_EQ(o->ads, c.ads) << c.query;
    EXPECT_EQ(o->seed, c.seed) << c.query;
    EXPECT_EQ(o->verbose, c.verbose) << c.query;
  }
}

TEST(PageOptions, RefusesValuesItCannotUseNamingTheParameter) {
  // 4294967296 is one past the largest uint32_t, 3-1 runs backwards, and 12abc only starts as a
  // number. An empty value is refused as well, unlike a parameter left out.
  const std::pair<const char*, const char*> cases[] = {
      {"?autoplay=6", "autoplay"},      {"?autoplay=", "autoplay"},   {"?autoplay=3-1", "autoplay"},
      {"?ads=host", "ads"},             {"?ads=banner", "ads"},       {"?ads=desktop", "ads"},       {"?seed=-1", "seed"},
      {"?seed=4294967296", "seed"},     {"?seed=12abc", "seed"},      {"?seed=", "seed"},
  };
  for (const auto& [query, name] : cases) {
    std::string error;
    EXPECT_FALSE(app::parsePageOptions(query, error)) << query;
    // rfind with position 0 can match only at the very start, so the message has to begin with the
    // parameter's name.
    EXPECT_EQ(error.rfind(name, 0), 0u) << query << ": " << error;
  }
}

// A percent sign counts only with two hex digits after it: %41 becomes A, while %zz and the
// cut-off %4 stay as written.
TEST(PageOptions, DecodesValuesAsAFormWritesThem) {
  EXPECT_EQ(app::decodeQueryValue("a+b%20c"), "a b c");
  EXPECT_EQ(app::decodeQueryValue("100%"), "100%");  // a lone % stays
  EXPECT_EQ(app::decodeQueryValue("%zz%4"), "%zz%4");
  EXPECT_EQ(app::decodeQueryValue("%41%62"), "Ab");
}

}  // namespace
