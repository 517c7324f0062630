/*
 * Lays a modal three-digit question over a whole scene. Opening climbs from the given node to its
 * root, draws the digits and adds the gate there under a fixed name; later lookups search the
 * root's children for that name, so the gate in the tree is itself the record that one is open.
 * Each touch on a digit is checked against the next expected one. The third right digit closes the
 * gate and runs the callback, while a wrong digit or the close button closes it without running
 * anything.
 */
#include "game/screens/ParentalGate.h"

#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/EffectHelpers.h"
#include "game/ScreenSupport.h"
#include "game/TapTargets.h"

using namespace eng;

namespace {

constexpr const char* kFont = "Arial Rounded MT Bold";
constexpr const char* kWords[10] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// The pad: 1 2 3 / 4 5 6 / 7 8 9 / 0, keys 112 x 108 apart.
Vec2 keyPlace(int digit) {
  const Vec2 c = screenCentre();
  if (digit == 0) return {c.x, c.y - 238};
  const int row = (digit - 1) / 3, column = (digit - 1) % 3;
  // For 6, row is 1 and column 2, giving x + 140 and y + 86 - 108 = y - 22. Zero is placed
  // separately because digit - 1 would give column -1; its -238 equals a fourth row, 86 - 3 * 108.
  return {c.x + 140.0f * static_cast<float>(column - 1), c.y + 86 - 108.0f * static_cast<float>(row)};
}

Node* sceneOf(Node* screen) {
  Node* n = screen;
  while (n && n->parent()) n = n->parent();
  return n;
}

}  // namespace

const char* digitWord(int digit) { return digit >= 0 && digit <= 9 ? kWords[digit] : ""; }

ParentalGate* ParentalGate::openOver(Node* screen) {
  Node* scene = sceneOf(screen);
  if (!scene) return nullptr;
  for (const auto& child : scene->children())
    if (child->name() == kName) return static_cast<ParentalGate*>(child.get());
  return nullptr;
}

ParentalGate* ParentalGate::open(Node* screen, std::function<void()> onPass) {
  Node* scene = sceneOf(screen);
  // A null screen or a gate already open ends here, and the new callback is dropped without
  // running.
  if (!scene || openOver(screen)) return nullptr;
  std::array<int, 3> answer{randomInt(0, 9), randomInt(0, 9), randomInt(0, 9)};
  auto gate = std::make_shared<ParentalGate>(answer, std::move(onPass));
  gate->init();
  ParentalGate* raw = gate.get();
  scene->addChild(gate, kZ);
  return raw;
}

bool ParentalGate::closeOver(Node* screen) {
  ParentalGate* gate = openOver(screen);
  if (!gate) return false;
  gate->close();
  return true;
}

ParentalGate::ParentalGate(std::array<int, 3> answer, std::function<void()> onPass)
    : answer_(answer), onPass_(std::move(onPass)) {}

std::string ParentalGate::question() const {
  return std::string(digitWord(answer_[0])) + ", " + digitWord(answer_[1]) + ", " + digitWord(answer_[2]);
}

bool ParentalGate::init() {
  if (!Layer::init()) return false;
  setName(kName);
  const Vec2 c = screenCentre();
  createSprite(this, "Transprant_Image.png", c, 1, 1, 0);
  createSprite(this, "Gate_Panel.png", c, 1, 1, 1);
  auto title = Label::createWithSystemFont("For grown-ups, tap:", kFont, 30);
  title->setPosition(c.x, c.y + 256);
  title->setColor({90, 60, 40});
  addChild(title, 2);
  auto words = Label::createWithSystemFont(question(), kFont, 40, true);
  words->setPosition(c.x, c.y + 208);
  words->setColor({90, 60, 40});
  addChild(words, 2);
  auto typed = Label::createWithSystemFont("", kFont, 36);
  typed->setPosition(c.x, c.y + 160);
  typed->setColor({90, 60, 40});
  typedLabel_ = typed.get();
  addChild(typed, 2);
  for (int d = 0; d <= 9; ++d) {
    Sprite* key = createSprite(this, "Gate_Digit.png", keyPlace(d), 1, 1, 2);
    Size s = key->contentSize();
    auto label = Label::createWithSystemFont(std::to_string(d), kFont, 52);
    label->setPosition(s.width / 2, s.height / 2);
    key->addChild(label, 1);
    keys_[static_cast<size_t>(d)] = key;
  }
  close_ = createSprite(this, "Gate_Close.png", {c.x + 340, c.y + 240}, 1, 1, 3);
  showTyped();

  auto listener = std::make_shared<TouchListener>();
  listener->swallow = true;  // nothing below hears a touch while the gate is open
  listener->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
  addTouchListener(listener);
  return true;
}

bool ParentalGate::onTouchBegan(const Touch& touch) {
  if (closing_) return true;
  touchPoint_ = convertToNodeSpace(touch.location());
  if (tapHitsInParent(close_, touchPoint_)) {
    TapSound();
    close();
    return true;
  }
  for (int d = 0; d <= 9; ++d) {
    if (!tapHitsInParent(key(d), touchPoint_)) continue;
    press(d);
    break;
  }
  return true;
}

void ParentalGate::press(int digit) {
  TapSound();
  TapEffect(key(digit));
  // The index stays within 0 to 2: the third right digit closes the gate, and onTouchBegan ignores
  // touches once closing_ is set.
  if (digit != answer_[static_cast<size_t>(typed_)]) return close();  // wrong: nothing opens
  ++typed_;
  showTyped();
  if (typed_ < 3) return;
  // Moved to a local first because close() clears onPass_ and may release the gate itself. After
  // close() only the local is used, and the callback already finds this gate gone from the scene.
  auto pass = std::move(onPass_);
  onPass_ = nullptr;
  close();
  if (pass) pass();
}

void ParentalGate::showTyped() {
  std::string dots;
  // With one digit typed this builds "* _ _", showing progress without revealing digits.
  for (int i = 0; i < 3; ++i) dots += i < typed_ ? (i ? " *" : "*") : (i ? " _" : "_");
  typedLabel_->setString(dots);
}

void ParentalGate::close() {
  if (closing_) return;
  closing_ = true;
  onPass_ = nullptr;
  // Kept last, since leaving the parent may drop the final reference to this object.
  removeFromParent();
}
