// The Asia Journey board event: its stored record ("asiajourney_config", 32
// "*"-joined ints) and run clock as statics, and the full-screen board of 376
// tiles on which the die is rolled and the token walks. The statics serve the
// scheduler, the chooser, the item store, the guides, the shops and the
// purchase delivery; the board is owned by the node it is added to (the home
// scene, under "GameAsiaJourney").
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class HeldCoins;

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

inline constexpr char kAsiaJourneyEndKey[] = "asiajourney_endtime";
inline constexpr const char* kAsiaJourneyConfigKey = "asiajourney_config";
// Set with the journey's coins at the result's claim, gone with the next journey's
// reset: a finished journey pays once, even when the app goes before the restart.
inline constexpr const char* kAsiaJourneyClaimedKey = "asiajourney_result_claimed";
inline constexpr const char* kNotificationAsiaDiceChanged = "aisa_dice_changed";
inline constexpr const char* kNotificationAsiaTaskChanged = "aisa_task_changed";

// What a task counts.
enum EAsiaJourneyTaskType {
  AsiaTaskTilesMoved = 0,
  AsiaTaskDiceRolled = 1,
  AsiaTaskPointsRolled = 2,
  AsiaTaskCoinsCollected = 3,
  AsiaTaskChestsOpened = 4,
};

class GameAsiaJourney final : public engine::Layer {
 public:
  // The record's length and the entries the rules name.
  static constexpr std::size_t kConfigLength = 32;
  static constexpr int kTiles = 376;
  static constexpr int kLastTile = kTiles - 1;
  static constexpr int kFaces = 8;
  static constexpr int kBuildings = 8;
  static constexpr int kRunSeconds = 432000;
  static constexpr int kStartingDice = 2;
  static constexpr int kStartingFace = 7;
  static constexpr int kTicketsPerBar = 12;
  static constexpr int kDicePerBar = 3;
  static constexpr int kPeriodSeconds = 1800;
  // The windows in which the two paid periods count as running; an extension is capped to them.
  static constexpr int kExtraCoinsWindow = 36000;
  static constexpr int kSuperDiceWindow = 35999;
  static constexpr int kBuildingRewardSeconds = 3600;
  static constexpr int kTaskSeconds = 100800;
  static constexpr int kAutoShowPause = 1200;
  // Building progress: 60 for buildings 0..6, 100 for the final one.
  static constexpr int kBuildingFull = 60;
  static constexpr int kFinalFull = 100;

  // Tile kinds of the tile table.
  static constexpr int kTileStart = -1;
  static constexpr int kTileNormal = 0;
  static constexpr int kTileCoin = 1;
  static constexpr int kTileChest = 2;
  static constexpr int kTileFirstBuilding = 3;
  static constexpr int kTileFinal = 10;

  static GameAsiaJourney* create();
  const char* getTypeName() const override { return "GameAsiaJourney"; }
  bool init() override;
  ~GameAsiaJourney() override;

  // --- The stored record and the run clock ---
  static void loadJourneyConfig();
  static void saveJourneyConfig();
  // end − now while 0 < end − now ≤ five days, else -1; the end read once from "asiajourney_endtime".
  static int getSecondsLeft();
  // A new journey: guide steps (3, 29, 30) and both paid periods (5, 6) kept,
  // everything else 0, then 2 dice, face 7 and a new task.
  static void resetEvent();
  // While the run is on, not within 1200 s of the last showing, and at least two dice with the tickets' worth.
  static bool shouldAutoShow();
  static void markShownNow();

  static int getTickets();
  static void addTickets(int n);
  static int getDice();
  // Never below 0; posts "aisa_dice_changed".
  static void addDice(int n);
  static int getLastFaceIndex();
  static void setLastFaceIndex(int i);
  // The face's points: the super die's while its period runs; 1 for an index above 7.
  static int getFaceValue(int i);
  // The token's tile, read within 0..375.
  static int getPlayerTile();
  static void setPlayerTile(int t);

