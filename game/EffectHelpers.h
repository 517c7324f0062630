#pragma once
// Small helpers every screen uses: make a sprite, give an object a short animated reaction,
// fire a particle burst with a sound, test a touch against a node, play the tap sound.
// They hold no state; each call builds engine actions or nodes and returns.
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {
class ParticleSystem;
}

// The tag of TapEffect's bounce: a second tap during the bounce is ignored.
inline constexpr int kTapEffectTag = 1010;

// A sprite added to `parent`. A null parent is a programming error: std::invalid_argument
// (without a parent nothing would own the sprite, and the pointer returned would be freed).
eng::Sprite* createSprite(eng::Node* parent, const std::string& picture, eng::Vec2 position, float scaleX,
                          float scaleY, int z);

// Wait, tint grey over 0.2 s, hold 0.1 s, tint back over 0.2 s.
void Tint_Effect(eng::Node* node, float delay);
// Wait, then `repeats` times: turn 10 degrees one way and then the other, 1 s each.
void Rotation_of_Sprite(eng::Node* node, float delay, unsigned int repeats);
// Wait, then `repeats` times: shrink by 0.1 and back, 0.3 s each.
void Scale_In_out(eng::Node* node, float delay, unsigned int repeats);
// Wait, then `repeats` times: wider and flatter by 0.1 and back, 0.3 s each.
void Jelly_effect(eng::Node* node, float delay, unsigned int repeats);
// A quick press bounce (0.1 s up, 0.1 s back), ignored while one is running.
void TapEffect(eng::Node* node);
// A stopped emitter on the parent that bursts once after the delay, with a sound:
// kind 1 "tool_particle.mp3", kind 2 "cheer sound.mp3", anything else silent. A null parent is
// a programming error: std::invalid_argument, as for createSprite.
eng::ParticleSystem* Particle_Use(eng::Node* parent, const std::string& file, float delay, eng::Vec2 position,
                                  int z, int soundKind);
// Whether the point (in the container's space) hits the node: its bounding box when it is a
// direct child, else a box of its unscaled size centred on its position.
bool Object_Touch(eng::Node* container, eng::Node* node, eng::Vec2 point);
void TapSound();
