// The jackpot ball drop mini game. Its statics hold the event (the run's end,
// the tickets won in levels, the free drops); the layer is the drop board: the
// player drops a ball that bounces down through pins, paddles and walls into
// one of ten prize slots. The board lives in a scene of its own with a physics
// world, made by createScene; the director owns that scene.
#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class PhysicsBody;
class PhysicsWorld;
class Ref;
class Scene;
class Timeline;
struct PhysicsContact;
namespace ui {
class LoadingBar;
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

inline constexpr const char* kJackpotTicketsKey = "jackpot_ticket";
inline constexpr const char* kJackpotFreeDropsKey = "dropFreeCount";
inline constexpr const char* kJackpotEndTimeKey = "jackpot_endTime";
inline constexpr const char* kJackpotLastShowKey = "last_jack_showtime";
inline constexpr const char* kJackpotGuestKey = "guestIndex";
inline constexpr const char* kJackpotGuestStepsKey = "goodPercentIndex";
inline constexpr const char* kJackpotGuestTimeKey = "JackpotGoodTime";
// What the drop under way was paid with, stored with the payment and cleared with
// its prize or refund: 1 a free drop, 2 coins; missing or 0 when no drop is under way.
inline constexpr const char* kJackpotDropPaidKey = "jackpot_drop_paid";

class SceneJackpotDrop final : public engine::Layer {
 public:
  // --- The event -------------------------------------------------------------
  // Length of a run.
  static constexpr int kRunSeconds = 172800;
  // Game-clock end of the current run, a copy of "jackpot_endTime"; -1 until loaded.
  static int endTime;
  // Seconds left while a run is on, else -1.
  static int getSecondsLeft();
  // Whether the home scene may open the board by itself now.
  static bool shouldAutoShow();
  // "last_jack_showtime" = now.
  static void markShownNow();
  // Tickets toward the next free drop, read as at most 5.
  static int getTickets();
  // Adds n tickets (n may be negative) to the owned ones counted as at most 5.
  static void addJackpotTickets(int n);
  // Adds n to the free drops owned.
  static void addJackpotFreeDrops(int n);
  static int getFreeDrops();
  // A count the event stores (tickets, free drops, guest steps): a negative or
  // non-integer value reads as 0.
  static int readStoredCount(const char* key);
  // A paid drop whose ball reached no slot (a stalled fall, or the app stopped
  // mid-fall) gives its free drop or coins back and clears its mark, in one
  // write; an unknown mark is only cleared. True when a mark was found.
  static bool refundUnlandedDrop();

  // --- The board --------------------------------------------------------------
  // A new scene with a physics world under gravity (0, -500), holding a new board.
  static engine::Scene* createScene();
  static SceneJackpotDrop* create();
  ~SceneJackpotDrop() override;
  const char* getTypeName() const override { return "SceneJackpotDrop"; }

  bool init() override;
  void update(float dt) override;
  // Stops hearing the world's contacts.
  void cleanup() override;
  void setPhysicsWorld(engine::PhysicsWorld* physicsWorld) { world = physicsWorld; }

  void refreshTexts();
  void onDropButton(engine::Ref* sender, engine::ui::TouchEventType type);
  // The step 0.3 s after a press: pays and lets the ball fall.
  void startFall();
  bool onContact(const engine::PhysicsContact& contact);
  void onCloseButton(engine::Ref* sender, engine::ui::TouchEventType type);
  void openCoinStore(engine::Ref* sender);
  void deliverPendingCoinPacks();

  // --- The prizes -------------------------------------------------------------
  // Pays slot 0..9 and plays the result; slot 9 is a free drop.
  void grantJackpotPrize(int slot);
  void popPrizeIcon(int iconIndex);
  void playFireworks();
  void playConfetti();
  void resetAfterPrize();
  void onResultPanelTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onVideoButton(engine::Ref* sender, engine::ui::TouchEventType type);
  void onVideoWatched(engine::Ref* sender);
  void onGuestButton(engine::Ref* sender, engine::ui::TouchEventType type);
  // The guest meter's percent after n steps (above 100 shows full).
  static double guestPercent(int steps);

