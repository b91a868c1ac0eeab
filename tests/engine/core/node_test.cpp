/*
 * Checks the node tree through its public calls: transforms between node and world space, child
 * order and lookup, refused additions, cascading opacity and colour, default sizes, and the text
 * dump. Each test builds a small tree from autoreleased nodes, changes it, and compares what the
 * nodes report with values worked out by hand. Nodes are held by raw pointer, which works because
 * the pool keeps its reference until a drain and no test here drains it midway.
 */
#include "engine/core/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/node_dump.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// One node's transform settings. The defaults leave scale and rotation neutral, so a row in a
// table needs to spell out only the leading fields it changes.
struct Placement {
  Vec2 position;
  Vec2 anchor;
  Size size;
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;
};

// Returns an autoreleased node, so the caller must add it to a parent or retain it if it is to
// outlive the next drain.
Node* makeNode(const Placement& p) {
  Node* node = Node::create();
  node->setPosition(p.position);
  node->setAnchorPoint(p.anchor);
  node->setContentSize(p.size);
  node->setScaleX(p.scaleX);
  node->setScaleY(p.scaleY);
  node->setRotation(p.rotation);
  return node;
}

// Compares each coordinate on its own with an absolute tolerance, because rotations and scales
// leave small float errors that an exact comparison would reject.
void expectNear(const Vec2& actual, const Vec2& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class NodeTest : public quillow::test::EngineFixture {};

TEST_F(NodeTest, WorldPointsOfOriginAnchorAndCentreFollowTheChain) {
  struct Case {
    const char* name;
    std::vector<Placement> chain;  // outermost first; the last one is measured
    Vec2 origin;
    Vec2 anchor;
    Vec2 centre;
  };
  // Worked row, parent scaled 2 and turned 90: the child sits at (10,20), scaling gives (20,40), a
  // clockwise quarter turn maps (x,y) to (y,-x) and gives (40,-20), and adding the parent's
  // (100,100) gives (140,80). For the mirrored row, (30,0) becomes (-30,100) in the grandparent,
  // and its turn of -90 maps that to (-100,-30).
  const Case cases[] = {
      {"plain node, anchor at the origin", {{{100, 200}, {0, 0}, {50, 40}}}, {100, 200}, {100, 200}, {125, 220}},
      {"centred anchor: the position is the centre",
       {{{100, 200}, {0.5f, 0.5f}, {50, 40}}},
       {75, 180},
       {100, 200},
       {100, 200}},
      {"negative x scale mirrors about the anchor",
       {{{100, 200}, {0.5f, 0.5f}, {50, 40}, -1, 1}},
       {125, 180},
       {100, 200},
       {100, 200}},
      {"rotation 90 turns clockwise",
       {{{100, 200}, {0.5f, 0.5f}, {50, 40}, 1, 1, 90}},
       {80, 225},
       {100, 200},
       {100, 200}},
      {"parent scaled 2 and turned 90",
       {{{100, 100}, {0, 0}, {0, 0}, 2, 2, 90}, {{10, 20}, {0, 0}, {10, 10}}},
       {140, 80},
       {140, 80},
       {150, 70}},
      {"board turned 180 about the middle of the screen",
       {{{360, 640}, {0.5f, 0.5f}, {720, 1280}, 1, 1, 180}, {{10, 20}, {0.5f, 0.5f}, {20, 20}}},
       {720, 1270},
       {710, 1260},
       {710, 1260}},
      {"mirrored parent under a turned grandparent",
       {{{0, 0}, {0, 0}, {0, 0}, 1, 1, -90}, {{0, 100}, {0, 0}, {0, 0}, -1, 1}, {{30, 0}, {0, 0}, {0, 0}}},
       {-100, -30},
       {-100, -30},
       {-100, -30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = nullptr;
    Node* node = nullptr;
    // Links each placement under the one before it. When the loop ends, node is the innermost one,
    // whose position depends on the whole chain.
    for (const Placement& p : c.chain) {
      node = makeNode(p);
      if (parent) parent->addChild(node);
      parent = node;
    }
    const Size size = node->getContentSize();
    expectNear(node->convertToWorldSpace({0, 0}), c.origin, 1e-3f);
    // The anchor is reached in two ways that must agree: as a point measured from the content's
    // corner, and as zero in the anchor-relative space of the AR call.
    expectNear(node->convertToWorldSpace(node->getAnchorPointInPoints()), c.anchor, 1e-3f);
    expectNear(node->convertToWorldSpaceAR({0, 0}), c.anchor, 1e-3f);
    expectNear(node->convertToWorldSpace({size.width / 2, size.height / 2}), c.centre, 1e-3f);
    // Going to the world and back must return the same point, also for points outside the content,
    // so the inverse has to undo every parent in the chain.
    for (const Vec2& p : {Vec2(0, 0), Vec2(3.25f, -7.5f), Vec2(640, 1180)}) {
      expectNear(node->convertToNodeSpace(node->convertToWorldSpace(p)), p, 1e-4f);
      expectNear(node->convertToNodeSpaceAR(node->convertToWorldSpaceAR(p)), p, 1e-4f);
    }
  }
}

// The position names where the anchor lands, so moving the anchor shifts the content instead: half
// of 40 is 20, and the corner goes from (100,100) to (80,80).
TEST_F(NodeTest, AnchorSetAfterPositionKeepsThePositionAsTheAnchorPlace) {
  Node* node = makeNode({{100, 100}, {0, 0}, {40, 40}});
  node->setAnchorPoint({0.5f, 0.5f});
  expectNear(node->convertToWorldSpaceAR({0, 0}), {100, 100}, 1e-4f);
  expectNear(node->convertToWorldSpace({0, 0}), {80, 80}, 1e-4f);
}

TEST_F(NodeTest, ChildrenKeepZThenArrivalOrderAndLookupsFindTheFirst) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  parent->addChild(a, 0, "same");
  parent->addChild(b, 0, "same");
  parent->addChild(c, -1, "back");
  // The z of -1 puts c first although it was added last; a and b tie at 0 and keep their order of
  // arrival.
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, a, b}));
  EXPECT_EQ(parent->getChildByName("same"), a);

  // A z change re-stamps the arrival: a goes in front of b, its equal.
  a->setLocalZOrder(0);
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, b, a}));
  EXPECT_EQ(parent->getChildByName("same"), b);
  EXPECT_EQ(parent->getChildByName("missing"), nullptr);

  // Lookups are one level deep.
  Node* grandchild = Node::create();
  a->addChild(grandchild, 0, "deep");
  EXPECT_EQ(parent->getChildByName("deep"), nullptr);
  // The name "same" now finds b, which has no children, so this lookup fails even though a holds
  // "deep".
  EXPECT_EQ(parent->getChildByName("same")->getChildByName("deep"), nullptr);
  EXPECT_EQ(a->getChildByName("deep"), grandchild);

  c->setTag(7);
  EXPECT_EQ(parent->getChildByTag(7), c);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);

  // Removing what is not there changes nothing.
  Node* stranger = Node::create();
  parent->removeChild(stranger);
  parent->removeChild(nullptr);
  parent->removeChildByName("missing");
  parent->removeChildByTag(99);
  EXPECT_EQ(parent->getChildrenCount(), 3u);
  parent->removeChildByName("back");
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a}));
  // Reading c after its removal works because the pool still holds it.
  EXPECT_EQ(c->getParent(), nullptr);
}

