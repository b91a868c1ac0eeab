/*
 * Runs the panel where dice are spent on one building. A press on the roll button stores the whole
 * outcome at once, then the die throw and the sparks only replay it, and the last spark either
 * frees the panel or starts the completion show. The static GameAsiaJourney::isRunning locks the
 * buttons from the press until that end, and shownProgress_ holds the displayed points back while
 * the store is already ahead. The opener must set buildingIndex before creating the panel, because
 * init reads it for the picture, the name and the progress.
 */
#include "game/events/board/layer_asia_journey_main.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/sprites/sprite.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/asia_journey_popup.h"
#include "game/events/board/asia_journey_task_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_help.h"
#include "game/events/board/node_enter_countdown.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_reward_popup.h"

namespace {

constexpr int kSlotLayout = 1210;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotClose = 290;
constexpr int kSlotDieArea = 1063;
constexpr int kSlotDieAreaTimeline = 1064;
constexpr int kSlotDiceCountPanel = 1067;
constexpr int kSlotRoll = 1068;
constexpr int kSlotDie = 1069;
constexpr int kSlotFaceTimeline = 1070;
constexpr int kSlotFace = 1072;
constexpr int kSlotDiceText = 1074;
constexpr int kSlotTip = 1075;
constexpr int kSlotTipText = 439;
constexpr int kSlotTicketArea = 1077;
constexpr int kSlotTicketAreaTimeline = 1078;
constexpr int kSlotTicketCaption = 1080;
constexpr int kSlotPlay = 1081;
constexpr int kSlotTicketBar = 1083;
constexpr int kSlotProgressText = 1010;
constexpr int kSlotHelp = 1093;
constexpr int kSlotTaskHolder = 1095;
constexpr int kSlotCountdownHolder = 1242;
constexpr int kSlotFrame = 1096;
constexpr int kSlotPicture = 1245;
constexpr int kSlotName = 1246;
constexpr int kSlotRewardBox = 1247;
constexpr int kSlotCoinsText = 733;
constexpr int kSlotBarPanel = 1101;
constexpr int kSlotBuildingBar = 4;
constexpr int kSlotProgressNode = 1103;
constexpr int kSlotFlash = 1104;
// These tags are also the indexes into buttons_, which has four entries, so a further button needs
// a larger array as well as a new tag.
constexpr int kTagClose = 0;
constexpr int kTagHelp = 1;
constexpr int kTagRoll = 2;
constexpr int kTagPlay = 3;
constexpr float kTallRaise = 80;
// On a tall screen the raised layout keeps its bottom areas on the screen's
// bottom edge and its top buttons on the top edge.
constexpr float kTallEdge = 80;
constexpr float kGuideDelay = 1.0f / 3.0f;
constexpr float kSparkHeight = 130;
constexpr GameItem kDiceItem = 39;

void setHomeTouch(bool enabled) {
  if (SceneHome::instance) SceneHome::instance->setHomeTouchEnabled(enabled);
}

// A node's position is given in its parent's space, so the parent does the conversion. A null node
// or one without a parent gives the origin.
engine::Vec2 worldOf(const engine::Node* node) {
  return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
}

// Gives null both when the slot is absent and when its node is of another type, so the result must
// be tested before use.
template <typename T>
T* slotAs(const engine::Node* parent, int slot) {
  return dynamic_cast<T*>(childBySlot(parent, slot));
}

// The building the panel may show: 0..6, anything else reads 0.
int shownBuilding() {
  const int b = LayerAsiaJourneyMain::buildingIndex;
  return b >= 0 && b < LayerAsiaJourneyMain::kBuildings ? b : 0;
}

}  // namespace

