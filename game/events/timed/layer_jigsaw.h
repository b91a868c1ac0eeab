// The jigsaw event: a day in which won stars become tickets, every ten tickets two
// dice, and each roll of the die pays an item, coins or one of the sixteen pieces
// of a picture, with a chest at the 5th, 11th and 16th piece. The state lives in
// class statics so the home map, the level-win row, the purchase delivery and the
// guides read and change it with no screen open. Stored keys below; the config is
// 21 ints joined by "*": tickets, dice, last face, pieces 0..15, convert shown,
// guide step. The layer is the event's full screen: the picture, the chests,
// the ticket and dice panels and the 3D die that rolls; it is added to the home
// scene under the name of slot 1996 and only draws the statics.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/keyboard.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/home/item_store.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Sprite3D;
namespace ui {
class LoadingBar;
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class HeldCoins;
class NodeCountDown;

inline constexpr char kJigsawEndKey[] = "jigsaw_endtime";
inline constexpr char kJigsawConfigKey[] = "jigsaw_config";
inline constexpr char kNotificationShowDice3d[] = "show_3d_dice";
inline constexpr char kNotificationShowDice2d[] = "show_2d_dice";

// One reward of a chest or a pack: an item and its count.
struct JigsawReward {
  GameItem item;
  int count;
};

// A dice pack sold through the Java side.
struct JigsawDicePack {
  int message;
  std::vector<JigsawReward> grants;  // coins and items, in order
  int dice;
  const char* diceLabel;
  int firstSlot;  // the delivery popup's reward holder of the first grant
};

class LayerJigsaw final : public engine::Layer {
 public:
  // The screen's buttons by tag.
  enum Button { Close, Help, DiceShop, DiceTip, Roll, Chest0, Chest1, Chest2, Play, ButtonCount };

  static constexpr int kFaces = 6;
  static constexpr int kPieces = 16;
  static constexpr int kConfigLength = 21;
  static constexpr int kTicketsPerExchange = 10;
  static constexpr int kDicePerExchange = 2;
  static constexpr int kFreeDice = 2;
  static constexpr int kCoinFaceAmount = 2000;
  static constexpr GameItem kPieceItem = 38;

  // Seconds until the run ends; -1 while it does not run.
  static int getSecondsLeft();
  static bool shouldAutoShow() { return false; }
  static void markShownNow() {}

  static void loadConfig();
  static void saveConfig();

  static int getTickets();
  static int getDice();
  static void addTickets(int n);
  static void addDice(int n);
  static int getLastFace();
  static void setLastFace(int face);
  static bool isPieceOpen(int i);
  static void setPieceOpen(int i, bool open);
  static int getOpenPieceCount();
  static bool isConvertShown();
  static void setConvertShown(bool shown);
  static int getGuideStep();
  static void setGuideStep(int step);

  // A new run: 2 dice, nothing else, the guide step kept.
  static void resetEvent();
  // The screen's build: the config read afresh, every full ten tickets two dice.
  static void exchangeTickets();
  // The dice the screen will hold once opened: what the icon and the win row show.
  static int getShownDice();

  static void showDice3d();
  static void showDice2d();

  // A roll: one die taken and a face drawn and stored; -1 (nothing changes) at no dice.
  static int roll();
  // What a roll paid, stored with its spent die.
  struct RollPay {
    int face = -1;         // -1: refused, nothing changed
    bool convert = false;  // the convert step was taken
    int piece = -1;        // the piece a piece face opened, -1 for none
  };
  // A roll and its pay in one store step: the die taken and the face drawn
  // (`roll`), with what the face pays: the convert mark and its 2,000 coins,
  // the face's item or coins, or a piece opened with the chest it reaches.
  // The coins come back held from the counters until a popup flies them; the
  // face's reward is kept in `rolledReward` for the reward popup to show.
  static RollPay rollAndPay(std::unique_ptr<HeldCoins>& coins);
  // What the face pays: its item and count, coins once every piece is open.
  static JigsawReward rewardOf(int face);
  // The end of a roll: true when it opens the convert popup (marked shown), false
  // for the reward popup.
  static bool takeConvertStep(int face);
  // Opens the first closed piece from r mod 16 on; its index, -1 when none is closed.
  static int openPieceFrom(int r);
  // The chest reached at this many open pieces; empty at any other count.
  static const std::vector<JigsawReward>& milestoneRewards(int openPieces);
  // The pack sold under message 87..89; null for any other id.
  static const JigsawDicePack* packOf(int message);
  // Grants a bought pack's coins, items and dice; false for an unknown message.
  static bool grantPack(int message);

  // The random source of the face and the start piece (0..RAND_MAX); tests may set one.
  static int draw();
  static inline std::function<int()> random;

