#include "game/events/timed/layer_magic_pair_shop.h"

#include <string>

#include "engine/core/node.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/java_bridge.h"
#include "game/core/sound.h"
#include "game/shop/purchase_popups.h"

namespace {

constexpr int kSlotLayout = 1856;
constexpr int kSlotClose = 290;
constexpr int kSlotTitle = 395;
constexpr int kSlotPacks = 96;
constexpr int kSlotBuy = 608;
constexpr int kPacks = 3;
constexpr int kOpenLast = 50;
constexpr int kCloseFirst = 163;
constexpr int kCloseLast = 183;
constexpr std::uint8_t kDimAlpha = 200;
// The mini-game purchase type under which the delivery hands tickets to the magic pair.
constexpr int kMagicPairPurchaseType = 0;

}  // namespace

bool LayerMagicPairShop::init() {
  if (!engine::Layer::init()) return false;
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(kSlotClose, 0);
  setText(kSlotTitle, 499);
  engine::Node* packs = findMagicPairNode(root.get(), kSlotPacks);
  for (int n = 1; n <= kPacks && packs; ++n)
    if (engine::Node* pack = packs->getChildByName("Node" + std::to_string(n)))
      routeButton(childBySlot(pack, kSlotBuy), n);
  return true;
}

void LayerMagicPairShop::onButton(int tag) {
  if (tag == 0) {
    close(kCloseFirst, kCloseLast);
    return;
  }
  playSound("bd_she_profile", false);
  LayerMiniGameBuyComplete::type = kMagicPairPurchaseType;
  ENGINE_LOG_INFO("magic pair shop: pack %d asked for", tag);
  sendMessageToJava(kFirstMessage + tag);
}
