// A popped anchor sets its iron chain or vine free: the link pieces along each
// of its lines are released one after the other, 0.2 s apart. The codes clear
// at once, so a search in the meantime already sees the links free; the delayed
// step only shows the release.
#include <array>
#include <vector>

#include "engine/actions/actions.h"
#include "game/board/board_object_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/sound.h"

namespace {

using Step = HexStep;

struct Line {
  Step step;
  bool (*accepts)(int code);
};

bool anyVineLink(int code) { return code >= 211; }
bool vineUpLeft(int code) { return code == 217 || code == 218; }
bool vineUpRight(int code) { return code == 215 || code == 216; }
bool vineDownLeft(int code) { return code == 219 || code == 220; }
bool vineDownRight(int code) { return code == 221 || code == 222; }

constexpr int kVineAnchor = 210;
const std::array<Line, 6> kVineLines{{{Step::Right, anyVineLink},
                                      {Step::Left, anyVineLink},
                                      {Step::UpLeft, vineUpLeft},
                                      {Step::UpRight, vineUpRight},
                                      {Step::DownLeft, vineDownLeft},
                                      {Step::DownRight, vineDownRight}}};

constexpr float kLinkStep = 0.2f;
constexpr int kReleaseFrames = 60;
constexpr const char* kReleaseEffect = "begin/sql_shepherd.csb";

}  // namespace

void LayerGameplay::releaseChainsFrom(Bubble* removed) {
  if (removed == nullptr || removed->kind != static_cast<int>(BubbleTypes::Normal)) return;
  const PlateIdx anchor{removed->column, removed->row};
  auto playRelease = [this](engine::Vec2 at) {
    playSound("bd_bre_key", false);
    if (engine::Node* effect = playLayoutEffect(effectLayer.get(), kReleaseEffect, at, kReleaseFrames))
      effect->setScale(bubbleScale);
  };
  // Each link of the line is freed now and shown j x 0.2 s later.
  auto walk = [this, anchor, &playRelease](const Line& line) {
    PlateIdx cell = anchor;
    for (int j = 1;; ++j) {
      cell = hexStep(cell, line.step);
      if (!isValidCell(cell)) return;
      Bubble* link = bubbleAt(cell);
      if (link == nullptr) return;
      std::int32_t& code = link->vineChainCode;
      if (!line.accepts(code)) return;
      code = kNoDecoration;
      link->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(j) * kLinkStep),
                                               engine::CallFunc::create([link, playRelease] {
                                                 playRelease(link->getPosition());
                                                 link->refresh();
                                               })));
    }
  };
  releaseChainLock(access_, removed, playRelease);
  if (removed->vineChainCode == kVineAnchor) {
    playSound("bd_dis_step", false);
    removed->vineChainCode = kNoDecoration;
    for (const Line& line : kVineLines) walk(line);
  }
}