// One row per building, read together with the same row of rewardCounts. The middle item is the
// dice item in each row; storeCompletion and complete both rely on that and write kDiceItem for
// it.
const std::array<std::array<GameItem, 3>, LayerAsiaJourneyMain::kBuildings> LayerAsiaJourneyMain::rewardItems{
    {{1, kDiceItem, 3},
     {0, kDiceItem, 4},
     {1, kDiceItem, 5},
     {0, kDiceItem, 6},
     {1, kDiceItem, 3},
     {0, kDiceItem, 4},
     {1, kDiceItem, 5}}};
// With these counts building 0 gives one of item 1, three dice and one of item 3.
const std::array<std::array<int, 3>, LayerAsiaJourneyMain::kBuildings> LayerAsiaJourneyMain::rewardCounts{
    {{1, 3, 1}, {1, 3, 1}, {1, 3, 1}, {1, 3, 1}, {1, 3, 1}, {1, 3, 1}, {1, 3, 1}}};

// The button handlers and the observer hold a bare pointer to this panel. Both are cut here, so a
// button kept alive by another reference can't call into a destroyed panel.
LayerAsiaJourneyMain::~LayerAsiaJourneyMain() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  for (auto& b : buttons_)
    if (b) b->addTouchEventListener(nullptr);
}

