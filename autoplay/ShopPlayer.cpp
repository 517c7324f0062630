// The supermarket, shopped the way a child would: look at the thought bubble, find that item on
// the shelf or the vegetable table, drag it into the trolley; after the walks, drag each
// trolley item onto the scanner and tap buy; then tap the pulsing next button.
#include <string>

#include "autoplay/Players.h"
#include "engine/Sprite.h"

namespace autoplay {
namespace {
using eng::Node;
using eng::Sprite;
using eng::Vec2;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Returns a reference, so the fallback for a null node or a non-sprite is a static that outlives
// the call.
const std::string& pictureOf(const Node* n) {
  static const std::string none;
  auto* s = dynamic_cast<const Sprite*>(n);
  return s ? s->picture() : none;
}

// Climbs from the parent to the root, so a node does not count as inside itself.
bool isInside(const Node* n, const Node* ancestor) {
  for (const Node* p = n->parent(); p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

// Every step returns "" or the text of what it was waiting for, and play passes on the first such
// text and stops there.
class ShopPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "ShopingView"; }

  std::string play(Driver& d, Goal&) override {
    shopper_ = d.findByPicture("SV_Character.png");
    bubble_ = d.findByPicture("SV_CharThinkingPopup.png");
    trolley_ = d.findByPicture("SV_CharacterTrollyUp.png");
    // The bubble must have a child because putWishInTrolley reads the wish from its first one.
    if (!shopper_ || !bubble_ || !trolley_ || bubble_->children().empty()) return "the shopper with the trolley";

    for (int item = 1; item <= 6; ++item)
      if (std::string waiting = putWishInTrolley(d, item); !waiting.empty()) return waiting;

    Node* scanner = d.findByPicture("SV_CashItemScanner.png");
    if (!scanner) return "the checkout scanner";
    // The scanner can come into view while the shopper is still walking; dragging waits for both,
    // so that positions are not read in mid-walk.
    if (!d.waitUntil([&] { return onScreen(scanner) && !shopper_->isRunningAction(); }, 10))
      return "the walk to the checkout";
    for (int bought = 1; bought <= 6; ++bought)
      if (std::string waiting = checkOutOne(d, bought); !waiting.empty()) return waiting;

    Node* next = d.findByPicture("Next.png");
    if (!next) return "the next button";
    // Being shown is not enough: the button must also be running an action, its pulse, before it
    // is tapped.
    if (!d.waitUntil([&] { return Driver::isShown(next) && next->isRunningAction(); }, 3))
      return "the next button to pulse after the last buy";
    d.tap(Driver::worldPosition(next));
    if (!d.waitUntil([&] { return d.screen() != "ShopingView"; }, 3)) return "the loading screen after next";
    return "";
  }

 private:
  // Reads the bubble, finds that item where it lies and drags it onto the trolley.
  std::string putWishInTrolley(Driver& d, int item) {
    const std::string which = "item " + std::to_string(item);
    if (!d.waitUntil([&] { return bubbleSettled(); }, 10)) return "the thought bubble to show " + which;
    const std::string wish = pictureOf(bubble_->children().front().get());
    // Success is judged by this count changing, not by the drag itself: with 2 items in, the loop
    // goes on while the count is still 2.
    const int before = itemsIn(d, shopper_);
    for (int attempt = 0; attempt < 3 && itemsIn(d, shopper_) == before; ++attempt) {
      // Looked up again for each of the three attempts, so a retry starts from where the item lies
      // now.
      Node* source = whereItLies(d, wish);
      if (!source) return "'" + wish + "' on the shelf or the table";
      Vec2 target = Driver::worldPosition(trolley_) + Vec2{30, 32};  // the middle of the basket
      d.drag({Driver::worldPosition(source), target}, 0.6);
      d.frames(2);
    }
    // Counted once more so that a drop on the third attempt still passes.
    if (itemsIn(d, shopper_) == before) return "'" + wish + "' to drop into the trolley";
    return "";
  }

  // Relies on being called with bought rising from 1, since it is compared with the total in the
  // bag.
  std::string checkOutOne(Driver& d, int bought) {
    Node* conveyor = d.findByPicture("SV_CashItemLayer.png");
    Node* buy = d.findByPicture("SV_CashItemBuy.png");
    Node* bag = d.findByPicture("SV_CashItemBag.png");
    if (!conveyor || !buy || !bag) return "the checkout counter";
    Node* item = firstTrolleyItem(d);
    if (!item) return "an item in the trolley";
    d.drag({Driver::worldPosition(item), Driver::worldPosition(conveyor)}, 0.6);
    if (!d.waitUntil([&] { return Driver::isShown(buy) && !buy->isRunningAction(); }, 3))
      return "the buy button after scanning item " + std::to_string(bought);
    d.tap(Driver::worldPosition(buy));
    // The bag keeps earlier purchases, so the third buy waits for exactly 3 shown items.
    if (!d.waitUntil([&] { return itemsIn(d, bag) == bought; }, 2)) return "item " + std::to_string(bought) + " in the bag";
    // Lets the old buy button go first; otherwise the next call could take it for the one that
    // follows its own scan. A timeout here is not reported as a failure.
    d.waitUntil([&] { return !Driver::isShown(buy); }, 2);
    return "";
  }

  // All conditions must hold at the same moment, which keeps the wish from being read while the
  // bubble is still popping up or the shopper is moving.
  bool bubbleSettled() const {
    return Driver::isShown(bubble_) && !bubble_->isRunningAction() && bubble_->scaleX() > 0.9f &&
           !shopper_->isRunningAction();
  }

  // A shelf item of the wished picture still on the shelf, or the vegetable's crate.
  Node* whereItLies(Driver& d, const std::string& wish) const {
    std::string picture = wish;
    // The prefix is 13 characters long, so "SV_Shop2Item_3" becomes "SV_VegTableItem3"; other
    // wishes are searched for under their own picture.
    if (startsWith(wish, "SV_Shop2Item_")) picture = "SV_VegTableItem" + wish.substr(13);
    auto found = d.findAll([&](Node* n) {
      // Skipping whatever hangs below the shopper keeps an item already in the trolley from being
      // dragged again.
      return pictureOf(n) == picture && Driver::isShown(n) && !isInside(n, shopper_) && onScreen(n);
    });
    return found.empty() ? nullptr : found.back();
  }

  // Shown items lying in a carrier (the trolley or the bag), not the bubble's picture.
  int itemsIn(Driver& d, const Node* carrier) const {
    // Only direct children of the carrier count, so a picture nested deeper, as in the bubble,
    // does not.
    return static_cast<int>(d.findAll([&](Node* n) { return isItem(n) && n->parent() == carrier && Driver::isShown(n); }).size());
  }

  // An item that was hidden or moved to another parent no longer matches, so the next call finds
  // another one.
  Node* firstTrolleyItem(Driver& d) const {
    auto found = d.findAll([&](Node* n) { return isItem(n) && n->parent() == shopper_ && Driver::isShown(n); });
    return found.empty() ? nullptr : found.front();
  }

  // Vegetables count here under their packed picture, which differs from both the wish's and the
  // crate's.
  static bool isItem(const Node* n) {
    const std::string& p = pictureOf(n);
    return startsWith(p, "SV_Shop1Item_") || startsWith(p, "SV_VegPakingItem");
  }

  // Tests the node's position alone, edges included: x = 1400 passes and x = -1 fails, even if
  // part of the picture would still show.
  static bool onScreen(const Node* n) {
    Vec2 at = Driver::worldPosition(n);
    return at.x >= 0 && at.x <= 1400 && at.y >= 0 && at.y <= 768;
  }

  // Borrowed from the scene and looked up anew at the start of each play; the helpers use them
  // unchecked.
  Node* shopper_ = nullptr;
  Node* bubble_ = nullptr;
  Node* trolley_ = nullptr;
};
}  // namespace

std::unique_ptr<ScreenPlayer> makeShopPlayer() { return std::make_unique<ShopPlayer>(); }

}  // namespace autoplay
