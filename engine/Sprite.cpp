/*
 * Keeps a sprite's content size in step with its picture: setPicture stores the name even when
 * Assets finds no such picture, and the size then falls to zero.
 */
#include "engine/Sprite.h"

#include "engine/Assets.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
  auto s = std::make_shared<Sprite>();
  s->setPicture(picture);
  return s;
}

Sprite::Sprite(NodeKind kind) : Node(kind) { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setPicture(const std::string& picture) {
  picture_ = PictureName(picture);
  const PictureInfo* info = picture.empty() ? nullptr : Assets::instance().picture(picture);
  setContentSize(info ? info->size : Size{});
}

}  // namespace eng
