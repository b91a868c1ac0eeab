/*
 * Tests the two steps of fitting a text: parseFitBox reads a "width*height" property, and fitScale
 * turns text size, box and language into a scale.
 */
#include "game/core/text_fit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TextFitBox, ReadsLeadingDigitsOfTwoParts) {
  // Each part needs leading digits with a value of at least 1. What follows the digits and a third
  // part are ignored, and a number too big for int becomes the largest int.
  const struct {
    const char* property;
    bool usable;
    int width, height;
  } cases[] = {
      {"300*60", true, 300, 60}, {"200*40*9", true, 200, 40},
      {"12px*7pt", true, 12, 7}, {"1*1", true, 1, 1},
      {"", false, 0, 0},         {"5*", false, 0, 0},
      {"300", false, 0, 0},      {"0*40", false, 0, 0},
      {"abc*40", false, 0, 0},   {"*40", false, 0, 0},
      {"-5*40", false, 0, 0},    {"99999999999*5", true, std::numeric_limits<int>::max(), 5},
  };
  for (const auto& c : cases) {
    const auto box = parseFitBox(c.property);
    ASSERT_EQ(box.has_value(), c.usable) << c.property;
    // An unusable box has no sizes to compare.
    if (!box) continue;
    EXPECT_EQ(box->width, c.width) << c.property;
    EXPECT_EQ(box->height, c.height) << c.property;
  }
}

TEST(TextFitScale, SmallerRatioCappedByLanguage) {
  // The scale is the smaller of boxW / w and boxH / h, capped at 1.05, or at 1.3 for language 29,
  // where the height ratio is first multiplied by 1.3: 100 x 100 in 200*50 gives min(2, 0.5 x 1.3)
  // = 0.65.
  const struct {
    float w, h, boxW, boxH;
    int language;
    bool heightFactor;
    float scale;
  } cases[] = {
      {400, 20, 200, 40, 0, true, 0.5f},   // long text shrinks
      {400, 20, 200, 40, 29, true, 0.5f},  // min(0.5, 2 x 1.3)
      {100, 20, 200, 40, 0, true, 1.05f},  // min(2, 2) capped
      {100, 20, 200, 40, 29, true, 1.3f},
      {100, 100, 200, 50, 29, true, 0.65f},  // the height factor gives language 29 more room
      {100, 100, 200, 50, 29, false, 0.5f},  // given boxes have no height factor
      {100, 100, 200, 50, 0, true, 0.5f},
      {1000, 10, 10, 100, 5, true, 0.01f},  // no lower bound
      {0, 0, 200, 40, 0, true, 1.05f},      // an empty text does not limit the scale
      {0, 20, 200, 10, 0, true, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(fitScale(c.w, c.h, c.boxW, c.boxH, c.language, c.heightFactor), c.scale)
        << c.w << "x" << c.h << " in " << c.boxW << "*" << c.boxH << " language " << c.language;
}

}  // namespace
