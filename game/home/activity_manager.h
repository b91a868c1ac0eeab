// The scheduler of the fifteen timed events: when a home scene is built it
// collects the events that run and starts new ones by a fixed table of minimum
// level, run length and cooldown, at most four running at once and no kind
// more than two starts ahead of the least-started. Static state only; the
// start counts live in "activities_valid", the ends in each event's own key.
#pragma once

#include <vector>

enum EActivitiesType : int {
  ActivityTournament = 0,
  ActivityMonkeyRun = 1,
  ActivityMagicPair = 2,
  ActivityShell = 3,
  ActivityMonopoly = 4,
  ActivityJackpot = 5,
  ActivityDreamDash = 6,
  ActivityTreasureWheel = 7,
  ActivityWishWheel = 8,
  ActivityTreasureExpress = 9,
  ActivityMagicalSale = 10,
  ActivityFlowerSale = 11,
  ActivityJigsaw = 12,
  ActivityAsiaJourney = 13,
  ActivityWonderDeals = 14,
};

inline constexpr int kActivityKinds = 15;
inline constexpr const char* kActivityCountsKey = "activities_valid";

class ActivityManager final {
 public:
  ActivityManager() = delete;

  // Reads the start counts, collects the running events, then tries every start slot.
  static void init();
  // Adds each kind whose seconds left are above 0 to `actives`; nothing is dropped.
  static void collectRunningActivities();
  // Fifteen passes over the start slots, from a slot the clock's second picks.
  static void startActivities();
  // Starts the kind now when its level, balance, cooldown and the room allow.
  static bool tryStartActivity(EActivitiesType type, int minLevel, int durationSeconds, int cooldownSeconds);
  // Entry `type` of "activities_valid", 0 when it is not there or does not parse.
  static int getActivityStartCount(EActivitiesType type);
  // The kind's start count on by one, stored with all fifteen entries.
  static void countActivityStart(EActivitiesType type);
  // The end-time key of a kind; "error" for any other value.
  static const char* endTimeKey(int type);

  // Unused by the scheduler itself, which does the same inline.
  static void addActive(EActivitiesType type);
  static bool hasRoomForActivity();

  static constexpr int kMostRunning = 4;
  // A kind may run this many starts ahead of the least-started one.
  static constexpr int kMostStartsAhead = 2;

  // The kinds running now, rebuilt by every init.
  static std::vector<EActivitiesType> actives;
  // The largest start count, and the least among kinds 0 to 7 that have started
  // at least once (0 while none has), as read by the last init.
  static int max;
  static int min;
};
