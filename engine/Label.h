#pragma once
// A line (or lines, split at '\n') of text in a system font: font family name, size, bold,
// colour (the node's colour, white by default). Anchor (0.5, 0.5).
//
// The content size follows the text: measured with eng::measureText, the same figure the desktop
// backend gets for the same font file. A family that is not installed falls back to the
// engine's font (reported once by the font library); resolvedFont() says which file is used.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/text/FontLibrary.h"

namespace eng {

class Label : public Node {
 public:
  static std::shared_ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName,
                                                     float size, bool bold = false);
  Label(std::string text, std::string fontName, float size, bool bold);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setSystemFontName(const std::string& fontName);
  const std::string& systemFontName() const { return font_; }
  // Sizes below half a point (or not a number) draw nothing and measure 0.
  void setSystemFontSize(float size);
  float systemFontSize() const { return size_; }
  void enableBold() { setBold(true); }
  void setBold(bool on);
  bool isBold() const { return bold_; }

  // The font file the renderer opens for this label's family and boldness.
  const ResolvedFont& resolvedFont() const { return resolved_; }

 private:
  void remeasure(bool fontChanged);

  std::string text_;
  std::string font_;
  float size_ = 0;
  bool bold_ = false;
  ResolvedFont resolved_;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace eng
