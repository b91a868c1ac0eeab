// The Dream Dash board event's stored state: its run clock, dice, tickets,
// star count and the timed gift's countdown, and the statics that the
// scheduler, the chooser, the item store, the level win and the delivery call.
#pragma once

inline constexpr const char* kNotificationDiceAdded = "add_dice_num";

inline constexpr char kDreamDashEndKey[] = "dream_endTime";

class GameDreamDash final {
 public:
  GameDreamDash() = delete;

  // The run lasts five days; a stored end further ahead reads as no run.
  static constexpr int kRunSeconds = 432000;
  // The run's first seconds in which the chooser opens the event by itself.
  static constexpr int kFreshRunSeconds = 14;
  // Seconds after a showing in which the chooser does not show it again.
  static constexpr int kShowPause = 1020;
  // Tickets of a full bar, and the dice it is worth.
  static constexpr int kTicketsPerBar = 12;
  static constexpr int kDicePerBar = 3;
  // Length of the timed gift's countdown.
  static constexpr int kGiftSeconds = 600;

  // end − now while the run is on (0 < end − now ≤ five days), else -1; the end
  // is read from "dream_endTime" into endTime once per process.
  static int getSecondsLeft();
  // Player above level 30 and now ≤ end ≤ now + five days, the end read from the store.
  static bool isDreamDashActive();
  // In the run's first 14 s, or while it runs with exactly 12 tickets, and not
  // within 1020 s of the last showing.
  static bool shouldAutoShow();
  static void markShownNow();
  // Which screen opens: the track until its guide has been seen, else the board.
  static int openLayerKind();
  // A new run: the board, token, bar, dice and tickets back to their start, the
  // end five days ahead and a new gift countdown. endTime is left as it is.
  static void resetEvent();

  // Dice in hand ("dice_count", 3 for a new player).
  static int getDiceCount();
  static void setDiceCount(int n);
  // Adds n dice (n may be negative), never below 0, and posts "add_dice_num".
  static void addDice(int n);
  // Tickets toward the next dice; 12 fill the bar.
  static int getTickets();
  static void addTickets(int n);
  // Every full bar of tickets becomes 3 dice; the rest stays. Done as the board opens.
  static void convertTickets();
  static int getStarCount();
  static void setStarCount(int n);
  // The timed gift's countdown: -1 up to level 30 or while it waits (it ended
  // less than 600 s ago), the seconds left while it runs, else a new 600.
  static int getGiftSecondsLeft();

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // A first-purchase gift is pending.
  static inline bool bFirstBuy = false;
};
