#include "engine/layout/layout_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/sprite.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

constexpr const char* kSample = "samples/sample_popup.csb";

class LayoutReaderTest : public quillow::test::ContentFixture {
 protected:
  // Collects log lines while a test body runs.
  void SetUp() override {
    ContentFixture::SetUp();
    previous_ = Log::setSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    Log::setSink(previous_);
    ContentFixture::TearDown();
  }
  static Node* path(Node* root, const std::vector<std::string>& names) {
    Node* n = root;
    for (const std::string& name : names) n = n ? n->getChildByName(name) : nullptr;
    return n;
  }
  std::vector<std::string> logLines;

 private:
  Log::Sink previous_;
};

TEST_F(LayoutReaderTest, BuildsTheSampleTreeWithEveryKind) {
  Node* root = LayoutReader::createNode(kSample);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getContentSize(), Size(720, 1280));
  Node* panel = path(root, {"frame", "panel"});
  ASSERT_NE(dynamic_cast<ui::ImageView*>(panel), nullptr);
  EXPECT_EQ(panel->getContentSize(), Size(600, 700));

  auto* title = dynamic_cast<ui::Text*>(path(panel, {"title", "Text"}));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "Title");
  EXPECT_EQ(title->getCustomProperty(), "300*60");
  EXPECT_EQ(title->getContentSize(), Size(100, 50));
  EXPECT_EQ(title->getTextColor(), Color4B(255, 240, 200, 255));

  auto* ok = dynamic_cast<ui::Button*>(panel->getChildByName("ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTag(), 1);
  EXPECT_TRUE(ok->isTouchEnabled());
  EXPECT_EQ(ok->getContentSize(), Size(120, 48));
  ASSERT_NE(ok->getTitleLabel(), nullptr);
  EXPECT_EQ(ok->getTitleText(), "OK");

  auto* background = dynamic_cast<ui::Layout*>(root->getChildByName("background"));
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->isTouchEnabled());
  EXPECT_EQ(background->getBackGroundColorType(), ui::Layout::BackGroundColorType::SOLID);
  EXPECT_EQ(background->getAnchorPoint(), Vec2::ZERO);

  auto* bar = dynamic_cast<ui::LoadingBar*>(panel->getChildByName("bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getPercent(), 40);
  auto* count = dynamic_cast<ui::TextBMFont*>(panel->getChildByName("count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getContentSize(), Size(80, 30));
  auto* star = dynamic_cast<Sprite*>(panel->getChildByName("star"));
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->getSpriteFrameName(), "samples/star_1.png");
  auto* sparkle = dynamic_cast<ParticleSystem*>(panel->getChildByName("sparkle"));
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(sparkle->isActive());

  auto* list = dynamic_cast<ui::ScrollView*>(panel->getChildByName("list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getInnerContainerSize(), Size(500, 300));
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -200));
  auto* row = dynamic_cast<ui::Button*>(list->getChildByName("row_1"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getParent(), list->getInnerContainer());
  EXPECT_FALSE(row->isSwallowTouches());
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(LayoutReaderTest, EveryLoadIsAFreshTree) {
  Node* first = LayoutReader::createNode(kSample);
  Node* second = LayoutReader::createNode(kSample);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  path(first, {"frame", "panel", "message"})->setVisible(false);
  EXPECT_TRUE(path(second, {"frame", "panel", "message"})->isVisible());
}

TEST_F(LayoutReaderTest, BadFilesGiveNullAndOneLogLine) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{ this is not json"},
      {"not an object", "[1, 2]"},
      {"no root", R"({"timeline": {"duration": 3}})"},
      {"root not an object", R"({"root": 5})"},
      {"unknown type", R"({"root": {"type": "node", "children": [{"type": "window"}]}})"},
      {"name not a string", R"({"root": {"name": 7}})"},
      {"tag not an integer", R"({"root": {"tag": 1.5}})"},
      {"position of one number", R"({"root": {"position": [1]}})"},
      {"position not numbers", R"({"root": {"position": ["a", "b"]}})"},
      {"negative size", R"({"root": {"size": [-1, 4]}})"},
      {"children not a list", R"({"root": {"children": {"a": 1}}})"},
      {"child not an object", R"({"root": {"children": [3]}})"},
      {"visible not a bool", R"({"root": {"visible": "yes"}})"},
      {"widget flag not a bool", R"({"root": {"type": "button", "enabled": 1}})"},
      {"colour too short", R"({"root": {"color": [1, 2]}})"},
      {"two-character start", R"({"root": {"type": "atlas", "startChar": "01"}})"},
      {"atlas cell past any picture", R"({"root": {"type": "atlas", "cellSize": [1e20, 32]}})"},
      {"sheets not a list", R"({"spriteSheets": "a.plist", "root": {}})"},
  };
  for (const auto& c : cases) {
    logLines.clear();
    EXPECT_EQ(LayoutReader::createNodeFromText(c.text, "bad.csb"), nullptr) << c.what;
    ASSERT_EQ(logLines.size(), 1u) << c.what;
    EXPECT_NE(logLines[0].find("bad.csb"), std::string::npos) << logLines[0];
  }
  logLines.clear();
  EXPECT_EQ(LayoutReader::createNode("samples/absent.csb"), nullptr);
  EXPECT_EQ(LayoutReader::createTimeline("samples/absent.csb"), nullptr);
  EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(LayoutReaderTest, ABadNodeIsNamedByItsPathFromTheRoot) {
  logLines.clear();
  const std::string text =
      R"({"root": {"name": "top", "children": [{"name": "fine"}, {"name": "mid", "children": [{"name": "leaf", "tag": 1.5}]}]}})";
  EXPECT_EQ(LayoutReader::createNodeFromText(text, "bad.csb"), nullptr);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("'tag' is not an integer (at node 'top/mid/leaf')"), std::string::npos) << logLines[0];
}

// A file of plain nodes is built from its settings read once; the tree is the
// one the JSON itself gives, field by field and child by child.
TEST_F(LayoutReaderTest, APlainFileBuildsTheSameTreeAsItsText) {
  const std::string text = R"({"root": {"name": "top", "tag": 4, "position": [10, 20], "anchor": [0.5, 0.5],
    "size": [30, 40], "rotation": 15, "visible": false, "opacity": 300, "color": [10, 20, 30], "z": 2,
    "customProperty": "a*b", "scale": 1.5, "children": [
      {"name": "b", "z": 3, "scale": [2, 0.5]},
      {"name": "a", "z": -1, "children": [{"type": "node", "name": "leaf", "opacity": -5}]},
      {"name": "c"}]}})";
  const std::string file = tempDir() + "/plain.csb";
  std::ofstream(file, std::ios::trunc) << text;
  FileUtils::getInstance()->purgeCachedEntries();
  const auto same = [](const auto& self, const Node* a, const Node* b) -> void {
    SCOPED_TRACE(a->getName());
    EXPECT_EQ(a->getName(), b->getName());
    EXPECT_EQ(a->getTag(), b->getTag());
    EXPECT_EQ(a->getPosition(), b->getPosition());
    EXPECT_EQ(a->getAnchorPoint(), b->getAnchorPoint());
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    EXPECT_EQ(a->getRotation(), b->getRotation());
    EXPECT_EQ(a->isVisible(), b->isVisible());
    EXPECT_EQ(a->getOpacity(), b->getOpacity());
    EXPECT_EQ(a->getColor(), b->getColor());
    EXPECT_EQ(a->getLocalZOrder(), b->getLocalZOrder());
    EXPECT_EQ(a->getCustomProperty(), b->getCustomProperty());
    EXPECT_EQ(a->getScaleX(), b->getScaleX());
    EXPECT_EQ(a->getScaleY(), b->getScaleY());
    ASSERT_EQ(a->getChildrenCount(), b->getChildrenCount());
    for (std::size_t i = 0; i < a->getChildrenCount(); ++i) self(self, a->getChildren()[i], b->getChildren()[i]);
  };
  const Node* fromText = LayoutReader::createNodeFromText(text, "plain.csb");
  ASSERT_NE(fromText, nullptr);
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load == 0 ? "first load" : "load from the kept settings");
    const Node* fromFile = LayoutReader::createNode(file);
    ASSERT_NE(fromFile, nullptr);
    same(same, fromText, fromFile);
    EXPECT_EQ(dumpNodeTree(fromFile), dumpNodeTree(fromText));
  }
  EXPECT_EQ(fromText->getChildren()[0]->getName(), "a") << "children stand in z order";
  EXPECT_EQ(fromText->getOpacity(), 255);
}