  // --- Seams for tests and the host -------------------------------------------
  // Puts the ball at a point of the play field.
  void placeBall(const engine::Vec2& fieldPoint);
  // A contact begin between the bodies of the two tags, as the physics reports one.
  void injectContact(int tagA, int tagB);
  // The landing slot whose rectangle holds the world point, or -1.
  static int landingSlotAt(const engine::Vec2& worldPoint);

  // A drop is under way or its result shows.
  bool busy = false;
  // A prize was granted for the current drop.
  bool granted = false;
  bool cupHandled = false;
  float purchaseTimer = 0;
  float lastCupX = 0;
  engine::Camera* camera = nullptr;
  engine::Vec3 cameraStart;
  engine::PhysicsWorld* world = nullptr;

  // A fall is under way (gravity on, no prize yet); its seconds, the seconds the
  // ball has rested. What paid for it is stored under "jackpot_drop_paid".
  bool falling = false;
  float fallSeconds = 0;
  float restSeconds = 0;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> rootTimeline;
  engine::RefPtr<engine::Node> panel;
  engine::RefPtr<engine::Node> field;
  engine::RefPtr<engine::ui::Widget> closeButton;
  engine::RefPtr<engine::ui::Widget> dropButton;
  engine::RefPtr<engine::Node> coinPriceNode;
  engine::RefPtr<engine::Node> freeDropNode;
  engine::RefPtr<engine::ui::Text> freeDropLabel;
  engine::RefPtr<engine::Node> ball;
  engine::PhysicsBody* ballBody = nullptr;  // held by the ball node
  engine::RefPtr<engine::Node> cup;
  engine::RefPtr<engine::Node> pinLights;
  engine::RefPtr<engine::Node> resultPanel;
  engine::RefPtr<engine::ui::Widget> resultButton;
  std::array<engine::RefPtr<engine::Node>, 17> prizeIcons;
  engine::RefPtr<engine::Node> resultLight;
  engine::RefPtr<engine::Node> resultRing;
  engine::RefPtr<engine::ui::Text> resultLabel;
  engine::RefPtr<engine::Node> confettiBox;
  engine::RefPtr<engine::ui::Widget> guestButton;
  engine::RefPtr<engine::ui::LoadingBar> guestMeter;
  engine::RefPtr<engine::ui::Widget> videoButton;
  engine::RefPtr<engine::Node> videoSkeleton;

  // Drop price, start of the ball, and the bounds of a stalled fall.
  static constexpr int kDropPrice = 3500;
  // The values of "jackpot_drop_paid".
  static constexpr int kDropNotPaid = 0;
  static constexpr int kDropPaidFree = 1;
  static constexpr int kDropPaidCoins = 2;
  static constexpr float kBallStartX = 65;
  static constexpr float kBallStartY = 121;
  static constexpr float kRestSpeed = 5;  // points per second
  static constexpr float kRestSeconds = 1;
  static constexpr float kLongestFall = 20;
  static constexpr float kResetAfterGrant = 1.6f;
  // The camera's way back to its start after a drop.
  static constexpr float kCameraBackSeconds = 0.33f;

 private:
  // The board's press look, colour only: a tint while held, white on release
  // or cancel; true for a release, the one phase that acts.
  static bool boardPress(engine::Ref* sender, engine::ui::TouchEventType type);
  // A particle effect that removes itself when done.
  static void playEffect(engine::Node* parent, const char* file, const engine::Vec2& at, float scale, int z);
  void buildWidgets();
  void buildBodies();
  void buildGuestMeter();
  void buildVideo();
  void showPrice();
  void checkCup();
  void checkStalledFall(float dt);
  void landIfInSlot();
  // Back to idle with the ball at its start and the camera back, no prize given.
  void endDropWithoutPrize();
  void payPrize(int slot);
  void setVideoReady(bool ready);
  void setButtonOn(engine::ui::Widget* button, bool on);
  void refreshGuestAndVideoTexts();
  int contactListener_ = 0;
};
