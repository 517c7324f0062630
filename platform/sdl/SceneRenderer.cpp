#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/text/TextMetrics.h"
#include "engine/Viewport.h"
#include "platform/sdl/MarginBackdrop.h"
#include "platform/sdl/TransitionDrawer.h"
#include "platform/sdl/TriangleGeometry.h"

namespace eng::sdl {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_BlendMode particleBlend(const ParticleConfig& c) {
  // GL_ONE as destination factor is additive light (fire, sparkles).
  return c.blendDestination == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out); }

// Drawing a long list of children waits mostly for each child's memory: the node's first three
// cache lines (its visibility, then its transform, size and children, then a sprite's picture;
// see Node.h). Asked for a few children ahead, those loads are in flight while the children
// between are drawn. A short list stays in the core's cache, where this only adds work.
constexpr size_t kPrefetchAhead = 8, kPrefetchFrom = 64;
void prefetchForDrawing(const Node* n) {
  const char* bytes = reinterpret_cast<const char*>(n);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + 64);
  __builtin_prefetch(bytes + 128);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer, fonts_), transitions_(std::make_unique<TransitionDrawer>(*this)) {
  updateOutputSize();
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::updateOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) w = 1, h = 1;
  outW_ = w;
  outH_ = h;
  auto& director = Director::instance();
  Size design = director.designSize();
  Viewport v = Viewport::fit({static_cast<float>(w), static_cast<float>(h)}, design, director.fitMode());
  sx_ = v.scaleX;
  sy_ = v.scaleY;
  ox_ = v.offsetX;
  oy_ = v.offsetY;
  designH_ = v.design.height;
  Rect r = v.viewRect();
  const int x0 = static_cast<int>(std::lround(r.minX())), y0 = static_cast<int>(std::lround(r.minY()));
  designPixels_ = {x0, y0, std::max(1, static_cast<int>(std::lround(r.maxX())) - x0),
                   std::max(1, static_cast<int>(std::lround(r.maxY())) - y0)};
  margins_ = designPixels_.x > 0 || designPixels_.y > 0 || designPixels_.w < w || designPixels_.h < h;
}

void SceneRenderer::drawDirector() {
  preloader_.beforeDraw(textures_);
  updateOutputSize();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  auto& director = Director::instance();
  TransitionState t = director.transitionState();
  if (t.kind != TransitionKind::None && t.incoming)
    transitions_->draw(t);
  else if (Scene* s = director.runningScene())
    drawTree(s);
  textures_.endFrame();
}

