/*
 * Loads sprite frames from property-list sheets and from a JSON frame index, then looks them up by
 * name. Files made for a test go into the fixture's temporary directory, while the sample sheet
 * and its index come from the content folders. A lookup that misses can load the index by itself,
 * so in these tests the order of adding and looking up matters. Sheets that cannot be read must
 * leave the cache unchanged.
 */
#include "engine/sprites/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/system/log.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

class SpriteFrameCacheTest : public quillow::test::ContentFixture {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = tempDir() + "/" + name;
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is handed to the cache.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The body lands inside the root dictionary, so it has to be a run of keys and values.
  static std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
  }
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, SheetFramesKeepRectOffsetRotationAndSourceSize) {
  ASSERT_TRUE(cache->addSpriteFramesWithFile("samples/sample_sheet.plist"));
  EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("samples/sample_sheet.plist"));
  const struct {
    const char* name;
    Rect rect;
    // A trimmed frame keeps both sizes: star_4 occupies 30 by 28 in the sheet but still reports
    // its untrimmed 32 by 32, with the offset giving its shift. It is also the one stored rotated.
    bool rotated;
    Vec2 offset;
    Size original;
  } cases[] = {
      {"samples/star_1.png", {0, 0, 32, 32}, false, {0, 0}, {32, 32}},
      {"samples/star_4.png", {96, 0, 30, 28}, true, {1, -2}, {32, 32}},
      {"samples/button_pressed.png", {120, 32, 120, 48}, false, {0, 0}, {120, 48}},
  };
  for (const auto& c : cases) {
    SpriteFrame* frame = cache->getSpriteFrameByName(c.name);
    ASSERT_NE(frame, nullptr) << c.name;
    EXPECT_EQ(frame->getRect(), c.rect) << c.name;
    EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
    EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
    EXPECT_EQ(frame->getOriginalSize(), c.original) << c.name;
    EXPECT_EQ(frame->getTextureName(), "samples/sample_sheet.png") << c.name;
    EXPECT_EQ(frame->getName(), c.name);
  }
  // A name in neither the sheet nor the index gives null.
  EXPECT_EQ(cache->getSpriteFrameByName("samples/star_9.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ReadsTheOlderAndNewerSheetFormats) {
  // Format 0 spells out each number under its own key. The original width of -14 has to come back
  // as 14, so the sign is dropped. The sheet names no texture, so its own path with a png ending
  // is used: old.plist gives old.png.
  const std::string format0 = write(
      "old.plist", plist("<key>frames</key><dict><key>a.png</key><dict>"
                         "<key>x</key><integer>4</integer><key>y</key><integer>6</integer>"
                         "<key>width</key><integer>10</integer><key>height</key><integer>12</integer>"
                         "<key>offsetX</key><real>1</real><key>offsetY</key><real>2</real>"
                         "<key>originalWidth</key><integer>-14</integer><key>originalHeight</key><integer>16</integer>"
                         "</dict></dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict>"));
  // Format 3 packs rectangles and sizes into strings in braces and names its texture in the
  // metadata. That name is taken relative to the sheet's own directory, not to the search paths.
  const std::string format3 =
      write("new.plist",
            plist("<key>frames</key><dict><key>b.png</key><dict>"
                  "<key>textureRect</key><string>{{1,2},{3,4}}</string><key>spriteOffset</key><string>{5,6}</string>"
                  "<key>spriteSourceSize</key><string>{7,8}</string><key>textureRotated</key><true/>"
                  "<key>aliases</key><array><string>b_alias.png</string></array>"
                  "</dict></dict><key>metadata</key><dict><key>format</key><integer>3</integer>"
                  "<key>textureFileName</key><string>atlas.png</string></dict>"));
  ASSERT_TRUE(cache->addSpriteFramesWithFile(format0));
  ASSERT_TRUE(cache->addSpriteFramesWithFile(format3));
  SpriteFrame* a = cache->getSpriteFrameByName("a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getRect(), Rect(4, 6, 10, 12));
  EXPECT_EQ(a->getOffset(), Vec2(1, 2));
  EXPECT_EQ(a->getOriginalSize(), Size(14, 16));
  EXPECT_EQ(a->getTextureName(), tempDir() + "/old.png");
  SpriteFrame* b = cache->getSpriteFrameByName("b.png");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getRect(), Rect(1, 2, 3, 4));
  EXPECT_TRUE(b->isRotated());
  EXPECT_EQ(b->getOriginalSize(), Size(7, 8));
  EXPECT_EQ(b->getTextureName(), tempDir() + "/atlas.png");
  // An alias leads to the same frame object, not to a copy.
  EXPECT_EQ(cache->getSpriteFrameByName("b_alias.png"), b);
}

TEST_F(SpriteFrameCacheTest, BadSheetsFailWithALogLineAndAddNothing) {
  std::vector<std::string> lines;
  const auto previous = Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  // Three ways to fail: no file, a valid file without a frames entry, and text that breaks off.
  // Each returns false and logs one line.
  EXPECT_FALSE(cache->addSpriteFramesWithFile("samples/absent.plist"));
  EXPECT_FALSE(cache->addSpriteFramesWithFile(write("noframes.plist", plist("<key>x</key><true/>"))));
  EXPECT_FALSE(cache->addSpriteFramesWithFile(write("broken.plist", "<plist><dict><key>frames")));
  Log::setSink(previous);
  EXPECT_EQ(lines.size(), 3u);
  // The count is read without a lookup by name, because a miss could load the index and add
  // frames.
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, FrameIndexLoadsAtTheFirstMissAndEarlierFramesWin) {
  SpriteFrame* own = SpriteFrame::create("mine.png", Rect(0, 0, 5, 5));
  // This has to happen before the first miss: the index brings in the sample sheet, which has a
  // star_1 too, and the frame already in the cache must be kept.
  cache->addSpriteFrame(own, "samples/star_1.png");
  // The index on the search paths lists the sample sheet and two frames of its own.
  SpriteFrame* badge = cache->getSpriteFrameByName("samples/index_badge.png");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getRect(), Rect(200, 0, 40, 40));
  EXPECT_EQ(badge->getTextureName(), "samples/sample_sheet.png");
  SpriteFrame* plain = cache->getSpriteFrameByName("samples/index_plain.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getRect(), Rect(0, 0, 300, 200));
  // star_2 belongs to the sheet that the index lists, so that sheet was loaded along with the
  // index's own frames.
  EXPECT_NE(cache->getSpriteFrameByName("samples/star_2.png"), nullptr);
  EXPECT_EQ(cache->getSpriteFrameByName("samples/star_1.png"), own);

  // Emptying the cache also lets the index load again, otherwise the lookup below would find
  // nothing.
  cache->removeSpriteFrames();
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
  EXPECT_NE(cache->getSpriteFrameByName("samples/index_badge.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, MalformedIndexEntriesAreSkipped) {
  // Only the first entry is usable: it has a sheet and a size, and needs no rectangle. The others
  // lack a size, give two of the four rectangle numbers, have a negative side, or are plain text
  // instead of an object.
  const std::string index = write("index.json", R"({"frames": {
      "ok.png": {"sheet": "s.png", "size": [2, 3]},
      "nosize.png": {"sheet": "s.png"},
      "badrect.png": {"sheet": "s.png", "size": [2, 3], "rect": [1, 2]},
      "negative.png": {"sheet": "s.png", "size": [-2, 3]},
      "text.png": "s.png"}})");
  // Bad entries do not fail the load as a whole; they are passed over and the result is still
  // true.
  EXPECT_TRUE(cache->loadFrameIndex(index));
  EXPECT_NE(cache->getSpriteFrameByName("ok.png"), nullptr);
  EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
  // Text that is not complete JSON does fail the load, unlike a bad entry in a readable index.
  EXPECT_FALSE(cache->loadFrameIndex(write("bad.json", "[1, 2")));
}

}  // namespace
}  // namespace engine
