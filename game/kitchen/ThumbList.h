#pragma once
// A scrolling list of picture thumbs on a panel, as every kitchen's side panels show them; each
// gives one small nudge as it opens, so a child sees that it scrolls. A list is described by
// its look (named fields); the colour and decoration panels' lists sit in
// the middle of their panel and bounce, the pizza's and burger's side lists stand on the
// panel's lower left, start at their top and take no touch until the panel is in.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

struct ThumbListLook {
  // Where the list stands on its panel.
  enum class Place { Centred, LowerLeftAt };

  eng::ScrollView::Direction direction = eng::ScrollView::Direction::Vertical;
  eng::Size view;   // the part that shows
  eng::Size inner;  // all of the list's thumbs
  Place place = Place::Centred;
  eng::Vec2 at;     // Centred: an offset from the panel's middle; LowerLeftAt: the corner's place
  bool bounce = true;
  bool scrollBar = false;
  bool startsAtTop = false;  // shows the start of the list (jumpToTop) rather than wherever
  bool touchable = true;     // false: it takes no touch until the kitchen lets it
  int z = 0;
};

eng::ScrollView* addThumbList(eng::Sprite* panel, const ThumbListLook& look);
// The side list of a panel that slides in from the right (the pizza's and burger's): standing at
// (5, 50) on the panel, as wide as the panel and 428 high, its thumbs 20 narrower and
// `innerHeight` high; it shows its top and takes no touch until the panel is in.
ThumbListLook sideListLook(const eng::Sprite* panel, float innerHeight);
// The centred, bouncing list of the colour and decoration panels.
eng::ScrollView* addThumbList(eng::Sprite* panel, eng::ScrollView::Direction direction, eng::Size viewSize,
                              eng::Size innerSize, eng::Vec2 offset = {});

// A press-and-release thumb (the same picture for every state) in the list.
eng::Button* addThumb(eng::ScrollView* list, const std::string& picture, int tag, eng::Vec2 at,
                      std::function<void(eng::Button*, eng::TouchEventKind)> onTouch);