bool LayerAsiaJourneyMain::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  root_ = createSlotLayout(kSlotLayout);
  // Init still succeeds without a layout. The node members then stay null and the dice observer is
  // not registered, so an empty layer results.
  if (!root_) {
    ENGINE_LOG_WARN("asia journey: no building panel layout, the panel stays empty");
    return true;
  }
  addChild(root_.get());
  timeline_ = runSlotLayoutTimeline(kSlotLayout, root_.get());
  // Frames 0 to 20 are the opening. The delayed callback further down takes over with frames 20 to
  // 420 as a loop; at 60 frames a second its delay of a third of a second is just these 20 frames.
  if (timeline_) timeline_->play(0, 20, false);
  const bool tall = isTallScreen();
  if (tall) root_->setPositionY(kTallRaise);
  if (engine::Node* backdrop = childBySlot(root_.get(), kSlotBackdrop)) {
    const engine::Size& size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 250), size.width, size.height));
  }
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  engine::Node* dieArea = childBySlot(root_.get(), kSlotDieArea);
  engine::Node* ticketArea = childBySlot(root_.get(), kSlotTicketArea);
  buttons_[kTagClose] = bindPopupButton(root_.get(), kSlotClose, kTagClose, handler);
  buttons_[kTagHelp] = bindPopupButton(root_.get(), kSlotHelp, kTagHelp, handler);
  buttons_[kTagRoll] = bindPopupButton(dieArea, kSlotRoll, kTagRoll, handler);
  buttons_[kTagPlay] = bindPopupButton(ticketArea, kSlotPlay, kTagPlay, handler);
  dieArea_ = runSlotLayoutTimeline(kSlotDieAreaTimeline, dieArea);
  ticketArea_ = runSlotLayoutTimeline(kSlotTicketAreaTimeline, ticketArea);
  dicePanel_ = childBySlot(dieArea, kSlotDiceCountPanel);
  die_ = childBySlot(dieArea, kSlotDie);
  faceTimeline_ = runSlotLayoutTimeline(kSlotFaceTimeline, die_.get());
  face_ = slotAs<engine::Sprite>(die_.get(), kSlotFace);
  diceText_ = slotAs<engine::ui::Text>(dieArea, kSlotDiceText);
  tip_ = childBySlot(dieArea, kSlotTip);
  setJourneyText(tip_.get(), kSlotTipText, 15);
  setJourneyText(ticketArea, kSlotTicketCaption, 27, 3);
  if (buttons_[kTagPlay])
    if (auto* text = buttons_[kTagPlay]->getChildByName<engine::ui::Text>("Text"))
      setFittedText(text, CsvText::getString(asia_journey::kJourneyCsv, 34));
  ticketBar_ = slotAs<engine::ui::LoadingBar>(ticketArea, kSlotTicketBar);
  ticketText_ = slotAs<engine::ui::Text>(ticketArea, kSlotProgressText);
  frame_ = childBySlot(root_.get(), kSlotFrame);
  picture_ = slotAs<engine::Sprite>(root_.get(), kSlotPicture);
  rewardBox_ = childBySlot(root_.get(), kSlotRewardBox);
  coinsText_ = slotAs<engine::ui::Text>(rewardBox_.get(), kSlotCoinsText);
  barPanel_ = childBySlot(root_.get(), kSlotBarPanel);
  buildingBar_ = slotAs<engine::ui::LoadingBar>(barPanel_.get(), kSlotBuildingBar);
  progressNode_ = childBySlot(barPanel_.get(), kSlotProgressNode);
  flash_ = childBySlot(barPanel_.get(), kSlotFlash);
  // The flash stays hidden until the last spark of a roll shows it.
  if (flash_) flash_->setVisible(false);
  progressText_ = slotAs<engine::ui::Text>(barPanel_.get(), kSlotProgressText);
  countdownHolder_ = childBySlot(root_.get(), kSlotCountdownHolder);
  engine::Node* taskHolder = childBySlot(root_.get(), kSlotTaskHolder);
  // The root was raised by 80, so lowering the bottom areas by 80 leaves them where they were on
  // the screen, while the top nodes end 160 higher. Changing kTallRaise alone would pull the
  // bottom areas off their edge.
  if (tall) {
    for (engine::Node* bottom : {dieArea, ticketArea})
      if (bottom) bottom->setPositionY(bottom->getPositionY() - kTallEdge);
    for (engine::Node* top : {static_cast<engine::Node*>(buttons_[kTagHelp].get()), taskHolder})
      if (top) top->setPositionY(top->getPositionY() + kTallEdge);
  }

  // The tip grows in after 0.7 seconds. Nothing in this sequence takes it away again; the roll
  // press shrinks it.
  if (tip_) {
    tip_->setScale(0);
    tip_->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1),
                                             engine::DelayTime::create(2.0f)));
  }
  if (AsiaJourneyTaskIcon* icon = AsiaJourneyTaskIcon::create()) {
    icon->bindNode(taskHolder, this);
    icon->usePanelTip();
  }
  if (NodeEnterCountdown* countdown = NodeEnterCountdown::create()) countdown->bindNode(countdownHolder_.get(), this);
  GameAsiaJourney::setBuildingPicture(picture_.get(), shownBuilding());
  setJourneyText(root_.get(), kSlotName, 46 + shownBuilding());

  // The guide step waits until the opening has played. It points at the die when there is one to
  // roll and otherwise at the play button, and needs the building's bar as its second node.
  runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this] {
                                       LayerGuide* guide =
                                           SceneHome::instance ? SceneHome::instance->getGuide() : nullptr;
                                       engine::Node* first =
                                           GameAsiaJourney::getDice() > 0 ? die_.get() : buttonWithTag(kTagPlay);
                                       if (guide && first && barPanel_)
                                         guide->tryShowJourneyGuideStep5(first, barPanel_.get());
                                       if (timeline_) timeline_->play(20, 420, true);
                                     })));
  // The first refresh fills the panel directly from the store, since the observer registered next
  // only hears of later changes.
  refresh();
  engine::NotificationCenter::getInstance()->addObserver(this, &LayerAsiaJourneyMain::onDiceChanged,
                                                         kNotificationAsiaDiceChanged);
  ENGINE_LOG_INFO("asia journey: building panel of building %d at %d/60", shownBuilding(),
                  GameAsiaJourney::getBuildingProgress(shownBuilding()));
  return true;
}

engine::ui::Widget* LayerAsiaJourneyMain::buttonWithTag(int tag) const {
  return tag >= 0 && tag < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(tag)].get() : nullptr;
}

