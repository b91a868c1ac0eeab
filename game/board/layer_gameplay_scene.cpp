// The level's scene on the play layer: the grid sized for the level, the board's
// layers, the level's bubbles laid into the grid, the slide-in and the board frame.
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_lost_popup.h"

namespace {

// These are z orders among the children of bubbleLayer, where a lower value draws behind a higher
// one. The under layer goes below the bubbles, and the effects go above both the top root and the
// board frame, which share 10.
constexpr int kUnderLayerZ = -100;
constexpr int kTopRootZ = 10;
constexpr int kEffectLayerZ = 12;
constexpr int kBoardFrameZ = 10;

// The board slides in from above after a short wait, except on the first level.
constexpr float kSlideInWait = 0.3f;
constexpr float kSlideInTime = 1.2f;

constexpr int kSlotParkFrame = 1406;
constexpr int kSlotParkCloudName = 1423;
constexpr int kSlotParkTibboName = 1422;
constexpr const char* kParkCloudSkeleton = "att_online/att_meeting/ParkCloud.skel";
constexpr const char* kParkCloudAtlas = "att_online/att_meeting/ParkCloud.atlas";
constexpr const char* kParkFireplace = "begin/delegation/penn_fireplace.png";
constexpr float kParkFireplaceX = 360;
constexpr float kParkFireplaceY = 480;
constexpr float kParkFireplaceTallY = 602;
constexpr float kParkFireplaceY11 = 436;
constexpr float kParkFireplaceTallY11 = 544;
constexpr const char* kFrameTwelveColumns = "begin/delegation/prac_digest.png";
constexpr const char* kFrameOtherColumns = "begin/delegation/prac_loose.png";

}  // namespace

// Returns false before it makes any node when the grid size is refused. bubbleLayer then stays
// unset by this call, and tryShoot tests exactly that to refuse shots on a board that did not
// build.
bool LayerGameplay::initLevelScene() {
  int columns = LevelStore::cx;
  int rows = LevelStore::cy;
  // A keyword level takes its size from its own table: the outer list gives the rows and the first
  // row gives the columns. Nine rows whose first holds 11 entries make 11 columns by 9 rows. An
  // empty table gives 0 by 0, without calling front() on it.
  if (LevelStore::levelSet == kLevelSetKeyword) {
    rows = static_cast<int>(LevelStore::bubbles.size());
    columns = rows > 0 ? static_cast<int>(LevelStore::bubbles.front().size()) : 0;
  }
  if (!setGridSize(columns, rows, isTallScreen())) {
    ENGINE_LOG_WARN("play board: level %d has no usable grid (%d columns, %d rows)", level, columns, rows);
    return false;
  }

  // The four nodes made below hang under bubbleLayer, so moving that one node carries them all, as
  // the slide-in does.
  bubbleLayer = engine::Node::create();
  addChild(bubbleLayer.get());
  underLayer = engine::Node::create();
  bubbleLayer->addChild(underLayer.get(), kUnderLayerZ);
  bottomRoot = engine::Node::create();
  bubbleLayer->addChild(bottomRoot.get());
  topRoot = engine::Node::create();
  bubbleLayer->addChild(topRoot.get(), kTopRootZ);
  effectLayer = engine::Node::create();
  bubbleLayer->addChild(effectLayer.get(), kEffectLayerZ);
  // Bubble keeps these two roots as statics shared by all bubbles, so they are set before
  // layLevelBubbles runs. A new scene replaces the roots of the previous one.
  Bubble::nodeBottomRoot = bottomRoot.get();
  Bubble::nodeTopRoot = topRoot.get();

  if (level != kFirstLevel) {
    const float height = boardSize.height;
    // Both candidates are negative and max takes the one nearer zero, so the slide never covers
    // more than two board heights. With height 1280 and cells 60 wide, 20 rows start at -2480,
    // while 40 rows would give -3680 and are held at -2560.
    bubbleLayer->setPosition(0, std::max(-2 * height, -static_cast<float>(rowCount) * cellWidth - height));
    bubbleLayer->runAction(
        engine::Sequence::create(engine::DelayTime::create(kSlideInWait),
                                 engine::EaseSineOut::create(engine::MoveTo::create(kSlideInTime, {0, 0}))));
  }

  // The count is static and outlives a level, so it is cleared before the bubbles are laid. Only
  // the keyword set then stores the returned total.
  LayerLevelLostPopup::totalBubbleCount = 0;
  const int total = layLevelBubbles(LevelStore::levelSet, bubbleLayer.get());
  if (LevelStore::levelSet == kLevelSetKeyword) LayerLevelLostPopup::totalBubbleCount = total;

  if (levelMode == kModePark) {
    boardFrame = createSlotLayout(kSlotParkFrame);
    if (boardFrame) {
      // A skeleton that cannot be made is left out and the frame is still used. Both figures are
      // children of the frame, so they follow it when the board scrolls.
      if (engine::SkeletonAnimation* cloud = createBubbleSkeleton(kParkCloudSkeleton, kParkCloudAtlas)) {
        cloud->setAnimation(0, "cloud_idle", true);
        boardFrame->addChild(cloud, 0, getNameById(kSlotParkCloudName));
      }
      if (engine::SkeletonAnimation* tibbo = createBubbleSkeleton(kParkTibboSkeleton, kParkTibboAtlas)) {
        tibbo->setAnimation(0, "bigtibbo_idle", true);
        boardFrame->addChild(tibbo, 0, getNameById(kSlotParkTibboName));
      }
    }
    if (engine::Sprite* fireplace = engine::Sprite::createWithSpriteFrameName(kParkFireplace)) {
      const bool tall = isTallScreen();
      float y = tall ? kParkFireplaceTallY : kParkFireplaceY;
      // Boards of 11 columns have their own heights: 544 on a tall screen and 436 otherwise,
      // against 602 and 480 for other widths.
      if (columnCount == 11) y = tall ? kParkFireplaceTallY11 : kParkFireplaceY11;
      fireplace->setPosition(kParkFireplaceX, y);
      // The fireplace belongs to bubbleLayer and not to the frame. It slides in with the board,
      // but moveRowsIntoPlace, which moves the frame, leaves it where it is.
      bubbleLayer->addChild(fireplace);
    }
  } else {
    boardFrame =
        engine::Sprite::createWithSpriteFrameName(columnCount == 12 ? kFrameTwelveColumns : kFrameOtherColumns);
  }
  // Either branch can leave the frame null. The level then runs without one, and the scroll code
  // tests for it too.
  if (boardFrame) bubbleLayer->addChild(boardFrame.get(), kBoardFrameZ);

  placeBubbles();
  if (levelMode != kModeVillainStart) placeEventTickets();
  applyColourHelp();
  return true;
}
