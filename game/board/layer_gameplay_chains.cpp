// A popped anchor sets its iron chain or vine free: the link pieces along each
// of its lines are released one after the other, 0.2 s apart. The codes clear
// at once, so a search in the meantime already sees the links free; the delayed
// step only shows the release.
#include <array>
#include <vector>

#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/sound.h"

namespace {

enum class Step { Right, Left, UpLeft, UpRight, DownLeft, DownRight };

// The next cell in a direction; odd rows sit half a cell to the right.
PlateIdx stepFrom(PlateIdx cell, Step step) {
  const int odd = (cell.row & 1) != 0 ? 1 : 0;
  switch (step) {
    case Step::Right: return {cell.column + 1, cell.row};
    case Step::Left: return {cell.column - 1, cell.row};
    case Step::UpLeft: return {cell.column - 1 + odd, cell.row - 1};
    case Step::UpRight: return {cell.column + odd, cell.row - 1};
    case Step::DownLeft: return {cell.column - 1 + odd, cell.row + 1};
    case Step::DownRight: return {cell.column + odd, cell.row + 1};
  }
  return cell;
}

struct Line {
  Step step;
  bool (*accepts)(int code);
};

bool horizontalLink(int code) { return code == 16 || code == 35 || code == 38; }
bool diagonalLink(int code) {
  return code == 17 || code == 18 || code == 36 || code == 37 || code == 39 || code == 40;
}
bool anyVineLink(int code) { return code >= 211; }
bool vineUpLeft(int code) { return code == 217 || code == 218; }
bool vineUpRight(int code) { return code == 215 || code == 216; }
bool vineDownLeft(int code) { return code == 219 || code == 220; }
bool vineDownRight(int code) { return code == 221 || code == 222; }

// The lines a chain anchor releases, in order; none for a code that is no anchor.
std::vector<Line> chainLines(int anchor) {
  switch (anchor) {
    case 19: return {{Step::Right, horizontalLink}, {Step::Left, horizontalLink}};
    case 44: return {{Step::Right, horizontalLink}};
    case 47: return {{Step::Left, horizontalLink}};
    case 20: return {{Step::UpLeft, diagonalLink}, {Step::DownRight, diagonalLink}};
    case 21: return {{Step::UpRight, diagonalLink}, {Step::DownLeft, diagonalLink}};
    case 45: return {{Step::DownRight, diagonalLink}};
    case 46: return {{Step::UpRight, diagonalLink}};
    case 48: return {{Step::UpLeft, diagonalLink}};
    case 49: return {{Step::DownLeft, diagonalLink}};
    default: return {};
  }
}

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
  auto walk = [this, anchor, &playRelease](const Line& line, bool chain) {
    PlateIdx cell = anchor;
    for (int j = 1;; ++j) {
      cell = stepFrom(cell, line.step);
      if (!isValidCell(cell)) return;
      Bubble* link = bubbleAt(cell);
      if (link == nullptr) return;
      if (chain && link->kind != static_cast<int>(BubbleTypes::Normal)) return;
      std::int32_t& code = chain ? link->ironChainCode : link->vineChainCode;
      if (!line.accepts(code)) return;
      code = kNoDecoration;
      link->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(j) * kLinkStep),
                                               engine::CallFunc::create([link, playRelease] {
                                                 playRelease(link->getPosition());
                                                 link->refresh();
                                               })));
    }
  };
  const std::vector<Line> lines = chainLines(removed->ironChainCode);
  if (!lines.empty()) {
    playRelease(removed->getPosition());
    removed->ironChainCode = kNoDecoration;
    for (const Line& line : lines) walk(line, true);
  }
  if (removed->vineChainCode == kVineAnchor) {
    playSound("bd_dis_step", false);
    removed->vineChainCode = kNoDecoration;
    for (const Line& line : kVineLines) walk(line, false);
  }
}
