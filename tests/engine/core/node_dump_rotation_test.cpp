// The dump's turn about the x and y axes: printed for a node turned out of the
// screen's plane, left out for an upright node (so the dumps of flat scenes
// read as before), and not repeated for a node whose own fields print it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/ref.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// A node kind that prints its turn itself, as a 3D model does.
class TurnedModel final : public Node {
 public:
  void describe(std::string& out) const override {
    Node::describe(out);
    out += " rotation3d=own";
  }
};

std::string dumpOf(Node* node) { return engine::dumpNodeTree(node); }

class NodeDumpRotation : public quillow::test::EngineFixture {};

TEST_F(NodeDumpRotation, PrintsOnlyATurnOutOfTheScreensPlane) {
  struct Case {
    Vec3 degrees;
    const char* expected;  // the rotation part of the line, or "" for none
  } const cases[] = {
      {{0, 0, 0}, ""},
      {{0, 0, 45}, ""},  // the plain rotation: not a 3D turn
      {{230, 60, 96}, " rotation3d=(230,60,96)"},
      {{0, -1, 0}, " rotation3d=(0,-1,0)"},
      {{0.5f, 0, 0}, " rotation3d=(0.5,0,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    engine::RefPtr<Node> node(Node::create());
    node->setName("holder");
    node->setRotation3D(c.degrees);
    EXPECT_EQ(dumpOf(node.get()),
              std::string("Node name=\"holder\" tag=-1 pos=(0,0) visible=1 opacity=255 actions=0") + c.expected + "\n");
  }
}

TEST_F(NodeDumpRotation, ANodeThatPrintsItsOwnTurnIsNotRepeated) {
  engine::RefPtr<TurnedModel> model(engine::createAutoreleased<TurnedModel>());
  model->setRotation3D({10, 20, 30});
  const std::string dump = dumpOf(model.get());
  EXPECT_NE(dump.find(" rotation3d=own"), std::string::npos) << dump;
  EXPECT_EQ(dump.find(" rotation3d=("), std::string::npos) << dump;
}

}  // namespace
