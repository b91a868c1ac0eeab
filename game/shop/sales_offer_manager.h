// The rotating sales offer: from level 19 a paid sale of one of five kinds
// runs for 30 minutes, at least a day apart, the kind being the one offered
// least so far. The whole state lives in the "sales_" keys; the manager has
// no instances.
#pragma once

#include <array>

// The kind of the current (or last) sale, 0..4.
using ESalesType = int;

class SalesOfferManager final {
 public:
  SalesOfferManager() = delete;

  static constexpr int kKinds = 5;
  static constexpr int kMinLevel = 19;
  static constexpr int kDurationSeconds = 1800;
  // The last sale is kept (running or ended) while now - end stays below this.
  static constexpr int kPauseSeconds = 86400;
  // The home scene's event-screen kinds 7..11 open the offers of kinds 0..4.
  static constexpr int kFirstEventLayer = 7;

  // Starts a new sale when one is due; true when it started one.
  static bool startSaleIfDue();
  // Starts a new sale now, of the kind offered least (the lowest kind on a tie).
  static void resetEvent();
  // end - now while the sale runs (1..1800), else -1.
  static int getSecondsLeft();
  // The stored "sales_type", which may be outside 0..4 in a damaged store.
  static int getSalesType();
  // The running sale has not yet opened its popup by itself.
  static bool shouldAutoShow();
  // Uses up the sale's one automatic showing and opens its popup.
  static void show();
  // Asks the home scene for the popup of the current kind (its event screens
  // 7..11); nothing for a kind outside 0..4.
  static void openCurrentPopup();
  static int getShowCount(ESalesType kind);
  static void addShowCount(ESalesType kind);
};