  static int getExtraCoinsSecondsLeft();
  // The super-dice period; the item store shows the dice item's other picture by it.
  static int getFreeDiceSecondsLeft();
  static void addExtraCoins30m();
  static void addSuperDice30m();
  static int getBuildingRewardSecondsLeft(int b);
  static void startBuildingReward60m(int b);

  static int getBuildingProgress(int b);
  static void setBuildingProgress(int b, int v);
  static int getExtraCoins();
  static void setExtraCoins(int v);

  static void startNewTask();
  static int getTaskType();
  static int getTaskNeed();
  static int getTaskCurrentCount();
  static void setTaskCurrentCount(int n);
  static int getTaskSecondsLeft();
  static int getTaskFinishCount();
  static void setTaskFinishCount(int n);
  // Counts n toward the task when it is of that type; posts "aisa_task_changed" then.
  static void addTaskProgress(int type, int n);

  static int getGuideBuilding();
  static void setGuideBuilding(int s);
  static int getTaskGuideIndex();
  static void setTaskGuideIndex(int s);
  static int getBalloonGuideIndex();
  static void setBalloonGuideIndex(int s);

  // How a walk of n points from tile p goes: where it stops (the first
  // building or the final tile within reach, else p + n, never past 375), its
  // jumps, slides and the seconds of one slide.
  struct Walk {
    int steps = 0;
    int jumps = 0;
    int slides = 0;
    float slideSeconds = 0;
  };
  static Walk planWalk(const std::array<int, kTiles>& tiles, int from, int points);
  // The balloon's reach from the token: the farthest normal tile within 30,
  // 30 when none; 0 when a building lies within token..token + 29 or the token is on 315 or beyond.
  static int balloonDistance(const std::array<int, kTiles>& tiles, int token);
  // The gap between two sparks of n.
  static float sparkGap(int n);

  // The random source (0..RAND_MAX); tests may set one.
  static int draw();
  static inline std::function<int()> random;

  static const std::array<int, kFaces> diceSides;
  static const std::array<int, kFaces> superDiceSides;

  static inline int endTime = -1;
  // True while a roll plays out: every button of the board and its panels is inert.
  static inline bool isRunning = false;
  static inline std::vector<int> configs;

  // --- The board ---
  void refresh();
  void refreshDicePanel();
  void collectAllNormalPointCoins();
  // The stored extra coins shown on the board's counter, after a pulse of it.
  void showExtraCoins();
  // The roll's result once the die has been thrown: face i shown, the walk or
  // the sparks of the move stored at the press.
  void rollResult(int faceIndex);
  // Stores the balloon's carry: the token's new tile and, in the extra-coins
  // period, the coins it drops there. The chest that holds it calls this as it
  // is stored; moveByBalloon then only shows it.
  void storeBalloon();
  void moveByBalloon(const engine::Vec2& start);
  int getBalloonDistance() const { return balloonDistance(tiles_, getPlayerTile()); }
  // Stores coins won on the journey and counts them toward a coins task, in
  // one store transaction; the counters hold them back until they fly.
  static std::shared_ptr<HeldCoins> storeTileCoins(int amount);
  // Shows stored coins at `at` and flies them, with the waits run on runner:
  // the building panel shows its coins so, board or not.
  static void flyTileCoins(engine::Node* runner, engine::Node* at, const std::shared_ptr<HeldCoins>& coins);
  // The last face's picture (the final tile's set when onFinal, which the building panel's die shows too)
  // and a building's picture on sprites.
  static void setDieFacePicture(engine::Sprite* sprite, bool onFinal);
  static void setBuildingPicture(engine::Sprite* sprite, int building);
  // The plain shop when the extra-coins offer shows, else the super-dice shop, on the board's parent.
  void openDiceShop();

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onDiceChanged(engine::Ref* sender);

