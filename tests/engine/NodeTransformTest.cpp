// Bounding boxes and conversions: every drop and pick in the kitchens is a box test.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {
std::shared_ptr<Node> box(float w, float h) {
  auto n = Node::create();
  n->setContentSize({w, h});
  return n;
}
// Compares with a small tolerance, since scaling and turning leave rounding errors in the corners.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3);
  EXPECT_NEAR(r.minY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}
}  // namespace

TEST(BoundingBox, CentredAnchorSitsAroundThePosition) {
  auto n = box(100, 50);
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 100);
  // Half the size on each side of the position: 200 - 50 = 150 and 100 - 25 = 75.
  expectRect(n->boundingBox(), 150, 75, 100, 50);
}

TEST(BoundingBox, AnchorIsThePivotForScale) {
  auto n = box(100, 50);
  n->setAnchorPoint({0.3f, 1.0f});  // a fingertip near the top
  n->setPosition(0, 0);
  n->setScale(2);
  // The anchor is 30 from the left and 50 from the bottom, the full height. Doubled, the box
  // reaches 60 to the left and 100 down from the pivot at (0, 0), and nothing lies above it.
  expectRect(n->boundingBox(), -60, -100, 200, 100);
}

TEST(BoundingBox, RotatedQuarterTurnSwapsTheSides) {
  auto n = box(100, 50);
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(0, 0);
  n->setRotation(90);
  // The half sides of 50 and 25 change places, so the box now starts at (-25, -50).
  expectRect(n->boundingBox(), -25, -50, 50, 100);
}

TEST(BoundingBox, ClockwiseRotationMovesTheTopRightCornerDown) {
  auto n = box(10, 10);
  n->setAnchorPoint({0, 0});
  n->setRotation(90);
  // (10, 0) turns clockwise to (0, -10).
  Vec2 p = n->nodeToParentTransform().apply({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(BoundingBox, MirrorDoesNotMoveTheBox) {
  auto n = box(100, 50);
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 100);
  n->setFlippedX(true);
  expectRect(n->boundingBox(), 150, 75, 100, 50);
}

TEST(BoundingBox, ScaleZeroContainsOnlyItsPivot) {
  auto n = box(100, 50);
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 100);
  n->setScale(0);
  EXPECT_EQ(n->boundingBox().size, Size(0, 0));
  // (210, 100) is inside the unscaled box, which spans 150 to 250, so a box that ignored the scale
  // would fail here.
  EXPECT_FALSE(n->boundingBox().containsPoint({210, 100}));
}

TEST(BoundingBox, FollowsEveryChange) {
  auto n = box(10, 10);
  n->setAnchorPoint({0, 0});
  n->setPosition(5, 5);
  // The box is read between the changes on purpose: a result kept from one call must not survive
  // the next setter.
  expectRect(n->boundingBox(), 5, 5, 10, 10);
  n->setPosition(50, 5);
  expectRect(n->boundingBox(), 50, 5, 10, 10);
  n->setContentSize({20, 10});
  expectRect(n->boundingBox(), 50, 5, 20, 10);
}

TEST(Conversion, TwoLevelsDeepRoundTrips) {
  auto root = box(1400, 768);
  auto mid = box(200, 200);
  mid->setAnchorPoint({0.5f, 0.5f});
  mid->setPosition(700, 384);
  mid->setScale(2);
  mid->setRotation(90);
  auto leaf = box(40, 40);
  leaf->setAnchorPoint({0.5f, 0.5f});
  leaf->setPosition(150, 100);  // 50 right of mid's centre
  root->addChild(mid);
  mid->addChild(leaf);
  // The leaf's position is given in the space of its parent, so mid does the conversion. From
  // mid's centre at (100, 100) it is 50 to the right; doubled and turned that is 100 down, and 384
  // - 100 = 284.
  Vec2 world = mid->convertToWorldSpace(leaf->position());
  // 50 units right in mid's space, doubled and turned clockwise a quarter: 100 below the centre.
  EXPECT_NEAR(world.x, 700, 1e-3);
  EXPECT_NEAR(world.y, 284, 1e-3);
  Vec2 back = mid->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 150, 1e-3);
  EXPECT_NEAR(back.y, 100, 1e-3);
}

TEST(Conversion, LayerIsPlacedByItsLowerLeftCornerAndSqueezesTowardsItsBottom) {
  auto layer = Layer::create();
  // Asserted because the figures below rest on this size.
  ASSERT_EQ(layer->contentSize(), Size(1400, 768));
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(0.9f);
  // The anchor serves as the pivot of the scale but does not shift the layer. An ordinary node at
  // (0, 0) with this anchor would put the point at x = 0 instead of 700. The height shrinks to 768
  // * 0.9 = 691.2.
  Vec2 top = layer->convertToWorldSpace({700, 768});
  Vec2 bottom = layer->convertToWorldSpace({700, 0});
  EXPECT_NEAR(top.y, 691.2f, 1e-2);
  EXPECT_NEAR(bottom.y, 0, 1e-3);
  EXPECT_NEAR(top.x, 700, 1e-3);
}

TEST(Hierarchy, ChildrenKeepZOrderAndArrivalOrder) {
  auto root = Node::create();
  auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  a->setName("a"), b->setName("b"), c->setName("c"), d->setName("d");
  root->addChild(a, 5);
  root->addChild(b, -1);
  root->addChild(c, 5);
  root->addChild(d, 0);
  std::string order;
  for (auto& n : root->children()) order += n->name();
  // Sorted by z first: b at -1, d at 0, then the two at 5. Between equals the one added first
  // stays in front, so a comes before c.
  EXPECT_EQ(order, "bdac");
}

TEST(Hierarchy, WeakHandleReadsEmptyOnceTheNodeIsGone) {
  auto root = Node::create();
  std::weak_ptr<Node> handle;
  {
    auto child = Sprite::create();
    handle = child;
    root->addChild(child);
  }
  // The local owner is gone with the block, so it is the parent that keeps the child alive, until
  // the removal below lets go of it.
  EXPECT_FALSE(handle.expired());
  root->removeAllChildren();
  EXPECT_TRUE(handle.expired());
}