// A layout file is parsed once and its later loads build from the kept parse,
// until the file layer clears what it found; a file that failed is read again.
TEST_F(LayoutReaderTest, KeptParsesLastUntilTheFileLayerClears) {
  const std::string file = tempDir() + "/kept.csb";
  const auto put = [&](const std::string& text) { std::ofstream(file, std::ios::trunc) << text; };
  const auto layout = [](int tag, int duration) {
    return R"({"root": {"tag": )" + std::to_string(tag) + R"(}, "timeline": {"duration": )" + std::to_string(duration) +
           "}}";
  };
  const auto tagNow = [&] {
    Node* node = LayoutReader::createNode(file);
    return node ? node->getTag() : -1;
  };
  const auto durationNow = [&] {
    Timeline* timeline = LayoutReader::createTimeline(file);
    return timeline ? timeline->getDuration() : -1;
  };
  FileUtils* files = FileUtils::getInstance();
  const struct {
    const char* what;
    std::function<void()> clear;
  } clearings[] = {
      {"purge", [&] { files->purgeCachedEntries(); }},
      {"asset root", [&] { files->setAssetRoot(files->getAssetRoot()); }},
      {"search paths", [&] { files->setSearchPaths(files->getSearchPaths()); }},
      {"a write", [&] { files->writeStringToFile("x", "other.txt"); }},
  };
  int tag = 1;
  put(layout(tag, 10 * tag));
  files->purgeCachedEntries();
  for (const auto& c : clearings) {
    ASSERT_EQ(tagNow(), tag) << c.what;
    ASSERT_EQ(durationNow(), 10 * tag) << c.what;
    put(layout(tag + 1, 10 * (tag + 1)));
    EXPECT_EQ(tagNow(), tag) << c.what << ": a changed file is not read again";
    EXPECT_EQ(durationNow(), 10 * tag) << c.what;
    c.clear();
    ++tag;
    EXPECT_EQ(tagNow(), tag) << c.what;
    EXPECT_EQ(durationNow(), 10 * tag) << c.what;
  }
  // A file that does not parse is not kept: mended, it loads at once.
  put("{ broken");
  files->purgeCachedEntries();
  logLines.clear();
  EXPECT_EQ(tagNow(), -1);
  EXPECT_EQ(tagNow(), -1);
  EXPECT_EQ(logLines.size(), 2u) << "each failed load logs";
  put(layout(7, 70));
  EXPECT_EQ(tagNow(), 7);
  EXPECT_EQ(durationNow(), 70);
}

