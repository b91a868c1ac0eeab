// The ticket shop the card pair and the monkey run share: three packs of
// tickets, coins and boosters bought through the Java side (messages 76 to 78,
// delivered as products 26 to 28). A buy sets the mini-game purchase type and
// stores it with the pack, so the delivery hands the tickets to the event
// whose shop sold it, also after a restart. The shop stays open after a buy.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

// The stored purchase type of a pack's product: "mini_game_pack_type" + product.
std::string miniGamePackTypeKey(int product);

class TicketPackShop : public MagicPairPopup {
 public:
  static constexpr int kFirstMessage = 75;
  static constexpr int kPacks = 3;
  // The product the Java side reports for pack 1..3.
  static constexpr int kFirstProduct = 25;

 protected:
  struct Look {
    int layoutSlot;
    int titleText;
    bool titlePicture;  // the picture of slot 300 stands for the title in language 0
    int purchaseType;
    const char* logName;
  };
  bool openShop(const Look& look);
  void onButton(int tag) override;

 private:
  Look look_{};
};
