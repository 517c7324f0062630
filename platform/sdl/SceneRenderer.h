#pragma once
// Draws the scene graph onto any SDL_Renderer: the window's, or a software renderer on an
// SDL_Surface for headless screenshots. The design space is shown in the renderer's output as
// the director's fit mode says (Viewport.h), y up: kept in proportion and centred, with the
// scene's background scaled to cover the margins and the scene itself clipped to the design
// rectangle; or stretched on each axis.
//
// Every engine node is drawn: sprites (and buttons) with position, anchor, scale, rotation,
// opacity, colour and mirror; labels; progress bars and sweeps; particles; scroll views clip
// their content. A transform without skew becomes one SDL_RenderCopy(Ex)F call, so the
// renderer's batching works; a skewed one (a rotated child of a stretched parent) is drawn as
// two textured triangles.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/MarginBackdrop.h"
#include "platform/sdl/ScenePreloader.h"
#include "platform/sdl/TextureCache.h"

namespace eng {
class Sprite;
class Label;
class ParticleSystem;
class ProgressTimer;
}  // namespace eng

namespace eng::sdl {

class TransitionDrawer;

// One textured copy as handed to SDL (the benchmark replays these on a bare SDL loop).
struct DrawCall {
  SDL_Texture* texture;
  SDL_Rect source;  // w == 0: the whole texture
  SDL_FRect destination;
  double angle;
  SDL_RendererFlip flip;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
};

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears and draws what the director shows now: the running scene, or both scenes of a
  // transition as it looks at this point. Does not present.
  void drawDirector();
  // Draws one tree over the current target (no clear), fitted to the output, inside `clip`
  // (output pixels) when given.
  void drawTree(Node* root, const SDL_Rect* clip = nullptr);

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  FontCache& fonts() { return fonts_; }
  // Output pixels, read from the renderer at the start of drawDirector().
  int outputWidth() const { return outW_; }
  int outputHeight() const { return outH_; }
  void updateOutputSize();

  // While set, every textured copy is appended here.
  void setTrace(std::vector<DrawCall>* trace) { trace_ = trace; }

 private:
  friend class TransitionDrawer;

  // Design units (y up) to output pixels (y down).
  Vec2 toPixels(Vec2 design) const { return {ox_ + design.x * sx_, oy_ + (designH_ - design.y) * sy_}; }
  // The scene's background scaled to cover the margins around the design rectangle.
  void drawMargins(Node* root);
  void drawBackdrop(const Backdrop& backdrop);
  void visit(Node* node, const Affine& parentWorld);
  void drawSelf(Node* node, const Affine& world);
  void drawSprite(const Sprite& sprite, const Affine& world);
  void drawLabel(const Label& label, const Affine& world);
  void drawParticles(const ParticleSystem& emitter, const Affine& world);
  void drawProgress(const ProgressTimer& bar, const Affine& world);
  // The texture (or the part `source`, in texture pixels) over the local rectangle `local`.
  void drawQuad(CachedTexture& tex, const SDL_Rect* source, const Rect& local, const Affine& world,
                bool mirror, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
  void copy(CachedTexture& tex, const SDL_Rect* source, const SDL_FRect& dst, double angle, SDL_RendererFlip flip);

  SDL_Renderer* renderer_;
  FontCache fonts_;
  TextureCache textures_;
  ScenePreloader preloader_;
  std::unique_ptr<TransitionDrawer> transitions_;
  std::vector<DrawCall>* trace_ = nullptr;
  int outW_ = 1, outH_ = 1;
  float sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0, designH_ = 768;
  SDL_Rect designPixels_{0, 0, 1, 1};  // the design rectangle in output pixels
  bool margins_ = false;               // whether the design rectangle leaves part of the output
  // Clip rectangles of the scroll views being drawn, innermost last.
  std::vector<SDL_Rect> clips_;
};

}  // namespace eng::sdl
