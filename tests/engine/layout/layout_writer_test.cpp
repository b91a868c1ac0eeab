/*
 * Builds layouts in memory with the builders, turns them into JSON and loads them back through
 * LayoutReader, so writer and reader are checked against each other. One test goes through a file
 * in the temporary directory and also plays the timeline it reads back; the other hands the text
 * straight to the reader.
 */
#include "engine/layout/layout_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/file_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

class LayoutWriterTest : public quillow::test::ContentFixture {
 protected:
  // Writes the file and gives its path for the reader.
  std::string write(const LayoutFileBuilder& file, const std::string& name) {
    const std::string path = tempDir() + "/" + name;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; a failed write is
    // reported here and the path is still returned.
    EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(file.toJson(), path));
    return path;
  }
};

TEST_F(LayoutWriterTest, WrittenPopupReadsBackWithItsTimeline) {
  LayoutFileBuilder file(
      LayoutNodeBuilder("node", "root")
          .size(720, 1280)
          .add(LayoutNodeBuilder("panel", "dim").size(720, 1280).set("touchEnabled", true).set("backgroundColor", {0, 0, 0}))
          .add(LayoutNodeBuilder("node", "frame")
                   .position(360, 640)
                   .add(LayoutNodeBuilder("image", "panel")
                            .size(600, 700)
                            .add(LayoutNodeBuilder("button", "ok").tag(7).position(300, 90).size(120, 48).set(
                                "swallow", false))
                            .add(LayoutNodeBuilder("text", "Text")
                                     .set("text", "Hello")
                                     .set("fontSize", 30)
                                     .customProperty("300*60")
                                     .opacity(200)
                                     .color(10, 20, 30)
                                     .z(-2)))));
  // Track paths are node names below the root, joined by slashes: "frame/panel" is the child panel
  // of the root's child frame. The duration of 100 covers the last key, the one that hides frame.
  file.timeline(100)
      .track(LayoutTrackBuilder("frame/panel", "scale").key(0, 0.5).key(35, 1.0))
      .track(LayoutTrackBuilder("frame", "visible").key(0, true).key(100, false))
      .track(LayoutTrackBuilder("frame", "position").key(0, {360, 540}).key(35, {360, 640}));
  const std::string path = write(file, "popup.csb");

  Scene* scene = runScene();
  Node* root = LayoutReader::createNode(path);
  ASSERT_NE(root, nullptr) << file.toJson();
  scene->addChild(root);
  Node* panel = root->getChildByName("frame")->getChildByName("panel");
  // The cast checks the widget type as well as the name: a plain node called ok would give null
  // here.
  auto* ok = dynamic_cast<ui::Button*>(panel->getChildByName("ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTag(), 7);
  EXPECT_FALSE(ok->isSwallowTouches());
  EXPECT_EQ(ok->getContentSize(), Size(120, 48));
  auto* text = dynamic_cast<ui::Text*>(panel->getChildByName("Text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Hello");
  EXPECT_EQ(text->getCustomProperty(), "300*60");
  EXPECT_EQ(text->getOpacity(), 200);
  EXPECT_EQ(text->getColor(), Color3B(10, 20, 30));
  EXPECT_EQ(text->getLocalZOrder(), -2);
  EXPECT_TRUE(dynamic_cast<ui::Layout*>(root->getChildByName("dim"))->isTouchEnabled());

  Timeline* timeline = LayoutReader::createTimeline(path);
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getDuration(), 100);
  timeline->runOn(root);
  // play applies its first frame at once, so the values of key 0 are already there before a tick
  // has run.
  timeline->play(0, 35, false);
  EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
  EXPECT_EQ(root->getChildByName("frame")->getPosition(), Vec2(360, 540));
  // One tick is one frame, so 35 ticks land on the second scale key, 1.0.
  tick(35);
  EXPECT_FLOAT_EQ(panel->getScale(), 1);
  timeline->gotoFrameAndPause(100);
  EXPECT_FALSE(root->getChildByName("frame")->isVisible());
}

TEST_F(LayoutWriterTest, TextsRoundTripExactlyAndFieldsSetTwiceKeepTheLast) {
  // Characters JSON has to escape (quote, backslash, newline, tab, a control character) plus a
  // two-byte UTF-8 letter. The space after \x01 is needed: a hex escape takes in the hex digits
  // that follow, and c, a and f are such digits.
  const std::string odd = "say \"hi\"\\ now\nnext\tline \x01 caf\xC3\xA9";
  LayoutNodeBuilder root("node", odd);
  root.tag(1).tag(2).customProperty(odd).scale(-1, 2).rotation(0.1f);
  root.add(LayoutNodeBuilder("text", "t").set("text", odd));
  const std::string json = LayoutFileBuilder(root).toJson();
  // Reading back tag 2 would not show a field written twice, so the text itself is searched for
  // the first value.
  EXPECT_EQ(json.find("\"tag\": 1"), std::string::npos) << json;
  Node* node = LayoutReader::createNodeFromText(json, "odd.csb");
  ASSERT_NE(node, nullptr) << json;
  EXPECT_EQ(node->getName(), odd);
  EXPECT_EQ(node->getCustomProperty(), odd);
  EXPECT_EQ(node->getTag(), 2);
  EXPECT_FLOAT_EQ(node->getScaleX(), -1);
  EXPECT_FLOAT_EQ(node->getScaleY(), 2);
  EXPECT_FLOAT_EQ(node->getRotation(), 0.1f);
  EXPECT_EQ(dynamic_cast<ui::Text*>(node->getChildByName("t"))->getString(), odd);
  // A file without a timeline reads as an empty one.
  auto data = LayoutReader::readTimelineData(json, "odd.csb");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->duration, 0);
}

}  // namespace
}  // namespace engine
