#pragma once
// A scrolling list of picture thumbs on a panel, as the kitchens' colour and decoration panels
// show them: the list centred on the panel (plus an offset), bouncing, without a scroll bar.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

eng::ScrollView* addThumbList(eng::Sprite* panel, eng::ScrollView::Direction direction, eng::Size viewSize,
                              eng::Size innerSize, eng::Vec2 offset = {});

// A press-and-release thumb (the same picture for every state) in the list.
eng::Button* addThumb(eng::ScrollView* list, const std::string& picture, int tag, eng::Vec2 at,
                      std::function<void(eng::Button*, eng::TouchEventKind)> onTouch);