// A refused addition must leave both sides untouched: the child keeps its first parent, and
// neither would-be parent gains an entry.
TEST_F(NodeTest, AddingIsRefusedForNodesThatAlreadyHaveAPlace) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* other = Node::create();
  parent->addChild(child);
  other->addChild(child);   // already has a parent
  child->addChild(parent);  // would make a cycle
  parent->addChild(parent);
  EXPECT_EQ(child->getParent(), parent);
  EXPECT_EQ(other->getChildrenCount(), 0u);
  EXPECT_EQ(child->getChildrenCount(), 0u);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, OpacityAndColourCascadeWhileOwnValuesReadBack) {
  Node* root = Node::create();
  Node* mid = Node::create();
  Node* leaf = Node::create();
  root->addChild(mid);
  mid->addChild(leaf);
  root->setOpacity(127);
  leaf->setOpacity(200);
  EXPECT_EQ(root->getOpacity(), 127);
  EXPECT_EQ(leaf->getOpacity(), 200);
  EXPECT_EQ(mid->getDisplayedOpacity(), 127);
  // The product is divided in integers: 200 * 127 = 25400, and 25400 / 255 is cut down to 99.
  EXPECT_EQ(leaf->getDisplayedOpacity(), 200 * 127 / 255);

  root->setColor({180, 180, 180});
  // The leaf's own colour stays white; the grey comes from the root, through mid, and shows only
  // in the displayed value.
  EXPECT_EQ(leaf->getColor(), engine::Color3B::WHITE);
  EXPECT_EQ(leaf->getDisplayedColor(), engine::Color3B(180, 180, 180));

  // A node moved under an opaque parent takes that parent's values.
  mid->removeChild(leaf, false);
  EXPECT_EQ(leaf->getParent(), nullptr);
  Node* bright = Node::create();
  bright->addChild(leaf);
  // The displayed opacity is worked out again on attachment. Had the old factor stuck, this would
  // still read 99.
  EXPECT_EQ(leaf->getDisplayedOpacity(), 200);
  EXPECT_EQ(leaf->getDisplayedColor(), engine::Color3B::WHITE);

  // With the cascade off, mid stops handing its displayed 127 down, so a new child shows its own
  // full 255.
  mid->setCascadeOpacityEnabled(false);
  Node* under = Node::create();
  mid->addChild(under);
  EXPECT_EQ(under->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, ScenesAndLayersCoverTheVisibleSizeFromTheOrigin) {
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* layer = engine::Layer::create();
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200));
  engine::LayerColor* sized = engine::LayerColor::create(engine::Color4B(0, 0, 0, 170), 300, 50);
  // The element type is written out because the three pointers have different classes and a plain
  // braced list could not deduce a common one.
  for (Node* n : std::initializer_list<Node*>{scene, layer, dim}) {
    EXPECT_EQ(n->getContentSize(), Size(kDesignWidth, kDesignHeight));
    EXPECT_EQ(n->getAnchorPoint(), Vec2(0, 0));
  }
  EXPECT_EQ(dim->getOpacity(), 200);
  EXPECT_EQ(dim->getColor(), engine::Color3B::BLACK);
  EXPECT_EQ(sized->getContentSize(), Size(300, 50));
  // The opacity and the alpha of the four-part colour are one value: setting 0 replaces the 170
  // given at creation.
  sized->setOpacity(0);
  EXPECT_EQ(sized->getColor4B(), engine::Color4B(0, 0, 0, 0));
  sized->changeWidthAndHeight(10, 20);
  EXPECT_EQ(sized->getContentSize(), Size(10, 20));
  EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(NodeTest, TreeDumpShowsEachNodeIndentedInChildOrder) {
  engine::Layer* layer = engine::Layer::create();
  layer->setName("root");
  Node* hidden = Node::create();
  hidden->setVisible(false);
  hidden->setPosition(1.5f, -2);
  layer->addChild(hidden, 1, 4);
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), 10, 20);
  // Added second but with the lower z, so it is printed before the hidden node. The text argument
  // sets a name, where the number 4 above set a tag.
  layer->addChild(dim, -1, "dim");
  EXPECT_EQ(engine::dumpNodeTree(layer),
            "Layer name=\"root\" tag=-1 pos=(0,0) visible=1 opacity=255 actions=0\n"
            "  LayerColor name=\"dim\" tag=-1 pos=(0,0) visible=1 opacity=200 actions=0 color=(0,0,0) size=(10,20)\n"
            "  Node name=\"\" tag=4 pos=(1.5,-2) visible=0 opacity=255 actions=0\n");
  // A null root is valid input and gives an empty text.
  EXPECT_EQ(engine::dumpNodeTree(nullptr), "");
}

// With world geometry each line adds the content size, the node's position in
// the world and the upright box its content covers on the screen, through
// every parent's position, scale and rotation.
TEST_F(NodeTest, TreeDumpWithWorldBoxesFollowsTheParents) {
  Node* parent = Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2);
  Node* child = Node::create();
  child->setPosition(10, 5);
  child->setContentSize(Size(30, 20));
  child->setRotation(90);
  parent->addChild(child);
  // The child's place is 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60. Turned clockwise, its 30 by 20
  // content spans x from 0 to 20 and y from -30 to 0; doubled and moved, that is x 120 to 160 and
  // y 0 to 60, hence a box at (120,0) sized 40 by 60.
  EXPECT_EQ(engine::dumpNodeTree(parent, engine::DumpGeometry::LocalAndWorld),
            "Node name=\"\" tag=-1 pos=(100,50) visible=1 opacity=255 actions=0 size=(0,0) world=(100,50) "
            "worldBox=(100,50,0,0)\n"
            "  Node name=\"\" tag=-1 pos=(10,5) visible=1 opacity=255 actions=0 size=(30,20) world=(120,60) "
            "worldBox=(120,0,40,60)\n");
}

}  // namespace
