#pragma once
// Buttons, knobs, switches and close buttons are made for a small finger: each answers inside
// a tap area of at least kMinTapSide design units each way around its picture (the picture
// itself is unchanged), kept inside the screen. Where two tap areas overlap, the object nearer
// to the touch wins; a touch on a picture itself always reaches that picture.
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

inline constexpr float kMinTapSide = 100;

// Whether the node is a button, knob, switch or close button (known by its picture).
bool isTapTarget(const eng::Node* node);
// The node's box in world (design) space.
eng::Rect worldBoxOf(const eng::Node* node);
// The box a finger hits in world space: the picture's box grown about its centre to at least
// kMinTapSide each way, moved inside the screen where it would stick out.
eng::Rect tapAreaOf(const eng::Node* node);
// Whether a touch at the world point reaches the node: a tap target inside its tap area when no
// other tap target shown in its scene is nearer; anything else inside its own box.
bool tapHits(const eng::Node* node, eng::Vec2 world);
// The same with the point in the coordinates of the node's parent (a screen's hit tests).
bool tapHitsInParent(const eng::Node* node, eng::Vec2 inParent);

// A tap target shown on screen that a small finger cannot use well.
struct TapTargetProblem {
  std::string picture;
  eng::Rect box;   // the picture, world space
  eng::Rect area;  // where it answers, world space
  std::string why;
};
// Every tap target shown and at rest under `root` whose picture lies partly outside the screen,
// or that answers inside less than kMinTapSide either way: its tap area, once its screen has
// asked tapHits about it, else only its picture. Objects wholly off screen (parked or not yet
// come in) are not on the list.
std::vector<TapTargetProblem> tapTargetProblems(eng::Node* root);
// Whether a screen has asked tapHits about a tap target with this picture in this process.
bool answersInsideItsTapArea(const std::string& picture);
