#pragma once
// The grown-ups' gate before anything that leaves the game (the store page, more games): three
// digits written as words ("seven, four, one"), drawn anew each time, to be tapped on a digit
// pad. Reading them is what a child of three to six cannot do yet. The right three open the
// way once; a wrong digit or the close button shuts the gate and leaves the screen as it was.
//
// The gate lies over the whole scene and keeps every touch from what is below it while open.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

class ParentalGate : public eng::Layer {
 public:
  // Opens a gate over the scene of `screen`; `onPass` runs once if the right digits are tapped.
  // Nothing happens while a gate is already open there.
  static ParentalGate* open(eng::Node* screen, std::function<void()> onPass);
  // The gate open over the scene of `screen`, if any.
  static ParentalGate* openOver(eng::Node* screen);
  // Shuts the gate over the scene of `screen` (the back key); false when there was none.
  static bool closeOver(eng::Node* screen);

  ParentalGate(std::array<int, 3> answer, std::function<void()> onPass);
  bool init() override;

  const std::array<int, 3>& answer() const { return answer_; }
  // "seven, four, one"
  std::string question() const;
  eng::Sprite* key(int digit) const { return keys_.at(static_cast<size_t>(digit)); }
  eng::Sprite* closeButton() const { return close_; }
  int typed() const { return typed_; }
  void close();

  static constexpr int kZ = 100000;
  static constexpr const char* kName = "ParentalGate";

 private:
  bool onTouchBegan(const eng::Touch& touch);
  void press(int digit);
  void showTyped();

  std::array<int, 3> answer_;
  std::function<void()> onPass_;
  std::array<eng::Sprite*, 10> keys_{};
  eng::Sprite* close_ = nullptr;
  eng::Label* typedLabel_ = nullptr;
  int typed_ = 0;
  bool closing_ = false;
  eng::Vec2 touchPoint_;
};

// The words of a digit ("zero" ... "nine").
const char* digitWord(int digit);