TEST_F(LayoutReaderTest, TreesPastTheLimitsAreRefused) {
  std::string deep = R"({"root": )";
  for (int i = 0; i < kMaxLayoutDepth + 1; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < kMaxLayoutDepth + 1; ++i) deep += "]}";
  deep += "}";
  EXPECT_EQ(LayoutReader::createNodeFromText(deep, "deep.csb"), nullptr);
  std::string wide = R"({"root": {"children": [)";
  for (int i = 0; i < kMaxLayoutNodes; ++i) wide += i ? ",{}" : "{}";
  wide += "]}}";
  EXPECT_EQ(LayoutReader::createNodeFromText(wide, "wide.csb"), nullptr);
  EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(LayoutReaderTest, MissingPicturesAndParticlesKeepTheTree) {
  Node* root = LayoutReader::createNodeFromText(
      R"({"root": {"children": [
          {"type": "sprite", "name": "s", "frame": "samples/none.png"},
          {"type": "image", "name": "i", "image": "samples/none.png"},
          {"type": "particle", "name": "p", "plist": "samples/none.plist"}]}})",
      "partial.csb");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getChildByName("s")->getContentSize(), Size(0, 0));
  EXPECT_EQ(root->getChildByName("i")->getContentSize(), Size(0, 0));
  EXPECT_STREQ(root->getChildByName("p")->getTypeName(), "Node");
  EXPECT_FALSE(logLines.empty());
}

TEST_F(LayoutReaderTest, DumpShowsWidgetAndTimelineFields) {
  Scene* scene = runScene();
  Node* root = LayoutReader::createNode(kSample);
  scene->addChild(root);
  Timeline* timeline = LayoutReader::createTimeline(kSample);
  timeline->runOn(root);
  timeline->play(0, 35, false);
  tick(10);
  const std::string dump = dumpNodeTree(root);
  for (const char* expected : {"Node name=\"root\"", "timeline=10 range=0..35 playing", "Button name=\"ok\" tag=1",
                               "image=\"samples/button_normal.png\"", "touch=1 enabled=1", "Text name=\"Text\"",
                               "text=\"OK\"", "custom=\"100*40\"", "LoadingBar name=\"bar\"", "percent=40",
                               "ScrollView name=\"list\"", "inner=(0,-200)", "ParticleSystem name=\"sparkle\""}) {
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
  }
}

}  // namespace
}  // namespace engine