GameAsiaJourney* LayerAsiaJourneyMain::board() const {
  // The board is looked up by name among the panel's siblings, so this gives null until the panel
  // has a parent, and callers must allow for that.
  return getParent()
             ? dynamic_cast<GameAsiaJourney*>(getParent()->getChildByName(getNameById(asia_journey::kSlotBoard)))
             : nullptr;
}

// Sets the whole panel from the stored values, jumping straight to the end frames with no
// animation. It may run in the middle of a roll, because the progress shown then comes from
// shownProgress_.
void LayerAsiaJourneyMain::refresh() {
  const int dice = GameAsiaJourney::getDice();
  if (diceText_) diceText_->setString(std::to_string(dice));
  GameAsiaJourney::setDieFacePicture(face_.get(), true);
  const int stored = GameAsiaJourney::getBuildingProgress(buildingIndex);
  // While sparks fly the panel shows the points that have arrived.
  const int progress = shownProgress_ >= 0 ? std::min(shownProgress_, stored) : stored;
  // For example 45 points give 75 percent and the text 45/60.
  const float percent = static_cast<float>(progress) / kFull * 100.0f;
  if (buildingBar_) buildingBar_->setPercent(percent);
  if (progressText_) progressText_->setString(std::to_string(progress) + "/60");
  if (coinsText_) coinsText_->setString(CsvText::formatThousands(completionCoins(buildingIndex)));
  // Frame and picture stay tinted half dark until the bar is full, so during a completing roll
  // they light up only as the shown points reach 60.
  const engine::Color3B look = percent >= 100 ? engine::Color3B(255, 255, 255) : engine::Color3B(128, 128, 128);
  if (frame_) frame_->setColor(look);
  if (picture_) picture_->setColor(look);
  const int tickets = GameAsiaJourney::getTickets();
  // The division is done in integers, so the bar's percentage is rounded down before the cast.
  if (ticketBar_) ticketBar_->setPercent(static_cast<float>(tickets * 100 / GameAsiaJourney::kTicketsPerBar));
  if (ticketText_) ticketText_->setString(std::to_string(tickets) + "/12");
  // Frame 21 is the ticket area's look without dice and 70 its look with dice; for the die area
  // these are frames 1 and 21. onDiceChanged compares against the same end frames.
  if (ticketArea_) ticketArea_->gotoFrameAndPause(dice < 1 ? 21 : 70);
  if (dieArea_) dieArea_->gotoFrameAndPause(dice < 1 ? 1 : 21);
}

// Unlike refresh, this animates the change to the look with dice and leaves the building's
// progress alone. At zero dice it updates the count and face but not the two areas.
void LayerAsiaJourneyMain::onDiceChanged(engine::Ref*) {
  const int dice = GameAsiaJourney::getDice();
  if (diceText_) diceText_->setString(std::to_string(dice));
  GameAsiaJourney::setDieFacePicture(face_.get(), true);
  if (dice < 1) return;
  // An area already resting on its end frame is left there, so a further gain of dice does not
  // replay the change.
  if (ticketArea_ && ticketArea_->getCurrentFrame() != 70) ticketArea_->play(50, 70, false);
  if (dieArea_ && dieArea_->getCurrentFrame() != 21) dieArea_->play(0, 21, false);
}

void LayerAsiaJourneyMain::openDiceShop() {
  if (GameAsiaJourney* b = board()) b->openDiceShop();
}

