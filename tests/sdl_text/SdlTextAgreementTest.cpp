// The engine's text sizes against SDL2_ttf's own, for the fonts the game installs: the desktop
// backend draws labels with SDL2_ttf, the headless backend sizes them with the engine, and a
// label must come out the same size in both.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace {

struct FontCase {
  const char* family;
  bool bold;
};

// The engine's font, the last-resort font in both weights, and a face the renderer emboldens.
const FontCase kFonts[] = {
    {"Quicksand", true}, {"DejaVu Sans", false}, {"DejaVu Sans", true}, {"Quicksand Medium", true}};

const int kSizes[] = {12, 20, 24, 40, 50, 73, 100};

const char* const kTexts[] = {
    "0%", "5%", "50%", "100%", "$10", "$125", "", " ", "  ", "a ", " a", "AV", "To", "Tea", "Wave",
    "VAT", "LT", "Yo", "jjj", "f", "fi", "office", "Hello World", "Pizza!", "Cooking time",
    "\xc3\x85\xc3\x89",               // precomposed accents
    "na\xc3\xafve caf\xc3\xa9",       // "naive cafe" with accents
    "\xe2\x82\xac" "5",               // euro sign
    "\xff\xfe", "x\xc3(", "ab\xe2\x82", "\x80", "\xed\xa0\x80",  // bad bytes, a lone surrogate
    "\xf0\x9f\x8d\x95 ok",            // a character the fonts lack
    "a\xe2\x80\x8b" "b",              // zero-width space
    "cafe\xcc\x81 A\xcc\x8a",          // combining accents, placed by mark positioning
    "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85",  // Arabic: joined, contextual forms and a ligature
    "\xef\xac\x81 ffl 1/2",            // a ready-made ligature character, a fraction
};

struct TtfFont {
  TTF_Font* font = nullptr;
  TtfFont(const eng::ResolvedFont& r, int size, bool bold) {
    font = TTF_OpenFontIndex(r.path.c_str(), size, r.faceIndex);
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  ~TtfFont() {
    if (font) TTF_CloseFont(font);
  }
};

class SdlTextAgreement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(SdlTextAgreement, SingleLinesMatchSizeUtf8WithinOneUnit) {
  auto& lib = eng::FontLibrary::shared();
  int compared = 0;
  for (const auto& fc : kFonts) {
    eng::ResolvedFont r = lib.resolve(fc.family, fc.bold);
    ASSERT_FALSE(r.fallback) << fc.family << " is installed by scripts/deps.sh";
    for (int size : kSizes) {
      TtfFont ttf(r, size, fc.bold);
      ASSERT_NE(ttf.font, nullptr) << TTF_GetError();
      for (const char* text : kTexts) {
        SCOPED_TRACE(testing::Message() << fc.family << (fc.bold ? " bold " : " ") << size << " [" << text << "]");
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(ttf.font, text, &w, &h), 0);
        eng::TextSize ours = lib.measure(fc.family, static_cast<float>(size), fc.bold, text);
        EXPECT_EQ(ours.width, w);  // the same shaper on the same face: exact
        EXPECT_EQ(ours.height, TTF_FontHeight(ttf.font));
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 0);
}

TEST_F(SdlTextAgreement, MultiLineTextMatchesTheWrappedRenderer) {
  const char* const texts[] = {"a\nbb", "\nb", "a\n\nb", "Well done!\n100%", "1\n2\n3\n4"};
  auto& lib = eng::FontLibrary::shared();
  const SDL_Color white{255, 255, 255, 255};
  for (const auto& fc : kFonts) {
    eng::ResolvedFont r = lib.resolve(fc.family, fc.bold);
    for (int size : {20, 50}) {
      TtfFont ttf(r, size, fc.bold);
      ASSERT_NE(ttf.font, nullptr);
      for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << fc.family << " " << size << " [" << text << "]");
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(ttf.font, text, white, 0);
        ASSERT_NE(s, nullptr) << TTF_GetError();
        eng::TextSize ours = lib.measure(fc.family, static_cast<float>(size), fc.bold, text);
        EXPECT_NEAR(ours.width, s->w, 1.0);
        EXPECT_EQ(ours.height, s->h);
        SDL_FreeSurface(s);
      }
    }
  }
}

}  // namespace
