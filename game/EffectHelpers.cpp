/*
 * Builds sprites and emitters under a parent and plays short reactions on nodes. The reactions
 * queue a sequence of engine actions on the node and return at once, so the motion happens in
 * later frames. They take the node's angle or scale at the call as the resting value, so a call
 * made while another scale or turn is running takes a halfway value as its base.
 */
#include "game/EffectHelpers.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"

#include <stdexcept>

using namespace eng;

namespace {
// Called before anything is created, so a failure leaves nothing half built. The text names the
// helper and the picture, as in createSprite("Plate.png"): no parent to add it to.
void requireParent(const Node* parent, const char* helper, const std::string& what) {
  if (!parent) throw std::invalid_argument(std::string(helper) + "(\"" + what + "\"): no parent to add it to");
}
}  // namespace

Sprite* createSprite(Node* parent, const std::string& picture, Vec2 position, float scaleX, float scaleY, int z) {
  requireParent(parent, "createSprite", picture);
  auto sprite = Sprite::create(picture);
  sprite->setPosition(position);
  sprite->setScale(scaleX, scaleY);
  Sprite* raw = sprite.get();
  parent->addChild(sprite, z);
  return raw;
}

// Ends on full white, not on the colour the node had before, so a node with a tint of its own
// loses it.
void Tint_Effect(Node* node, float delay) {
  node->runAction(Sequence::create(DelayTime::create(delay), TintTo::create(0.2, 150, 150, 150), DelayTime::create(0.1),
                                   TintTo::create(0.2, 255, 255, 255)));
}

// The angles are absolute, worked out once from the start: a node at 30 swings between 40 and 20
// and comes to rest at 20.
void Rotation_of_Sprite(Node* node, float delay, unsigned int repeats) {
  float r = node->rotation();
  node->runAction(Sequence::create(
      DelayTime::create(delay),
      Repeat::create(Sequence::create(RotateTo::create(1.0, r + 10), RotateTo::create(1.0, r - 10)), repeats)));
}

// Each round returns to the scale read here, so repeats do not drift. The 0.1 is subtracted, not a
// percentage: 1.0 goes to 0.9 and 0.5 to 0.4.
void Scale_In_out(Node* node, float delay, unsigned int repeats) {
  float sx = node->scaleX(), sy = node->scaleY();
  node->runAction(Sequence::create(
      DelayTime::create(delay),
      Repeat::create(Sequence::create(ScaleTo::create(0.3, sx - 0.1f, sy - 0.1f), ScaleTo::create(0.3, sx, sy)), repeats)));
}

void Jelly_effect(Node* node, float delay, unsigned int repeats) {
  float sx = node->scaleX(), sy = node->scaleY();
  node->runAction(Sequence::create(
      DelayTime::create(delay),
      Repeat::create(Sequence::create(ScaleTo::create(0.3, sx + 0.1f, sy - 0.1f), ScaleTo::create(0.3, sx, sy)), repeats)));
}

void TapEffect(Node* node) {
  // Without this check a tap in mid-bounce would read a raised scale, say 1.05, as the resting one
  // and leave the node that large.
  if (node->actionByTag(kTapEffectTag)) return;
  float s = node->scale();
  auto bounce = Sequence::create(ScaleTo::create(0.1, s + 0.1f), ScaleTo::create(0.1, s));
  bounce->setTag(kTapEffectTag);
  node->runAction(std::move(bounce));
}

ParticleSystem* Particle_Use(Node* parent, const std::string& file, float delay, Vec2 position, int z, int soundKind) {
  requireParent(parent, "Particle_Use", file);
  auto emitter = ParticleSystem::create(file);
  emitter->stopSystem();
  emitter->setPosition(position);
  ParticleSystem* raw = emitter.get();
  parent->addChild(emitter, z);
  // The action runs on the emitter itself, so the captured pointer is valid when the callback
  // fires. Burst and sound start together after the delay.
  raw->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([raw, soundKind] {
                                    raw->resetSystem();
                                    if (soundKind == 1) Audio::instance().playEffect("tool_particle.mp3");
                                    if (soundKind == 2) Audio::instance().playEffect("cheer sound.mp3");
                                  })));
  return raw;
}

// A null argument or a node without a parent counts as not touched.
bool Object_Touch(Node* container, Node* node, Vec2 point) {
  if (!container || !node || !node->parent()) return false;
  if (node->parent() == container) return node->boundingBox().containsPoint(point);
  // The position is in the parent's space, so it goes through world space into the container's. A
  // node of 80 by 40 centred at (200, 100) there is hit from x 160 to 240 and y 80 to 120.
  Vec2 world = node->parent()->convertToWorldSpace(node->position());
  Vec2 centre = container->convertToNodeSpace(world);
  Size size = node->contentSize();
  Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
  return box.containsPoint(point);
}

void TapSound() { Audio::instance().playEffect("tap button.mp3"); }