void LayerAsiaJourneyMain::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The lock covers the close button too, so the panel can't be closed by a press while its throw,
  // sparks or completion callbacks are still due.
  if (!showButtonPress(sender, type) || GameAsiaJourney::isRunning) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  switch (node->getTag()) {
    case kTagClose:
      // The buttons go dead first, so a second tap during the closing frames can't start another
      // close or a roll.
      for (auto& b : buttons_)
        if (b) b->setTouchEnabled(false);
      closeJourneyScreen(this, timeline_.get(), 600, 620, 1.0f / 3.0f);
      return;
    case kTagHelp:
      playSound("bd_she_profile", false);
      if (getParent())
        if (LayerAsiaJourneyBuildHelp* help = LayerAsiaJourneyBuildHelp::create())
          getParent()->addChild(help, 0, "LayerAsiaJourneyBuildHelp");
      return;
    case kTagPlay:
      playSound("bd_she_profile", false);
      SceneHome::showEventLayer(LayerKindLevelStart);
      return;
    case kTagRoll: break;
    default: return;
  }
  // With no die left, the press leads to the dice shop and nothing is stored or spent.
  if (GameAsiaJourney::getDice() < 1) {
    GameAsiaJourney::isRunning = false;
    openDiceShop();
    return;
  }
  // The lock and the home touch are set before anything is stored. The last spark gives the home
  // touch back; the lock goes there too, or at the end of the completion show.
  GameAsiaJourney::isRunning = true;
  playSound("bd_mai_copy", false);
  setHomeTouch(false);
  // The face is drawn and stored before the throw begins, so the animation can't change the
  // result. The remainder keeps the index below kFaces.
  storeRoll(GameAsiaJourney::draw() % GameAsiaJourney::kFaces);
  if (diceText_ && diceText_->getParent()) {
    addParticleEffect(diceText_->getParent(), "independent/cd_bee_poster.plist", {35, 36}, {0.5f, 0.5f}, 1.0f);
    addParticleEffect(diceText_->getParent(), "independent/cd_mul_heap.plist", {35, 36}, {0.5f, 0.5f}, 1.0f);
  }
  if (tip_ && tip_->getScale() > 0) {
    tip_->stopAllActions();
    tip_->runAction(engine::ScaleTo::create(0.2f, 0));
  }
  if (faceTimeline_) {
    // Free dice time has its own throw frames, just as storeRoll takes the points from
    // superDiceSides during it.
    if (GameAsiaJourney::getFreeDiceSecondsLeft() > 0)
      faceTimeline_->play(60, 78, false);
    else
      faceTimeline_->play(20, 38, false);
  }
  if (dicePanel_)
    dicePanel_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 0.3f), engine::FadeTo::create(0.3f, 20)),
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f), engine::FadeTo::create(0.3f, 255))));
  // The face is read back from the store when the throw ends, so what is shown is what storeRoll
  // saved.
  throwJourneyDie(this, die_.get(), [this] { rollResult(GameAsiaJourney::getLastFaceIndex()); });
}

// Decides and stores everything the roll brings, then leaves the members the animation needs:
// points, completion flag, goods and the progress before the roll.
void LayerAsiaJourneyMain::storeRoll(int faceIndex) {
  const auto at = static_cast<std::size_t>(std::clamp(faceIndex, 0, GameAsiaJourney::kFaces - 1));
  const int points = GameAsiaJourney::getFreeDiceSecondsLeft() > 0 ? GameAsiaJourney::superDiceSides[at]
                                                                   : GameAsiaJourney::diceSides[at];
  const int before = GameAsiaJourney::getBuildingProgress(buildingIndex);
  // The last spark completes the building when the progress before it is one short of full.
  const bool completes = points >= 1 && before + points - 1 >= kFull - 1;
  ENGINE_LOG_INFO("asia journey: building %d rolled face %d, %d points", buildingIndex, faceIndex, points);
  // The spent die, the face, its points and a completion's coins and chest are
  // stored together at the press; the throw and the sparks only show them.
  engine::KeyValueStore::getInstance()->transaction([&] {
    GameAsiaJourney::addDice(-1);
    GameAsiaJourney::addTaskProgress(AsiaTaskDiceRolled, 1);
    GameAsiaJourney::setLastFaceIndex(faceIndex);
    GameAsiaJourney::setBuildingProgress(buildingIndex, before + points);
    GameAsiaJourney::addTaskProgress(AsiaTaskPointsRolled, points);
    // storeCompletion runs inside this transaction, so the progress and the goods it earns are
    // saved in one step. A roll that does not complete resets goods_ to empty.
    goods_ = completes ? storeCompletion(buildingIndex) : Completion{};
  });
  rolledPoints_ = points;
  completes_ = completes;
  // From here refresh shows the old progress, and each arriving spark adds one. Zero is a real
  // starting value, which is why -1 stands for no roll.
  shownProgress_ = before;
}

