#include "engine/ui/image_view.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/content_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::ui {
namespace {

using ImageViewTest = quillow::test::ContentFixture;

// A picture comes from a cached frame or an image file and gives the widget its
// size; an unknown one is logged and leaves an empty widget, and a set size wins.
TEST_F(ImageViewTest, PictureGivesItsSizeAndUnknownNamesShowNothing) {
  const struct {
    std::string name;
    TextureResType type;
    bool loaded;
    Size size;
  } cases[] = {
      {"samples/star_1.png", TextureResType::PLIST, true, Size(32, 32)},
      {"samples/sample_picture.png", TextureResType::LOCAL, true, Size(300, 200)},
      {"samples/no_such_picture.png", TextureResType::LOCAL, false, Size(0, 0)},
      {"samples/no_such_frame.png", TextureResType::PLIST, false, Size(0, 0)},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    ImageView* image = ImageView::create(c.name, c.type);
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(image->hasPicture(), c.loaded) << c.name;
    EXPECT_EQ(image->getContentSize(), c.size) << c.name;
    EXPECT_EQ(log.all().empty(), c.loaded) << c.name;
  }
  ImageView* sized = ImageView::create();
  sized->setContentSize(Size(50, 60));
  sized->loadTexture("samples/sample_picture.png");
  EXPECT_TRUE(sized->hasPicture());
  EXPECT_EQ(sized->getContentSize(), Size(50, 60));
  EXPECT_FALSE(sized->isTouchEnabled());
}

}  // namespace
}  // namespace engine::ui