  static const std::array<GameItem, kFaces> rewardItems;
  static const std::array<std::array<float, 3>, kFaces> endRotations;

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // The face of the roll in progress; -1 after the screen opens.
  static inline int rewardIndex = -1;
  // What the roll in progress paid, as the reward popup shows it.
  static inline JigsawReward rolledReward{0, 0};
  // The stored entries, loaded by the first access that finds the list empty.
  static inline std::vector<int> configs;

  // --- The screen ---------------------------------------------------------

  static LayerJigsaw* create();
  const char* getTypeName() const override { return "LayerJigsaw"; }
  ~LayerJigsaw() override;
  bool init() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onSecondTick(float);
  // Redraws pieces, indicators, chests and both panels from the config.
  void refresh();
  void onShowDice3d(engine::Ref*);
  void onShowDice2d(engine::Ref*);
  // Shows the piece the roll opened coming in, then the chest it reached; both
  // were stored at the roll, so nothing is stored here.
  void openRandomPiece();
  // A/Q, S/W, D/E turn the die holder about x, y, z by one degree; any key re-applies the angles.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // Seconds of the roll: the die's turn, then the wobble before the reward step.
  static constexpr float kTurnSeconds = 1.4f;
  static constexpr float kCloseSeconds = 0.46666667f;
  // The flat die pictures by face.
  static const std::array<const char*, kFaces> faceFrames;
  // The die holder's angles the keys turn; they live as long as the process.
  static inline std::array<int, 3> holderAngles{230, 60, 96};

  engine::ui::Widget* button(Button tag) const { return buttons_[tag]; }
  engine::Sprite3D* die() const { return die_.get(); }
  engine::Sprite* flatDie() const { return flatDie_; }
  engine::Node* dieHolder() const { return holder_; }
  engine::Node* piece(int i) const { return pieces_[static_cast<std::size_t>(i)]; }
  engine::Node* indicator(int i) const { return indicators_[static_cast<std::size_t>(i)]; }
  engine::Timeline* chestTimeline(int c) const { return chestTimelines_[static_cast<std::size_t>(c)].get(); }
  engine::Node* tip(int i) const { return tips_[static_cast<std::size_t>(i)]; }
  engine::Timeline* dicePanelTimeline() const { return diceTimeline_.get(); }
  engine::Timeline* ticketPanelTimeline() const { return ticketTimeline_.get(); }
  engine::ui::LoadingBar* ticketBar() const { return ticketBar_; }
  engine::ui::Text* ticketText() const { return ticketText_; }
  engine::ui::Text* diceText() const { return diceText_; }
  // From the roll to the reward step, and while a piece comes in: every button is inert.
  bool isBusy() const { return busy_; }

 private:
  static std::vector<int>& loaded();

  void bindPanel(engine::Node* panel);
  void bindTopNode(engine::Node* top);
  void startRoll();
  void rewardStep();
  void popTip(engine::Node* tip);
  void showPieceMilestone();
  // A popup of the screen's own, beside it on its parent, with the flat die showing.
  void addBeside(engine::Node* popup, const std::string& name);

  engine::Node* root_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  std::array<engine::Node*, kPieces> pieces_{};
  std::array<engine::Node*, kPieces> indicators_{};
  std::array<engine::RefPtr<engine::Timeline>, 3> chestTimelines_{};
  // Tips of the chests 0..2, then the dice tip.
  std::array<engine::Node*, 4> tips_{};
  engine::Sprite* flatDie_ = nullptr;
  engine::Node* wobble_ = nullptr;
  engine::Node* holder_ = nullptr;
  engine::RefPtr<engine::Sprite3D> die_;
  engine::RefPtr<engine::Timeline> ticketTimeline_;
  engine::ui::LoadingBar* ticketBar_ = nullptr;
  engine::ui::Text* ticketText_ = nullptr;
  engine::RefPtr<engine::Timeline> diceTimeline_;
  engine::ui::Text* diceText_ = nullptr;
  std::array<engine::ui::Widget*, ButtonCount> buttons_{};
  NodeCountDown* countdown_ = nullptr;
  // The roll in progress: what it stored, and its coins held until a popup flies them.
  RollPay rollPay_;
  std::unique_ptr<HeldCoins> rollCoins_;
  // A piece the roll opened, kept hidden until the claim shows it coming in.
  int hiddenPiece_ = -1;
  bool busy_ = false;
  bool closing_ = false;
};

// The close of a jigsaw popup: its closing frames and sound, then 1/3 s later
// the 3D die shows again and the popup is removed.
void closeJigsawPopup(engine::Node* popup, engine::Timeline* timeline, int firstFrame = 80, int lastFrame = 100);