void SceneRenderer::drawTree(Node* root, const SDL_Rect* clip) {
  if (!root) return;
  clips_.clear();
  if (clip) clips_.push_back(*clip);
  SDL_RenderSetClipRect(renderer_, clip);
  if (margins_) {
    drawMargins(root);
    // The scene shows only inside the design rectangle: what lies beyond it is off screen.
    SDL_Rect inside = designPixels_;
    if (clip && !intersect(*clip, designPixels_, inside)) inside = {0, 0, 0, 0};
    clips_.clear();
    clips_.push_back(inside);
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
  if (clips_.empty() || (clips_.back().w > 0 && clips_.back().h > 0)) visit(root, Affine{});
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

namespace {
// The texels under the part [from, to) of a box [lo, hi) that `size` texels fill.
std::pair<int, int> texelsUnder(float from, float to, float lo, float hi, int size) {
  const int first = std::clamp(static_cast<int>(std::floor((from - lo) / (hi - lo) * size)), 0, size - 1);
  const int end = std::clamp(static_cast<int>(std::ceil((to - lo) / (hi - lo) * size)), first + 1, size);
  return {first, end - first};
}
}  // namespace

// The scene's backdrops in the margins, in draw order: the ground, then any veil over it. Inside
// the design rectangle the scene then draws over them.
void SceneRenderer::drawMargins(Node* root) {
  for (const Backdrop& backdrop : findBackdrops(root, Director::instance().designSize())) drawBackdrop(backdrop);
}

// A backdrop is drawn where it lies, and beyond it its outermost rows and columns are drawn out
// to the window's edges: the wall, the counter and the floor go on (a copy scaled up to cover
// showed a bigger second kitchen, with a seam at the design rectangle). The box is snapped to
// whole pixels and the window cut along its edges into three columns and three rows, so the
// pieces meet exactly: no column is left unpainted, none painted twice.
void SceneRenderer::drawBackdrop(const Backdrop& backdrop) {
  const float windowW = static_cast<float>(outW_), windowH = static_cast<float>(outH_);
  CachedTexture& tex = textures_.picture(backdrop.sprite->pictureName());
  if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;
  const Rect& b = backdrop.worldBox;
  const Vec2 topLeft = toPixels({b.minX(), b.maxY()}), bottomRight = toPixels({b.maxX(), b.minY()});
  const float x0 = std::round(topLeft.x), y0 = std::round(topLeft.y);
  const float x1 = std::round(bottomRight.x), y1 = std::round(bottomRight.y);
  if (!(x1 > x0 && y1 > y0)) return;
  const Color3B c = backdrop.sprite->color();
  tex.modulate(c.r, c.g, c.b, toByte(backdrop.opacity));
  const bool flipped = backdrop.sprite->isFlippedX();
  const SDL_RendererFlip flip = flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  // The cuts, reaching one pixel past the window on its outer sides (a renderer that rounds
  // a fractional edge inwards would leave the window's last column unpainted).
  const float xs[4] = {-1, std::clamp(x0, -1.0f, windowW + 1), std::clamp(x1, -1.0f, windowW + 1), windowW + 1};
  const float ys[4] = {-1, std::clamp(y0, -1.0f, windowH + 1), std::clamp(y1, -1.0f, windowH + 1), windowH + 1};
  const int lastX = tex.width - 1, lastY = tex.height - 1;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const SDL_FRect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (dst.w <= 0 || dst.h <= 0) continue;
      if (i == 1 && j == 1) {  // the picture itself, where it reaches beyond the design rectangle
        copy(tex, nullptr, {x0, y0, x1 - x0, y1 - y0}, 0, flip);
        continue;
      }
      // Beside the box its outermost texel column (row); along it the texels under that part.
      auto [tx, tw] = i == 0 ? std::pair{0, 1} : i == 2 ? std::pair{lastX, 1} : texelsUnder(xs[1], xs[2], x0, x1, tex.width);
      if (flipped) tx = tex.width - tx - tw;
      const auto [ty, th] = j == 0 ? std::pair{0, 1} : j == 2 ? std::pair{lastY, 1} : texelsUnder(ys[1], ys[2], y0, y1, tex.height);
      SDL_Rect source{tx, ty, tw, th};
      copy(tex, &source, dst, 0, flip);
    }
}

void SceneRenderer::visit(Node* node, const Affine& parentWorld) {
  if (!node->isVisible()) return;
  const Affine world = parentWorld * node->nodeToParentTransform();
  const auto& kids = node->children();
  if (kids.empty()) return drawSelf(node, world);  // most nodes are leaves

  // A clipping scroll view shows its content only inside its view rectangle.
  bool clipped = false;
  if (node->kind() == NodeKind::ScrollView) {
    if (auto* scroll = static_cast<ScrollView*>(node); scroll->isClippingEnabled()) {
      Rect r = scroll->worldViewRect();
      Vec2 a = toPixels({r.minX(), r.maxY()}), b = toPixels({r.maxX(), r.minY()});
      SDL_Rect px{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                  static_cast<int>(std::ceil(b.x) - std::floor(a.x)), static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
      SDL_Rect inside = px;
      if (!clips_.empty() && !intersect(clips_.back(), px, inside)) inside = {0, 0, 0, 0};
      if (inside.w <= 0 || inside.h <= 0) {
        drawSelf(node, world);  // nothing of the content shows
        return;
      }
      clips_.push_back(inside);
      SDL_RenderSetClipRect(renderer_, &clips_.back());
      clipped = true;
    }
  }

  const size_t count = kids.size();
  const bool prefetch = count >= kPrefetchFrom;
  auto visitChild = [&](size_t i) {
    if (prefetch && i + kPrefetchAhead < count) prefetchForDrawing(kids[i + kPrefetchAhead].get());
    visit(kids[i].get(), world);
  };
  if (prefetch)
    for (size_t k = 0; k < kPrefetchAhead && k < count; ++k) prefetchForDrawing(kids[k].get());
  size_t i = 0;
  for (; i < count && kids[i]->localZOrder() < 0; ++i) visitChild(i);
  drawSelf(node, world);
  for (; i < count; ++i) visitChild(i);

  if (clipped) {
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
  }
}

void SceneRenderer::drawSelf(Node* node, const Affine& world) {
  switch (node->kind()) {
    case NodeKind::Sprite:
    case NodeKind::Button: return drawSprite(static_cast<Sprite&>(*node), world);
    case NodeKind::Label: return drawLabel(static_cast<Label&>(*node), world);
    case NodeKind::ParticleSystem: return drawParticles(static_cast<ParticleSystem&>(*node), world);
    case NodeKind::ProgressTimer: return drawProgress(static_cast<ProgressTimer&>(*node), world);
    case NodeKind::Node:
    case NodeKind::Scene:
    case NodeKind::Layer:
    case NodeKind::ScrollView: return;  // nothing of their own to draw
  }
}

void SceneRenderer::drawSprite(const Sprite& sprite, const Affine& world) {
  if (!sprite.hasPicture() || sprite.opacity() == 0) return;
  CachedTexture& tex = textures_.picture(sprite.pictureName());
  if (!tex.texture) return;
  Size s = sprite.contentSize();
  Color3B c = sprite.color();
  drawQuad(tex, nullptr, {0, 0, s.width, s.height}, world, sprite.isFlippedX(), c.r, c.g, c.b, sprite.opacity());
}

void SceneRenderer::drawLabel(const Label& label, const Affine& world) {
  if (label.opacity() == 0 || label.string().empty()) return;
  int points = fontPointSize(label.systemFontSize());
  const ResolvedFont& font = label.resolvedFont();
  if (points <= 0 || font.path.empty()) return;
  TTF_Font* f = fonts_.font(font.path, font.faceIndex, points, 0, font.syntheticBold);
  if (!f) return;
  const float skip = static_cast<float>(TTF_FontLineSkip(f));
  const float top = label.contentSize().height;
  Color3B c = label.color();
  float y = top;
  for (std::string_view line : splitTextLines(label.string())) {
    if (!line.empty()) {
      CachedTexture& tex = textures_.text(font.path, font.faceIndex, points, font.syntheticBold, line);
      if (tex.texture) {
        Rect local{0, y - tex.height, static_cast<float>(tex.width), static_cast<float>(tex.height)};
        drawQuad(tex, nullptr, local, world, false, c.r, c.g, c.b, label.opacity());
      }
    }
    y -= skip;
  }
}

void SceneRenderer::drawParticles(const ParticleSystem& emitter, const Affine& world) {
  const auto& particles = emitter.particles();
  if (particles.empty() || emitter.opacity() == 0) return;
  CachedTexture& tex = textures_.picture(emitter.texture());
  if (!tex.texture) return;
  tex.setBlend(particleBlend(emitter.config()));
  const bool free = emitter.particlesInWorldSpace();
  const float worldScale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
  const Color3B tint = emitter.color();
  const float opacity = emitter.opacity() / 255.0f;
  for (const Particle& p : particles) {
    Vec2 at = toPixels(free ? emitter.particleWorldPosition(p) : world.apply(p.position));
    float size = p.size * worldScale;
    float w = size * sx_, h = size * sy_;
    if (!(w > 0.01f && h > 0.01f)) continue;
    tex.modulate(toByte(p.color.r * tint.r / 255.0f), toByte(p.color.g * tint.g / 255.0f),
                 toByte(p.color.b * tint.b / 255.0f), toByte(p.color.a * opacity));
    if (tex.a == 0) continue;
    copy(tex, nullptr, {at.x - w / 2, at.y - h / 2, w, h}, p.rotation, SDL_FLIP_NONE);
  }
  tex.setBlend(SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawProgress(const ProgressTimer& bar, const Affine& world) {
  if (bar.opacity() == 0 || bar.percentage() <= 0 || bar.picture().empty()) return;
  CachedTexture& tex = textures_.picture(bar.picture());
  if (!tex.texture) return;
  const Size s = bar.contentSize();
  if (s.width <= 0 || s.height <= 0) return;
  const Color3B c = bar.color();
  if (bar.type() == ProgressTimer::Type::Bar) {
    Rect r = bar.visibleRect();
    if (r.size.width <= 0 || r.size.height <= 0) return;
    // The same part of the picture: texture rows run from the top.
    float kx = tex.width / s.width, ky = tex.height / s.height;
    SDL_Rect src{static_cast<int>(std::lround(r.minX() * kx)), static_cast<int>(std::lround((s.height - r.maxY()) * ky)),
                 std::max(1, static_cast<int>(std::lround(r.size.width * kx))),
                 std::max(1, static_cast<int>(std::lround(r.size.height * ky)))};
    return drawQuad(tex, &src, r, world, false, c.r, c.g, c.b, bar.opacity());
  }

  // Radial: a fan from the midpoint, clockwise from twelve o'clock (counter-clockwise reversed),
  // each ray ending on the picture's edge.
  if (bar.percentage() >= 100) return drawQuad(tex, nullptr, {0, 0, s.width, s.height}, world, false, c.r, c.g, c.b, bar.opacity());
  const Vec2 mid{bar.midpoint().x * s.width, bar.midpoint().y * s.height};
  auto edgePoint = [&](float radians) {
    float dx = std::sin(radians), dy = std::cos(radians);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (s.width - mid.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -mid.x / dx);
    if (dy > 1e-6f) t = std::min(t, (s.height - mid.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -mid.y / dy);
    return Vec2{mid.x + dx * t, mid.y + dy * t};
  };
  const float sweep = static_cast<float>(2 * std::numbers::pi) * bar.percentage() / 100;
  const float dir = bar.isReverseDirection() ? -1.0f : 1.0f;
  const int steps = std::max(2, static_cast<int>(std::ceil(bar.percentage() * 2)));
  SDL_Color col{c.r, c.g, c.b, bar.opacity()};
  auto vertex = [&](Vec2 local) {
    Vec2 p = toPixels(world.apply(local));
    return SDL_Vertex{{p.x, p.y}, col, {local.x / s.width, 1 - local.y / s.height}};
  };
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<size_t>(steps) * 3);
  Vec2 prev = edgePoint(0);
  for (int i = 1; i <= steps; ++i) {
    Vec2 next = edgePoint(dir * sweep * static_cast<float>(i) / static_cast<float>(steps));
    v.push_back(vertex(mid));
    v.push_back(vertex(prev));
    v.push_back(vertex(next));
    prev = next;
  }
  tex.modulateVertices(bar.opacity());
  renderTriangles(renderer_, tex.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SceneRenderer::drawQuad(CachedTexture& tex, const SDL_Rect* source, const Rect& local, const Affine& world,
                             bool mirror, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  if (world.b == 0 && world.c == 0) {
    // Not turned: the common case needs no square roots or angles.
    float x0 = ox_ + (world.a * local.minX() + world.tx) * sx_, x1 = ox_ + (world.a * local.maxX() + world.tx) * sx_;
    float y0 = oy_ + (designH_ - (world.d * local.maxY() + world.ty)) * sy_;
    float y1 = oy_ + (designH_ - (world.d * local.minY() + world.ty)) * sy_;
    int flip = SDL_FLIP_NONE;
    if ((x1 < x0) != mirror) flip |= SDL_FLIP_HORIZONTAL;
    if (y1 < y0) flip |= SDL_FLIP_VERTICAL;
    const SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    if (!(dst.w > 1e-3f && dst.h > 1e-3f)) return;  // scaled to nothing (or not a number)
    tex.modulate(r, g, b, a);
    return copy(tex, source, dst, 0, static_cast<SDL_RendererFlip>(flip));
  }
  // The local rectangle's corners in output pixels: p0 lower-left, p1 lower-right, p3 upper-left.
  Vec2 p0 = toPixels(world.apply({local.minX(), local.minY()}));
  Vec2 p1 = toPixels(world.apply({local.maxX(), local.minY()}));
  Vec2 p3 = toPixels(world.apply({local.minX(), local.maxY()}));
  if (mirror) {
    // Mirrored in its own space: the picture's left edge goes where its right edge was.
    Vec2 right = p1;
    p1 = p0;
    p0 = right;
    p3 = right + (p3 - p1);
  }
  const Vec2 across = p1 - p0;  // the picture's x axis, in pixels
  const Vec2 down = p0 - p3;    // the picture's rows, top to bottom
  const float w = across.length(), h = down.length();
  if (!(w > 1e-3f && h > 1e-3f)) return;  // scaled to nothing (or not a number)
  tex.modulate(r, g, b, a);

  const float cross = across.x * down.y - across.y * down.x;
  const float dot = across.x * down.x + across.y * down.y;
  if (std::fabs(dot) > 1e-3f * w * h) {
    // Skewed: two triangles carry the exact transform.
    SDL_Color col{r, g, b, a};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (source) {
      u0 = static_cast<float>(source->x) / tex.width, u1 = static_cast<float>(source->x + source->w) / tex.width;
      v0 = static_cast<float>(source->y) / tex.height, v1 = static_cast<float>(source->y + source->h) / tex.height;
    }
    Vec2 p2 = p1 + (p3 - p0);
    SDL_Vertex v[4] = {{{p3.x, p3.y}, col, {u0, v0}}, {{p2.x, p2.y}, col, {u1, v0}},
                       {{p0.x, p0.y}, col, {u0, v1}}, {{p1.x, p1.y}, col, {u1, v1}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    tex.modulateVertices(a);
    renderTriangles(renderer_, tex.texture, v, 4, idx, 6);
    return;
  }
  const Vec2 centre = p0 + (across + (p3 - p0)) * 0.5f;
  const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  // A reflected frame is drawn as the mirrored picture turned the other way round.
  SDL_RendererFlip flip = cross >= 0 ? SDL_FLIP_NONE : SDL_FLIP_HORIZONTAL;
  double angle = cross >= 0 ? std::atan2(across.y, across.x) : std::atan2(-across.y, -across.x);
  angle *= kDegreesPerRadian;
  if (std::fabs(angle) < 1e-4) angle = 0;
  copy(tex, source, dst, angle, flip);
}

void SceneRenderer::copy(CachedTexture& tex, const SDL_Rect* source, const SDL_FRect& dst, double angle,
                         SDL_RendererFlip flip) {
  if (trace_)
    trace_->push_back({tex.texture, source ? *source : SDL_Rect{0, 0, 0, 0}, dst, angle, flip, tex.r, tex.g, tex.b, tex.a,
                       tex.blend});
  if (angle == 0 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, tex.texture, source, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex.texture, source, &dst, angle, nullptr, flip);
}

}  // namespace eng::sdl