void LayerAsiaJourneyMain::rollResult(int faceIndex) {
  refresh();
  ENGINE_LOG_INFO("asia journey: the die shows face %d", faceIndex);
  flyBuildSparks(rolledPoints_);
}

void LayerAsiaJourneyMain::flyBuildSparks(int n) {
  if (n < 1) return;
  // Die and progress node hang under different parents, so both points go through world space into
  // the panel's own space, where the sparks fly.
  const engine::Vec2 start = convertToNodeSpace(worldOf(die_.get()));
  const engine::Vec2 target = convertToNodeSpace(worldOf(progressNode_.get()));
  const float gap = GameAsiaJourney::sparkGap(n);
  // Spark i is offset by i gaps: for three sparks 0, one gap and two gaps. Each carries its index
  // and the total, so sparkArrived can tell the last one.
  for (int i = 0; i < n; ++i)
    flyJourneySpark(this, start, target, gap * static_cast<float>(i), kSparkHeight, 0.3f,
                    [this, i, n] { sparkArrived(i, n); });
}

void LayerAsiaJourneyMain::sparkArrived(int i, int n) {
  playSound("bd_giv_dad", false);
  // Each spark shows one point of those stored at the press.
  const bool completes = i == n - 1 && completes_;
  // A roll of 3 from 57 shows 58, 59 and 60 in turn.
  ++shownProgress_;
  if (progressNode_) {
    // Each pulse starts again from normal size, so quick arrivals do not add up to a growing node.
    progressNode_->setScale(1);
    progressNode_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.05f, 1.0f)));
  }
  // Only the last spark ends the roll: it shows the guide step and the flash, returns the home
  // touch and hands over to complete or frees the buttons.
  if (i == n - 1) {
    LayerGuide* guide = SceneHome::instance ? SceneHome::instance->getGuide() : nullptr;
    if (guide && countdownHolder_ && rewardBox_)
      guide->tryShowJourneyGuideStep6(countdownHolder_.get(), rewardBox_.get());
    if (flash_) {
      // An earlier flash ends hidden, enlarged and fully faded, so the action is stopped and
      // scale, opacity and visibility are set anew.
      flash_->stopAllActions();
      flash_->setScale(0.5f);
      flash_->setOpacity(255);
      flash_->setVisible(true);
      flash_->runAction(engine::Sequence::create(
          engine::Spawn::create(engine::ScaleTo::create(0.5f, 2.0f), engine::FadeTo::create(0.5f, 0)),
          engine::Hide::create()));
    }
    setHomeTouch(true);
    // Dropping the held-back count before the refresh below lets the panel end on the stored
    // progress.
    shownProgress_ = -1;
    if (!completes) {
      if (GameAsiaJourney::getDice() <= 0) openDiceShop();
      GameAsiaJourney::isRunning = false;
    } else {
      // complete copies the coins and the chest flag into its callbacks, so goods_ can be emptied
      // right after. isRunning stays set meanwhile, keeping the buttons locked through the show.
      complete(goods_);
      goods_ = Completion{};
    }
  }
  refresh();
}

