// The Asia Journey board event. For now it runs only as the scheduler starts
// it, with no screen. Its dice live in the event's stored config, which comes
// with the event's own work; until then a grant of dice is recorded and the
// free-dice timer reads 0.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kAsiaJourneyEndKey[] = "asiajourney_endtime";

class GameAsiaJourney final : public TimedEventStandIn<kAsiaJourneyEndKey, kFiveDayRunWindow> {
 public:
  GameAsiaJourney() = delete;
  // Grants n dice of the journey: recorded in dicePending until the config exists.
  static void addDice(int n) { dicePending += n; }
  // Seconds left on the free-dice timer; 0 until the config exists.
  static int getFreeDiceSecondsLeft() { return 0; }
  static inline long long dicePending = 0;

  // The journey's guide indexes (config entries 3, 29 and 30); kept in memory until the config exists.
  static int getGuideBuilding() { return guideBuilding; }
  static void setGuideBuilding(int index) { guideBuilding = index; }
  static int getTaskGuideIndex() { return taskGuideIndex; }
  static void setTaskGuideIndex(int index) { taskGuideIndex = index; }
  static int getBalloonGuideIndex() { return balloonGuideIndex; }
  static void setBalloonGuideIndex(int index) { balloonGuideIndex = index; }
  static inline int guideBuilding = 0;
  static inline int taskGuideIndex = 0;
  static inline int balloonGuideIndex = 0;
};
