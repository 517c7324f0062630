#pragma once
// A picture on the scene graph. Its content size is the picture's size.
#include <memory>
#include <string>

#include "engine/Node.h"

namespace eng {

class Sprite : public Node {
 public:
  // An empty sprite (no picture, size 0) that can be given a picture later.
  static std::shared_ptr<Sprite> create();
  // A missing picture is logged once; the sprite then shows nothing and has size 0.
  static std::shared_ptr<Sprite> create(const std::string& picture);

  Sprite() : Sprite(NodeKind::Sprite) {}
  // Changes the picture and the content size to the new picture's size.
  void setPicture(const std::string& picture);
  const std::string& picture() const { return picture_.str(); }
  // The same name interned, for a renderer's cache to find its texture without comparing text.
  PictureName pictureName() const { return picture_; }
  bool hasPicture() const { return !picture_.empty(); }

 protected:
  explicit Sprite(NodeKind kind);  // for pictures with more to them (buttons)
  // The picture is Node::picture_, where drawing finds it.
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