// Called within storeRoll's transaction, long before the player sees the completion. The returned
// goods tell complete what to show.
LayerAsiaJourneyMain::Completion LayerAsiaJourneyMain::storeCompletion(int building) {
  Completion goods;
  const int coins = completionCoins(building);
  ENGINE_LOG_INFO("asia journey: building %d is complete, %d coins", building, coins);
  goods.coins = GameAsiaJourney::storeTileCoins(coins);
  // The coins are stored in either case; the chest needs time left on the building's countdown.
  // The range test also protects the row index below.
  if (GameAsiaJourney::getBuildingRewardSecondsLeft(building) <= 0 || building < 0 || building >= kBuildings)
    return goods;
  // The chest's rewards are stored now; its popup only shows them later.
  const auto row = static_cast<std::size_t>(building);
  ItemStore::addItem(rewardItems[row][0], rewardCounts[row][0]);
  ItemStore::addItem(kDiceItem, rewardCounts[row][1]);
  ItemStore::addItem(rewardItems[row][2], rewardCounts[row][2]);
  goods.chest = true;
  return goods;
}

void LayerAsiaJourneyMain::complete(const Completion& goods) {
  const int building = buildingIndex;
  playSound("bd_fac_away", false);
  setHomeTouch(false);
  // Frame 420 ends the idle loop and begins the completion frames, so the panel rests there until
  // they start.
  if (timeline_) timeline_->gotoFrameAndPause(420);
  // The building is copied now because buildingIndex is static and could be set for another panel
  // before this step runs. The step ends the show: it unlocks input, opens any chest and removes
  // the panel.
  auto rewardStep = [this, building, chest = goods.chest] {
    setHomeTouch(true);
    GameAsiaJourney::isRunning = false;
    engine::Node* parent = getParent();
    GameAsiaJourney* b = board();
    // This reference keeps the board alive until the delayed refresh has run, even after the panel
    // itself is gone.
    engine::RefPtr<GameAsiaJourney> kept(b);
    auto refreshBoard = engine::CallFunc::create([kept] {
      if (!kept) return;
      kept->refresh();
      kept->refreshDicePanel();
    });
    if (chest && parent) {
      if (LayerChestReward* reward = LayerChestReward::create()) {
        const auto row = static_cast<std::size_t>(building);
        const engine::Vec2 toCounter{LayerChestReward::kDefaultTarget, LayerChestReward::kDefaultTarget};
        // storeCompletion has already added these items, so the popup is marked as granted before
        // its rewards are listed; adding them here as well would pay them twice.
        reward->markGrantedByCaller();
        reward->addReward(rewardItems[row][0], rewardCounts[row][0], toCounter);
        // The dice head for the die's place on this panel, while the other two rewards use the
        // popup's default target.
        reward->addReward(kDiceItem, rewardCounts[row][1], worldOf(die_.get()));
        reward->addReward(rewardItems[row][2], rewardCounts[row][2], toCounter);
        parent->addChild(reward);
        ENGINE_LOG_INFO("asia journey: building %d completed within its hour, its chest opens", building);
      }
    }
    // The board's refresh waits on the parent, so the panel's going does not cancel it.
    if (parent) runAfterDelay(parent, refreshBoard, chest ? 3.3333333f : 1.0f / 60.0f);
    // The panel goes 0.2 seconds later. Without a chest the board's refresh, due after a sixtieth
    // of a second, comes before that; with one it waits about 3.3 seconds, well after the panel
    // has gone.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::RemoveSelf::create()));
  };
  // The completion frames start after a third of a second, the coins fly at 2.5 seconds and
  // rewardStep runs at 5 seconds. The sequence runs on the panel, so removing the panel earlier
  // would drop the steps still to come.
  runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f), engine::CallFunc::create([this] {
                                       playSound("bd_imp_footfeet", false);
                                       if (timeline_) timeline_->play(420, 570, false);
                                     }),
                                     engine::DelayTime::create(2.1666667f),
                                     // The coins, stored and counted toward a coins task with the last spark, fly now.
                                     engine::CallFunc::create([this, coins = goods.coins] {
                                       // The callback holds its own share of the coins, so they
                                       // outlast the reset of goods_ in sparkArrived.
                                       GameAsiaJourney::flyTileCoins(this, coinsText_.get(), coins);
                                     }),
                                     engine::DelayTime::create(2.5f), engine::CallFunc::create(rewardStep)));
}
