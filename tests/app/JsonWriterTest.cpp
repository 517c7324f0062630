// The dump's JSON must stay valid whatever a name or a label holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "app/JsonWriter.h"
#include "tests/app/DumpJson.h"

namespace {

TEST(JsonWriter, StringsWithQuotesControlsAndUtf8StayValid) {
  const std::string texts[] = {"plain", "say \"hi\"", "back\\slash", "line\nbreak", "tab\there", "bell\x07",
                               "\x1f", "caf\xc3\xa9", ""};
  for (const auto& t : texts) {
    app::JsonWriter j;
    j.beginObject();
    j.key(t).value(t);
    j.endObject();
    auto parsed = testing_support::parseJson(j.text());
    ASSERT_FALSE(parsed.is_discarded()) << j.text();
    EXPECT_EQ(parsed[t].get<std::string>(), t);
  }
}

TEST(JsonWriter, BrokenUtf8BecomesReplacementCharacters) {
  // A lone continuation byte, a cut-off sequence and an overlong slash: each bad byte is U+FFFD.
  EXPECT_EQ(app::JsonWriter::escape("a\x80z"), "\"a\xef\xbf\xbdz\"");
  EXPECT_EQ(app::JsonWriter::escape("\xe2\x82"), "\"\xef\xbf\xbd\xef\xbf\xbd\"");
  EXPECT_EQ(app::JsonWriter::escape("\xc0\xaf"), "\"\xef\xbf\xbd\xef\xbf\xbd\"");
  EXPECT_EQ(app::JsonWriter::escape("\xf0\x9f\x8d\x95"), "\"\xf0\x9f\x8d\x95\"");  // a whole emoji stays
}

TEST(JsonWriter, NumbersAreAlwaysJson) {
  EXPECT_EQ(app::JsonWriter::number(1172), "1172");
  EXPECT_EQ(app::JsonWriter::number(0.5), "0.5");
  EXPECT_EQ(app::JsonWriter::number(-0.0), "0");
  EXPECT_EQ(app::JsonWriter::number(0.1f), "0.1");
  EXPECT_EQ(app::JsonWriter::number(100000), "100000");
  EXPECT_EQ(app::JsonWriter::number(std::nan("")), "null");
  EXPECT_EQ(app::JsonWriter::number(INFINITY), "null");
  EXPECT_EQ(app::JsonWriter::number(-INFINITY), "null");
}

// A long game's clock, a position far out, the smallest steps: each number in the dump reads
// back as the very value the game holds (a float as that float).
TEST(JsonWriter, NumbersReadBackAsTheValueWritten) {
  for (double d : {1135.3166666666667, 266.21666666666664, 1.0 / 3.0, 1e-300, 123456789.123456789, -2.5e17}) {
    std::string text = app::JsonWriter::number(d);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
  }
  for (float f : {0.1f, 1135.317f, 1.0f / 3.0f, 700.125f, -0.3f, 3.4e38f}) {
    std::string text = app::JsonWriter::number(f);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
  }
  app::JsonWriter j;
  j.beginObject();
  j.key("time").value(1135.3166666666667);
  j.key("at").numbers({0.1f, 1.0f / 3.0f});
  j.endObject();
  auto parsed = testing_support::parseJson(j.text());
  ASSERT_FALSE(parsed.is_discarded()) << j.text();
  EXPECT_EQ(parsed["time"].get<double>(), 1135.3166666666667);
  EXPECT_EQ(parsed["at"][1].get<float>(), 1.0f / 3.0f);
}

TEST(JsonWriter, NestedContainersAndEmptyOnes) {
  app::JsonWriter j;
  j.beginObject();
  j.key("a").beginArray();
  j.value(1);
  j.beginObject();
  j.endObject();
  j.beginArray();
  j.endArray();
  j.null();
  j.value(true);
  j.endArray();
  j.key("p").numbers({1.5, -2});
  j.endObject();
  auto parsed = testing_support::parseJson(j.text());
  ASSERT_FALSE(parsed.is_discarded()) << j.text();
  EXPECT_EQ(parsed["a"].size(), 5u);
  EXPECT_EQ(parsed["p"][1].get<double>(), -2);
}

}  // namespace