  int tileType(int t) const { return t >= 0 && t < kTiles ? tiles_[static_cast<std::size_t>(t)] : kTileStart; }
  const std::array<int, kTiles>& tiles() const { return tiles_; }
  engine::Node* tileNode(int t) const;
  engine::Timeline* tileTimeline(int t) const;
  engine::Node* token() const { return token_.get(); }
  engine::ui::ScrollView* scrollView() const { return scroll_.get(); }
  engine::ui::Widget* button(int tag) const;
  engine::Node* extraCoinsNode() const { return extraCoinsNode_.get(); }
  engine::Node* diceCounter() const;
  engine::ui::Text* diceText() const { return diceText_.get(); }
  engine::ui::Text* ticketText() const { return ticketText_.get(); }
  engine::ui::Text* bonusText() const { return bonusText_.get(); }
  engine::ui::Text* extraCoinsText(int k) const { return extraCoinsTexts_[static_cast<std::size_t>(k)].get(); }
  engine::Sprite* dieFace() const { return dieFace_.get(); }
  engine::Node* offerHolder(int k) const { return offerHolders_[static_cast<std::size_t>(k)].get(); }
  int buildingShown() const { return buildingShown_; }

  // The die-face picture of face i in the set of (final tile, super die).
  static std::string dieFaceFrame(int face, bool onFinal, bool super);

 private:
  void readTiles(engine::Node* root);
  void bindButtons(engine::Node* root);
  void placeToken();
  void scrollToToken();
  // The press: spends the die and stores face i's whole move: the tiles walked
  // and the landing's goods, or the final building's sparks.
  void storeRoll(int faceIndex);
  void storeLanding(int tile);
  void moveForward();
  void stepOnce();
  void arrive();
  void land();
  void sendSparks(int n);
  void sparkArrived(int i, int n);
  void popNodeHint();
  void finishJourney();
  void rollButton();

  std::array<int, kTiles> tiles_{};
  std::vector<engine::RefPtr<engine::Node>> tileNodes_;
  std::vector<engine::RefPtr<engine::Timeline>> tileTimelines_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  engine::RefPtr<engine::Node> map_;
  engine::RefPtr<engine::Node> token_;
  engine::RefPtr<engine::Timeline> tokenTimeline_;
  engine::RefPtr<engine::Node> die_;
  engine::RefPtr<engine::Timeline> dieTimeline_;
  engine::RefPtr<engine::Sprite> dieFace_;
  engine::RefPtr<engine::ui::Text> diceText_;
  engine::RefPtr<engine::ui::LoadingBar> ticketBar_;
  engine::RefPtr<engine::ui::Text> ticketText_;
  engine::RefPtr<engine::ui::LoadingBar> bonusBar_;
  engine::RefPtr<engine::ui::Text> bonusText_;
  engine::RefPtr<engine::Node> bonusFull_;
  engine::RefPtr<engine::Node> bonusTarget_;
  engine::RefPtr<engine::Node> hint_;
  engine::RefPtr<engine::Node> extraCoinsNode_;
  std::array<engine::RefPtr<engine::ui::Text>, 2> extraCoinsTexts_;
  std::array<engine::RefPtr<engine::Node>, 2> offerHolders_;
  engine::RefPtr<engine::Node> tip_;
  engine::RefPtr<engine::Node> guideTarget_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<engine::Node> buildingPictures_;
  engine::RefPtr<engine::Timeline> dicePanel_;
  engine::RefPtr<engine::Timeline> ticketPanel_;
  engine::RefPtr<engine::Timeline> buildPanel_;
  std::vector<engine::RefPtr<engine::ui::Widget>> buttons_;
  // The move stored at the press, which the throw, the walk and the landing show.
  struct Roll {
    int points = 0;
    bool sparks = false;    // on the final tile: the points go to the final building
    bool finishes = false;  // the sparks fill the final building
    Walk walk;
    std::shared_ptr<HeldCoins> coins;  // the landing tile's coins
    int chestPrize = -1;
  };
  Roll roll_;
  // What the board shows while a stored move plays out, -1 when it shows the store.
  int shownTile_ = -1;
  int shownFinal_ = -1;
  // Extra coins stored with a chest and not counted on the board's counter yet.
  int extraHeld_ = 0;
  int walkTile_ = 0;
  // The balloon's coins, stored with its carry until it lands.
  std::shared_ptr<HeldCoins> balloonCoins_;
  int jumpsLeft_ = 0;
  int slidesLeft_ = 0;
  float slideSeconds_ = 0;
  int stepSound_ = -1;
  int buildingShown_ = -1;
};
