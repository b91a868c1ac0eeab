/*
 * Asks whether to leave the running stage. Tag 0 only closes the popup; the quit tag removes the
 * board at once and, when the close has run, puts a new event screen on the same parent.
 */
#include "game/events/timed/layer_magic_pair_quit.h"

#include "engine/core/node.h"
#include "engine/system/log.h"
#include "game/core/name_table.h"
#include "game/events/timed/layer_magic_pair.h"

namespace {

constexpr int kSlotLayout = 1864;
constexpr int kSlotClose = 290;
constexpr int kSlotKeepPlaying = 1477;
constexpr int kSlotQuit = 1478;
constexpr int kSlotMessage = 1476;
constexpr int kSlotTitle = 395;
constexpr int kTagQuit = 1;
constexpr int kOpenLast = 20;
constexpr int kCloseFirst = 80;
constexpr int kCloseLast = 100;
constexpr std::uint8_t kDimAlpha = 200;

}  // namespace

bool LayerMagicPairQuit::init() {
  if (!engine::Layer::init()) return false;
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(kSlotClose, 0);
  bindButton(kSlotKeepPlaying, 0);
  bindButton(kSlotQuit, kTagQuit);
  setText(kSlotKeepPlaying, 514);
  setText(kSlotQuit, 513);
  setText(kSlotMessage, 512);
  setText(kSlotTitle, 511);
  return true;
}

void LayerMagicPairQuit::onButton(int tag) {
  if (tag != kTagQuit) {
    close(kCloseFirst, kCloseLast);
    return;
  }
  // The parent is fetched while this layer is still attached, since both the board lookup and the
  // callback need it.
  engine::Node* parent = getParent();
  if (parent)
    if (engine::Node* board = parent->getChildByName(getNameById(LayerMagicPair::kBoardSlot)))
      board->removeFromParent();
  ENGINE_LOG_INFO("magic pair: stage %d given up", LayerMagicPair::getStage());
  // The callback runs later, so it holds its own reference to the parent; a raw pointer could
  // dangle by then.
  engine::RefPtr<engine::Node> keep(parent);
  close(kCloseFirst, kCloseLast, [keep] {
    if (keep)
      if (LayerMagicPair* screen = LayerMagicPair::create())
        keep->addChild(screen, 0, getNameById(LayerMagicPair::kScreenSlot));
  });
}
