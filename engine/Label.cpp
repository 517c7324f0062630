/*
 * Keeps a label's content size and font file in step with its text, family, size and boldness.
 * Each setter returns early when nothing changes; otherwise it stores the value and calls
 * remeasure().
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/text/TextMetrics.h"

namespace eng {

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                                   bool bold) {
  return std::make_shared<Label>(text, fontName, size, bold);
}

Label::Label(std::string text, std::string fontName, float size, bool bold)
    : Node(NodeKind::Label),
      text_(std::move(text)), font_(std::move(fontName)), size_(std::isfinite(size) ? size : 0), bold_(bold) {
  setAnchorPoint({0.5f, 0.5f});
  remeasure(true);
}

void Label::setString(const std::string& text) {
  if (text == text_) return;  // the loading screen sets the same text most frames
  text_ = text;
  remeasure(false);
}

void Label::setSystemFontName(const std::string& fontName) {
  if (fontName == font_) return;
  font_ = fontName;
  remeasure(true);
}

void Label::setSystemFontSize(float size) {
  // NaN never equals itself, so without this the check below would fail and every call would
  // measure again.
  if (!std::isfinite(size)) size = 0;
  if (size == size_) return;
  size_ = size;
  remeasure(false);
}

void Label::setBold(bool on) {
  if (on == bold_) return;
  bold_ = on;
  remeasure(true);
}

void Label::remeasure(bool fontChanged) {
  // The file depends on family and boldness alone, so changes of text or size skip the lookup.
  if (fontChanged) resolved_ = FontLibrary::shared().resolve(font_, bold_);
  TextSize s = measureText(font_, size_, bold_, text_);
  setContentSize({s.width, s.height});
}

}  // namespace eng
