/*
 * Pins down the classification rules for kind ids, colours, chain codes and attachment ids. Most
 * tests run a predicate over a range of ids and compare the whole set it accepts, so an id wrongly
 * added fails just as one wrongly dropped does.
 */
#include "game/bubbles/bubble_types.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Scans one id beyond each end, -1 and kBubbleTypeCount, so a predicate that accepts an id out of
// range shows up in the set.
std::set<int> kindsWhere(bool (*test)(int)) {
  std::set<int> kinds;
  for (int kind = -1; kind <= kBubbleTypeCount; ++kind)
    if (test(kind)) kinds.insert(kind);
  return kinds;
}

TEST(BubbleKindGroups, MembersOfEachGroup) {
  struct Case {
    const char* group;
    bool (*test)(int);
    std::set<int> kinds;
  };
  const Case cases[] = {
      {"affects neighbours", kindAffectsNeighbours, {3, 4, 6, 7, 8, 12, 14, 43, 44, 45, 55, 66, 67}},
      {"path target", kindIsPathTarget, {0, 41}},
      {"valid end cell", kindIsValidEndCell, {0, 16, 41}},
      {"keeps own colour", kindKeepsOwnColour, {5, 34, 46, 47, 58}},
      {"normal colour", kindReportsNormalColour, {1, 11, 20, 22, 25}},
      {"own pop effect", kindHasOwnPopEffect, {2, 3, 6, 7}},
      {"random booster", kindIsRandomBooster, {4, 6, 7, 8, 13}},
  };
  for (const Case& c : cases) EXPECT_EQ(kindsWhere(c.test), c.kinds) << c.group;

  // Collects the kinds that resist effects, as they are the shorter list. Only valid ids are asked
  // here.
  std::set<int> fixed;
  for (int kind = 0; kind < kBubbleTypeCount; ++kind)
    if (!kindRemovableByEffect(kind)) fixed.insert(kind);
  EXPECT_EQ(fixed, (std::set<int>{23, 24, 36, 39, 41, 48, 52, 53, 54, 57}));
}

TEST(BubbleKindGroups, ZOrders) {
  struct Case {
    int zOrder;
    std::set<int> kinds;
  };
  const Case cases[] = {
      {7, {36, 38, 46, 48, 63}}, {8, {30, 57, 58, 66}}, {4, {4, 7, 8, 14}}, {5, {44}}, {2, {20, 24, 31, 33, 37, 54}},
  };
  std::set<int> placed;
  for (const Case& c : cases) {
    for (int kind : c.kinds) EXPECT_EQ(kindZOrder(kind), c.zOrder) << kind;
    placed.insert(c.kinds.begin(), c.kinds.end());
  }
  // Kinds outside the table must have order 0, and so must the two ids just out of range.
  for (int kind = -1; kind <= kBubbleTypeCount; ++kind)
    if (!placed.count(kind)) {
      EXPECT_EQ(kindZOrder(kind), 0) << kind;
    }
}

TEST(BubbleColours, TintsOfThePaintColours) {
  const auto red = bubbleColourTint(BubbleColors::Red);
  ASSERT_TRUE(red);
  EXPECT_EQ(red->red, 230);
  EXPECT_EQ(red->green, 28);
  EXPECT_EQ(red->blue, 22);
  const auto cyan = bubbleColourTint(BubbleColors::Cyan);
  ASSERT_TRUE(cyan);
  EXPECT_EQ(cyan->green, 241);
  // Special colours and values outside the enum have no tint, so callers must test the result
  // before reading it.
  for (BubbleColors none : {BubbleColors::None, BubbleColors::Crown, BubbleColors::BigBomb, BubbleColors::Rainbow,
                            static_cast<BubbleColors>(-1), static_cast<BubbleColors>(99)})
    EXPECT_FALSE(bubbleColourTint(none));
}

TEST(BubbleChains, IronAndVineCodes) {
  std::set<int> iron, ironHides, vineHides;
  for (int code = -1; code < 300; ++code) {
    if (isIronChainCode(code)) iron.insert(code);
    if (ironChainHidesColour(code)) ironHides.insert(code);
    // The hiding rule is asked only about codes already known as vine codes. Of 210 to 222 all but
    // 210 hide the colour, which gives 12.
    if (isVineChainCode(code) && vineChainHidesColour(code)) vineHides.insert(code);
  }
  EXPECT_EQ(iron, (std::set<int>{16, 17, 18, 19, 20, 21, 35, 36, 37, 38, 39, 40, 44, 45, 46, 47, 48, 49}));
  EXPECT_EQ(ironHides, (std::set<int>{16, 17, 18, 35, 36, 37, 38, 39, 40}));
  EXPECT_EQ(vineHides.size(), 12u);
  EXPECT_FALSE(vineHides.count(210));
  EXPECT_FALSE(vineChainHidesColour(kNoDecoration));

  struct Case {
    int code;
    int picture;
    int rotation;
  };
  // Above 210 the codes come in pairs sharing a rotation, the odd code with picture 2 and the even
  // one with picture 3: 215 and 216 both turn by 120.
  const Case cases[] = {
      {210, 1, 0},  {211, 2, 0},  {212, 3, 0},   {213, 2, 180}, {214, 3, 180}, {215, 2, 120}, {216, 3, 120},
      {217, 2, 60}, {218, 3, 60}, {219, 2, 300}, {220, 3, 300}, {221, 2, 240}, {222, 3, 240},
  };
  for (const Case& c : cases) {
    const auto look = vineChainLook(c.code);
    ASSERT_TRUE(look) << c.code;
    EXPECT_EQ(look->picture, c.picture) << c.code;
    EXPECT_EQ(look->rotation, c.rotation) << c.code;
  }
  EXPECT_FALSE(vineChainLook(209));
  EXPECT_FALSE(vineChainLook(223));
}

// The ids have gaps, such as 4 and 6 to 10, so being below the count does not make an id known.
TEST(BubbleAttachments, OnlyNamedIdsHaveAMeaning) {
  std::set<int> known;
  for (int id = -1; id <= kBubbleAttachmentCount; ++id)
    if (isKnownAttachment(id)) known.insert(id);
  EXPECT_EQ(known, (std::set<int>{0, 1, 2, 3, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 36, 37}));
}

}  // namespace
