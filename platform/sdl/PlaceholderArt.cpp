#include "platform/sdl/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace eng::sdl {
namespace {

struct Rgb {
  float r, g, b;
};

Rgb toRgb(Color3B c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb scaled(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
float luminance(Rgb c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
constexpr Rgb kWhite{1, 1, 1};

// One channel, rounded half up like std::lround: exact in double, with no library call.
Uint32 byte(float v) { return static_cast<Uint32>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255) + 0.5); }

// An ARGB8888 pixel (the format of every surface made here).
Uint32 pack(Rgb c, float alpha) { return byte(alpha) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b); }

enum class Shape { Rounded, Ellipse, Gradient, Translucent, Star };

Shape shapeOf(const std::string& name) {
  if (name == "ellipse") return Shape::Ellipse;
  if (name == "gradient") return Shape::Gradient;
  if (name == "translucent") return Shape::Translucent;
  if (name == "star") return Shape::Star;
  return Shape::Rounded;
}

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distances in pixels, negative inside.
float roundedBox(float px, float py, float hw, float hh, float r) {
  float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
  if (qx <= 0 && qy <= 0) return std::max(qx, qy) - r;  // the same value, without the root
  return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float ellipse(float px, float py, float a, float b) {
  float k0 = length(px / a, py / b);
  float k1 = length(px / (a * a), py / (b * b));
  return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(a, b);
}

struct Pt {
  float x, y;
};

float polygon(float px, float py, const std::vector<Pt>& v) {
  float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    float wx = px - v[i].x, wy = py - v[i].y;
    float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    if ((v[i].y > py) != (v[j].y > py) && px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

// A chubby five-pointed star, point up, filling the smaller side of the box.
std::vector<Pt> starPoints(float cx, float cy, float outer) {
  std::vector<Pt> v;
  const float inner = outer * 0.5f;
  for (int i = 0; i < 10; ++i) {
    constexpr float kPi = std::numbers::pi_v<float>;
    float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    float r = (i % 2 == 0) ? outer : inner;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return v;
}

// The picture cut into square blocks, each wholly outside the star, wholly body colour, or
// near the edge. A distance changes by at most as much as the point moves, so a block whose
// centre is further from the edge than its corners are from the centre has one look; it is
// exactly the look every one of its pixels would get.
class StarBlocks {
 public:
  enum class Kind : Uint8 { Outside, Inside, Edge };
  StarBlocks() = default;
  StarBlocks(const std::vector<Pt>& star, int w, int h, float rimWidth) : columns_((w + kSide - 1) / kSide) {
    const int rows = (h + kSide - 1) / kSide;
    kinds_.resize(static_cast<size_t>(columns_ * rows));
    const float reach = kSide * std::numbers::sqrt2_v<float> / 2;  // centre to corner
    for (int by = 0; by < rows; ++by)
      for (int bx = 0; bx < columns_; ++bx) {
        float d = polygon((bx + 0.5f) * kSide, (by + 0.5f) * kSide, star);
        Kind kind = Kind::Edge;
        if (d - reach > 0.5f) kind = Kind::Outside;                 // no coverage anywhere
        if (d + reach < -0.5f - rimWidth) kind = Kind::Inside;  // full coverage, no rim
        kinds_[static_cast<size_t>(by * columns_ + bx)] = kind;
      }
  }
  Kind at(int x, int y) const { return kinds_[static_cast<size_t>((y / kSide) * columns_ + x / kSide)]; }

 private:
  static constexpr int kSide = 8;
  int columns_ = 0;
  std::vector<Kind> kinds_;
};

// Where a label may go inside a shape, as fractions of the picture's width and height.
struct LabelBox {
  float width, height, centreY;
};

LabelBox labelBoxFor(const std::string& shape, float width, float height) {
  // A large shape is usually a stand, a shelf or a table that other pictures sit on: its name
  // goes small along its bottom edge, like a sign, so the things on it stay readable.
  if (width * height > 250000 && shape != "gradient" && shape != "translucent") return {0.5f, std::min(0.1f, 56 / height), 0.9f};
  if (shape == "ellipse") return {0.72f, 0.42f, 0.5f};
  if (shape == "star") return {0.42f, 0.22f, 0.55f};
  if (shape == "gradient" || shape == "translucent") return {0.6f, 0.12f, 0.1f};
  return {0.84f, 0.5f, 0.5f};
}

// The label as one line, or split at the space that balances two lines best.
std::vector<std::string> labelLayouts(const std::string& label, bool twoLines) {
  if (!twoLines) return {label};
  size_t best = std::string::npos;
  size_t bestDiff = label.size();
  for (size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1)) {
    size_t left = i, right = label.size() - i - 1;
    size_t diff = left > right ? left - right : right - left;
    if (diff < bestDiff) best = i, bestDiff = diff;
  }
  if (best == std::string::npos) return {};
  return {label.substr(0, best), label.substr(best + 1)};
}

void drawLabel(SDL_Surface* target, const PictureInfo& info, Rgb base, float scale, FontCache& fonts) {
  const std::string& label = info.placeholder.label;
  if (label.empty()) return;
  LabelBox box = labelBoxFor(info.placeholder.shape, static_cast<float>(target->w), static_cast<float>(target->h));
  const float availW = target->w * box.width, availH = target->h * box.height;
  constexpr int kProbe = 100;
  int bestSize = 0;
  std::vector<std::string> bestLines;
  for (bool two : {false, true}) {
    auto lines = labelLayouts(label, two);
    if (lines.empty()) continue;
    int widest = 0, lineH = 0;
    for (auto& l : lines) {
      SDL_Point p = engineTextSize(fonts, l, kProbe);
      widest = std::max(widest, p.x);
      lineH = std::max(lineH, p.y);
    }
    if (widest <= 0 || lineH <= 0) continue;
    float byW = kProbe * availW / widest;
    float byH = kProbe * availH / (lineH * static_cast<float>(lines.size()));
    int size = static_cast<int>(std::min({byW, byH, 96.0f * scale}));
    if (size > bestSize + 2) bestSize = size, bestLines = lines;  // two lines only when clearly bigger
  }
  if (bestSize < 6 || bestLines.empty()) return;

  // White letters with a dark rim read on strong colours; pale shapes get dark letters.
  bool pale = luminance(base) > 0.78f;
  Rgb ink = pale ? Rgb{0.2f, 0.2f, 0.22f} : kWhite;
  Rgb rim = pale ? kWhite : scaled(base, 0.4f);
  auto color = [](Rgb c) {
    return SDL_Color{static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255), 255};
  };
  int outline = std::max(1, bestSize / 14);
  std::vector<SDL_Surface*> rendered;
  int totalH = 0;
  for (auto& l : bestLines) {
    SDL_Surface* s = renderOutlinedText(fonts, l, bestSize, color(ink), color(rim), outline);
    if (!s) continue;
    rendered.push_back(s);
    totalH += s->h;
  }
  int y = static_cast<int>(target->h * box.centreY - totalH / 2.0f);
  if (box.centreY < 0.2f) y = static_cast<int>(target->h * box.centreY);
  for (SDL_Surface* s : rendered) {
    SDL_Rect at{(target->w - s->w) / 2, y, s->w, s->h};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, nullptr, target, &at);
    y += s->h;
    SDL_FreeSurface(s);
  }
}

}  // namespace

bool isInvisiblePlaceholder(const PictureInfo& info) {
  return info.placeholder.shape == "invisible" || info.size.width < 0.5f || info.size.height < 0.5f;
}

SDL_Surface* drawPlaceholder(const PictureInfo& info, FontCache& fonts) {
  if (isInvisiblePlaceholder(info)) return nullptr;
  const float longest = std::max(info.size.width, info.size.height);
  const float scale = longest > kMaxPlaceholderSide ? kMaxPlaceholderSide / longest : 1.0f;
  const int w = std::max(1, static_cast<int>(std::lround(info.size.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(info.size.height * scale)));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;

  const Shape shape = shapeOf(info.placeholder.shape);
  const Rgb base = toRgb(info.placeholder.color);
  const Rgb top = mix(base, kWhite, 0.3f);
  const Rgb rim = scaled(base, 0.58f);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float cx = fw / 2, cy = fh / 2;
  const float small = std::min(fw, fh);
  // A rim a child sees at any size, but never more than a fifth of a small picture.
  const float rimWidth = std::clamp(small * 0.045f, std::min(1.5f, small * 0.2f), 7.0f);
  const float cornerRadius = std::min(small * 0.22f, 48.0f);
  const std::vector<Pt> star = shape == Shape::Star ? starPoints(cx, cy + small * 0.04f, small / 2 - 1) : std::vector<Pt>{};
  const Uint32 clear = pack(base, 0);
  // The star's distance is the costly one: it is taken once per block of pixels, and only the
  // blocks near its edge are worked out pixel by pixel (see StarBlocks).
  const StarBlocks blocks = shape == Shape::Star ? StarBlocks(star, w, h, rimWidth) : StarBlocks();

  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    const float py = y + 0.5f;
    const float down = h > 1 ? py / fh : 0.5f;
    if (shape == Shape::Gradient) {
      // Calm sky-to-colour fade, eased so the middle stays quiet: one colour per row.
      float t = down * down * (3 - 2 * down);
      std::fill(row, row + w, pack(mix(mix(base, kWhite, 0.45f), base, t), 1));
      continue;
    }
    if (shape == Shape::Translucent) {
      std::fill(row, row + w, pack(base, 0.42f));
      continue;
    }
    const Rgb body = mix(top, base, down);
    const Uint32 solid = pack(mix(rim, body, 1), 1);
    for (int x = 0; x < w; ++x) {
      const float px = x + 0.5f;
      float d;
      if (shape == Shape::Ellipse) {
        d = ellipse(px - cx, py - cy, cx - 1, cy - 1);
      } else if (shape == Shape::Star) {
        const StarBlocks::Kind kind = blocks.at(x, y);
        if (kind != StarBlocks::Kind::Edge) {
          row[x] = kind == StarBlocks::Kind::Outside ? clear : solid;
          continue;
        }
        d = polygon(px, py, star);
      } else {
        d = roundedBox(px - cx, py - cy, cx - 1, cy - 1, cornerRadius);
      }
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) {
        row[x] = clear;
        continue;
      }
      float fill = std::clamp(0.5f - (d + rimWidth), 0.0f, 1.0f);
      row[x] = fill >= 1 && coverage >= 1 ? solid : pack(mix(rim, body, fill), coverage);
    }
  }
  SDL_UnlockSurface(s);
  drawLabel(s, info, base, scale, fonts);
  return s;
}

}  // namespace eng::sdl
