/*
 * Opens a ticket shop from a look handed in by the deriving class and turns a tap on a pack into a
 * purchase request to the Java side. openShop keeps that look because onButton later takes the
 * purchase type and log name from it, so it has to run before any button is handled.
 */
#include "game/events/timed/ticket_pack_shop.h"

#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/java_bridge.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/minigames/layer_mini_game_buy_complete.h"

namespace {

constexpr int kSlotClose = 290;
constexpr int kSlotTitle = 395;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotPacks = 96;
constexpr int kSlotBuy = 608;
constexpr int kOpenLast = 50;
constexpr int kCloseFirst = 163;
constexpr int kCloseLast = 183;
constexpr std::uint8_t kDimAlpha = 200;

}  // namespace

std::string miniGamePackTypeKey(int product) { return "mini_game_pack_type" + std::to_string(product); }

bool TicketPackShop::openShop(const Look& look) {
  look_ = look;
  if (!openLayout(look.layoutSlot, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(kSlotClose, 0);
  if (look.titlePicture)
    setTitle(kSlotTitlePicture, kSlotTitle, look.titleText);
  else
    setText(kSlotTitle, look.titleText);
  engine::Node* packs = findMagicPairNode(root.get(), kSlotPacks);
  // The packs share one buy slot number, so the button is looked up inside its own pack, and n
  // becomes the tag that onButton receives.
  for (int n = 1; n <= kPacks && packs; ++n)
    if (engine::Node* pack = packs->getChildByName("Node" + std::to_string(n)))
      routeButton(childBySlot(pack, kSlotBuy), n);
  return true;
}

void TicketPackShop::onButton(int tag) {
  if (tag == 0) {
    close(kCloseFirst, kCloseLast);
    return;
  }
  if (tag < 1 || tag > kPacks) return;
  playSound("bd_she_profile", false);
  LayerMiniGameBuyComplete::type = look_.purchaseType;
  // Stored before the message goes out: pack 2 writes "mini_game_pack_type27" and then sends
  // message 77.
  setIntSetting(miniGamePackTypeKey(kFirstProduct + tag).c_str(), look_.purchaseType);
  ENGINE_LOG_INFO("%s: pack %d asked for", look_.logName, tag);
  sendMessageToJava(kFirstMessage + tag);
}
