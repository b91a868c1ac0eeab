// The Asia Journey board screen: its opening, the tiles read from the layout,
// the buttons, the dice panel, the refresh and the extra-coins counter.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/asia_journey_offers.h"
#include "game/events/board/asia_journey_popup.h"
#include "game/events/board/asia_journey_task_icon.h"
#include "game/events/board/layer_asia_journey_main.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_help.h"
#include "game/events/board/layer_asia_journey_shop.h"
#include "game/guide/layer_guide.h"
#include "game/home/scene_home.h"

using namespace asia_journey;

namespace {

// Keys handed to getNameById or childBySlot, which look up the layout, timelines and nodes by
// number instead of by a literal name.
constexpr int kSlotLayout = 1026;
constexpr int kSlotTiles = 1034;
constexpr int kSlotStartTile = 1035;
constexpr int kSlotTilePrefix = 1037;
constexpr int kSlotNormalTimeline = 1038;
// First of seven consecutive slots, one for each building kind 3..9: readTiles adds type - 3, so
// kind 9 lands on 1045, just before the final tile's 1046.
constexpr int kSlotFirstBuildingTimeline = 1039;
constexpr int kSlotFinalTimeline = 1046;
constexpr int kSlotToken = 1047;
constexpr int kSlotTopGoal = 21;
constexpr int kSlotTileCoin = 25;

constexpr int kOpenLastFrame = 35;
constexpr int kCloseFirstFrame = 102;
constexpr int kCloseLastFrame = 136;
// The closing frames 102..136 span 34 frames, which at 60 frames a second take 0.5667 s. Change
// the frames and the seconds together.
constexpr float kCloseSeconds = 0.56666666f;
// Half of the 160 units by which the tall view (1440) exceeds the normal one (1280).
constexpr float kTallRaise = 80;
constexpr float kViewWidth = 720;
constexpr float kViewHeight = 1280;
constexpr float kTallViewHeight = 1440;
constexpr int kTokenLoopLast = 80;
// Doubles as a state mark: refreshDicePanel compares the panel's current frame with it to tell
// whether the panel already rests in its no-dice pose.
constexpr int kDicePanelNoDice = 370;
constexpr int kTicketPanelNoDice = 21;
constexpr int kTicketPanelReady = 70;
constexpr int kDieRest = 70;
constexpr int kBuildingBehindFrame = 49;
constexpr int kCoinShownFrame = 20;
constexpr float kTipDelay = 0.7f;
constexpr float kPopSeconds = 0.2f;
constexpr float kTipHold = 2.0f;
// The panel's opening runs 21 frames, 0.35 s at 60 frames a second, so the idle loop starts as the
// opening ends.
constexpr float kDiceLoopDelay = 0.35f;
constexpr float kCoinStagger = 2.0f / 60.0f;
constexpr float kPulseSeconds = 1.0f / 6.0f;
// The board's texts, rows of the journey's table in the order of the nodes below.
constexpr std::array<int, 6> kTextRows{30, 15, 27, 34, 34, 28};
// Paired by index with kTextRows, so both arrays must keep the same order. Row 34 is used twice
// because the build caption appears both on the build panel and at the top.
constexpr std::array<const char*, 6> kTextNodes{
    "Node_top/Text_title",         "Node_dice_panel/Text_roll", "Node_ticket_panel/Text_caption",
    "Node_build_panel/Text_build", "Node_top/Text_build",       "Node_tip/Text"};

// Follows a slash-separated path one child name at a time: "Node_tip/Text" looks up Node_tip, then
// Text inside it. The first missing link ends the walk with null, and a null start node gives null
// too.
engine::Node* pathChild(engine::Node* node, const std::string& path) {
  std::size_t start = 0;
  while (node && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    node = node->getChildByName(name);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return node;
}

// Null both when the path leads nowhere and when the node found there is not a T, so one null
// check at the caller covers a missing node and a changed node type.
template <typename T>
T* pathAs(engine::Node* node, const std::string& path) {
  return dynamic_cast<T*>(pathChild(node, path));
}

// Every part takes its own timeline from the same file, and the frame picks the pose it rests in.
// Returns null without a node or timeline; callers keep that null and test it before playing.
engine::Timeline* partTimeline(engine::Node* node, int frame) {
  if (!node) return nullptr;
  engine::Timeline* timeline = engine::LayoutReader::createTimeline(kPartsTimelineFile);
  if (!timeline) return nullptr;
  timeline->runOn(node);
  timeline->gotoFrameAndPause(frame);
  return timeline;
}

// A pop of a node: its actions stop, from scale 0 to 1.2 (the hint) or 1 and back after the hold.
void popNode(engine::Node* node, float peak, float hold) {
  if (!node) return;
  // Stopping first keeps an earlier pop's remaining scale steps from working against the new one.
  // With a hold of 3 s the whole pop lasts 3.4 s.
  node->stopAllActions();
  node->setScale(0);
  node->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, peak), engine::DelayTime::create(hold),
                                           engine::ScaleTo::create(kPopSeconds, 0)));
}

}  // namespace

GameAsiaJourney* GameAsiaJourney::create() { return engine::createAutoreleased<GameAsiaJourney>(); }

// The notification centre and the button handlers both hold a plain pointer to this board, and a
// button may outlive it through another reference, so both ties are cut here. A step sound still
// playing is stopped as well; -1 means there is none.
GameAsiaJourney::~GameAsiaJourney() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  for (auto& b : buttons_)
    if (b) b->addTouchEventListener(nullptr);
  if (stepSound_ >= 0) engine::Audio::getInstance()->stop(stepSound_);
}

// For example, face 7 off the final tile with the super die gives "asia_journey/die_super_7.png".
// A face outside 0..7 is clamped, so the name stays within the eight faces of its set.
std::string GameAsiaJourney::dieFaceFrame(int face, bool onFinal, bool super) {
  const char* set = onFinal ? (super ? "final_super" : "final") : (super ? "super" : "plain");
  return std::string("asia_journey/die_") + set + "_" + std::to_string(std::clamp(face, 0, kFaces - 1)) + ".png";
}

bool GameAsiaJourney::init() {
  if (!engine::Layer::init()) return false;
  const int tickets = getTickets();
  // Full bars of tickets become dice on opening: 30 tickets are two bars, so 6 dice are added, 24
  // tickets are taken and 6 stay. This runs before the board observes dice changes, so the
  // notification from addDice does not reach a half-built board; the refresh at the end shows the
  // result.
  if (tickets >= kTicketsPerBar) {
    addDice(tickets / kTicketsPerBar * kDicePerBar);
    addTickets(-(tickets / kTicketsPerBar * kTicketsPerBar));
    ENGINE_LOG_INFO("asia journey: %d tickets become %d dice", tickets - tickets % kTicketsPerBar,
                    tickets / kTicketsPerBar * kDicePerBar);
  }
  playSound("bd_ime_overhead", false);
  addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200)));
  engine::Node* root = engine::LayoutReader::createNode(getNameById(kSlotLayout));
  if (!root) {
    ENGINE_LOG_WARN("asia journey: no board layout, the board stays empty");
    return true;
  }
  root_ = root;
  addChild(root);
  timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotLayout));
  if (timeline_) {
    timeline_->runOn(root);
    timeline_->play(0, kOpenLastFrame, false);
  }
  const bool tall = isTallScreen();
  scroll_ = pathAs<engine::ui::ScrollView>(root, kScrollView);
  if (scroll_) {
    scroll_->setContentSize({kViewWidth, tall ? kTallViewHeight : kViewHeight});
    scroll_->setScrollBarEnabled(false);
    if (tall) scroll_->setPositionY(scroll_->getPositionY() + kTallRaise);
    map_ = scroll_->getInnerContainer();
  }
  // Must precede the lookups under tileNode(kLastTile) and the final refresh, which depend on the
  // tile arrays. A null map is accepted: the arrays are still sized, with null nodes and normal
  // kinds.
  readTiles(map_.get());
  token_ = map_ ? childBySlot(map_.get(), kSlotToken) : nullptr;
  if (token_) {
    tokenTimeline_ = partTimeline(token_.get(), 0);
    if (tokenTimeline_) tokenTimeline_->play(0, kTokenLoopLast, true);
  }
  bindButtons(root);

  die_ = pathChild(root, kDie);
  dieFace_ = pathAs<engine::Sprite>(root, kDieFace);
  diceText_ = pathAs<engine::ui::Text>(root, kDiceText);
  ticketBar_ = pathAs<engine::ui::LoadingBar>(root, kTicketBar);
  ticketText_ = pathAs<engine::ui::Text>(root, kTicketText);
  extraCoinsNode_ = pathChild(root, kExtraCoinsNode);
  extraCoinsTexts_[0] = pathAs<engine::ui::Text>(root, kExtraCoinsText0);
  extraCoinsTexts_[1] = pathAs<engine::ui::Text>(root, kExtraCoinsText1);
  tip_ = pathChild(root, kTip);
  topNode_ = pathChild(root, kTop);
  buildingPictures_ = pathChild(root, kBuildingPictures);
  // The final building's bar, text, full mark, hint and spark target hang under the last tile
  // rather than the root. Without that tile they stay null and refresh passes over them.
  if (engine::Node* last = tileNode(kLastTile)) {
    bonusBar_ = pathAs<engine::ui::LoadingBar>(last, kBonusBar);
    bonusText_ = pathAs<engine::ui::Text>(last, kBonusText);
    bonusFull_ = pathChild(last, kBonusFull);
    hint_ = pathChild(last, kBonusHint);
    bonusTarget_ = pathChild(last, kBonusTarget);
  }

  // Holder 0's visibility later decides in openDiceShop which of the two dice shops opens.
  offerHolders_[0] = pathChild(root, kExtraCoinsHolder);
  offerHolders_[1] = pathChild(root, kSuperDiceHolder);
  if (AsiaJourneyExtraCoins* offer = AsiaJourneyExtraCoins::create()) offer->bindNode(offerHolders_[0].get(), this);
  if (AsiaJourneySuperDice* offer = AsiaJourneySuperDice::create()) offer->bindNode(offerHolders_[1].get(), this);
  if (AsiaJourneyTaskIcon* icon = AsiaJourneyTaskIcon::create()) icon->bindNode(pathChild(root, kTaskHolder), this);
  for (std::size_t i = 0; i < kTextRows.size(); ++i)
    if (auto* text = pathAs<engine::ui::Text>(root, kTextNodes[i]))
      setFittedText(text, CsvText::getString(kJourneyCsv, kTextRows[i]));

  if (tip_) {
    tip_->setScale(0);
    // At 0.7 s the journey guide gets its chance, then the tip grows, holds for 2 s and is gone
    // again at about 3.1 s. The home scene and its guide are looked up when the call fires, not
    // when it is queued.
    tip_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTipDelay), engine::CallFunc::create([this] {
                                   if (SceneHome::instance && SceneHome::instance->getGuide() && guideTarget_)
                                     SceneHome::instance->getGuide()->tryShowJourneyGuide(guideTarget_.get());
                                 }),
                                 engine::ScaleTo::create(kPopSeconds, 1), engine::DelayTime::create(kTipHold),
                                 engine::ScaleTo::create(kPopSeconds, 0)));
  }
  engine::NotificationCenter::getInstance()->addObserver(this, &GameAsiaJourney::onDiceChanged,
                                                         kNotificationAsiaDiceChanged);

  // The panels are parked in their no-dice poses before the refresh, because refreshDicePanel
  // picks its animation from the current frame. With dice in store the first refresh therefore
  // plays the opening; with none it leaves both panels at rest.
  dicePanel_ = partTimeline(pathChild(root, kDicePanel), kDicePanelNoDice);
  ticketPanel_ = partTimeline(pathChild(root, kTicketPanel), kTicketPanelNoDice);
  buildPanel_ = partTimeline(pathChild(root, kBuildPanel), 1);
  dieTimeline_ = partTimeline(die_.get(), kDieRest);
  refresh();
  return true;
}

// Fills three parallel arrays indexed by tile: node, kind and timeline. Defaults go in first, so a
// tile missing from the layout counts as normal and has a null node and timeline.
void GameAsiaJourney::readTiles(engine::Node* map) {
  tileNodes_.assign(kTiles, nullptr);
  tileTimelines_.assign(kTiles, nullptr);
  tiles_.fill(kTileNormal);
  if (!map) return;
  tiles_[0] = kTileStart;
  tileNodes_[0] = childBySlot(map, kSlotStartTile);
  engine::Node* container = childBySlot(map, kSlotTiles);
  const std::string prefix = getNameById(kSlotTilePrefix);
  int missing = 0;
  for (int t = 1; t < kTiles; ++t) {
    // The start tile has its own slot, so the numbered names begin one lower than the tile index:
    // tile 1 is prefix + "0" and tile 375 is prefix + "374".
    engine::Node* tile = container ? container->getChildByName(prefix + std::to_string(t - 1)) : nullptr;
    const auto at = static_cast<std::size_t>(t);
    tileNodes_[at] = tile;
    if (!tile) {
      ++missing;
      continue;
    }
    // The layout carries the kind as text in the tile's custom property. Text that is not a number
    // reads as 0, a normal tile, and the clamp keeps the stored kind within 0..10.
    const int type = std::atoi(tile->getCustomProperty().c_str());
    tiles_[at] = std::clamp(type, kTileNormal, kTileFinal);
    // 0 means no timeline, which is how coin and chest tiles end up. A building of kind 5 gets
    // 1039 + 5 - 3 = 1041.
    int slot = 0;
    if (type == kTileNormal)
      slot = kSlotNormalTimeline;
    else if (type >= kTileFirstBuilding && type < kTileFinal)
      slot = kSlotFirstBuildingTimeline + type - kTileFirstBuilding;
    // The last tile takes the final timeline by its position, whatever kind the layout gives it.
    if (t == kLastTile) slot = kSlotFinalTimeline;
    if (slot == 0) continue;
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(slot))) {
      timeline->runOn(tile);
      timeline->gotoFrameAndPause(0);
      tileTimelines_[at] = timeline;
    }
  }
  if (missing > 0)
    ENGINE_LOG_WARN("asia journey: %d tiles missing from the board layout, read as normal points", missing);
}

void GameAsiaJourney::bindButtons(engine::Node* root) {
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  buttons_.clear();
  for (const BoardButton& b : kBoardButtons) {
    auto* widget = pathAs<engine::ui::Widget>(root, b.path);
    // A missing widget is still pushed, as null, so loops over buttons_ must test each entry.
    buttons_.push_back(widget);
    if (!widget) continue;
    // The tag is what onTouch switches on and what button() searches by; the path is used just for
    // this lookup.
    widget->setTag(b.tag);
    widget->addTouchEventListener(handler);
  }
  // Has to follow the loop, since button() searches the list filled there.
  guideTarget_ = button(kTagGuide);
  if (guideTarget_) guideTarget_->setVisible(false);
}

engine::ui::Widget* GameAsiaJourney::button(int tag) const {
  for (const auto& b : buttons_)
    if (b && b->getTag() == tag) return b.get();
  return nullptr;
}

engine::Node* GameAsiaJourney::tileNode(int t) const {
  return t >= 0 && t < static_cast<int>(tileNodes_.size()) ? tileNodes_[static_cast<std::size_t>(t)].get() : nullptr;
}

engine::Timeline* GameAsiaJourney::tileTimeline(int t) const {
  return t >= 0 && t < static_cast<int>(tileTimelines_.size()) ? tileTimelines_[static_cast<std::size_t>(t)].get()
                                                               : nullptr;
}

engine::Node* GameAsiaJourney::diceCounter() const { return diceText_.get(); }

// Uses shownTile_ while a stored move plays out, because the store already holds the destination
// from the moment of the press. The position goes through world space since tile and token may
// have different parents. If the tile's node is missing the token stays where it was, but its
// visibility still follows the tile: hidden on the last one.
void GameAsiaJourney::placeToken() {
  const int t = shownTile_ >= 0 ? shownTile_ : getPlayerTile();
  engine::Node* tile = tileNode(t);
  if (!token_) return;
  if (tile && tile->getParent() && token_->getParent())
    token_->setPosition(
        token_->getParent()->convertToNodeSpace(tile->getParent()->convertToWorldSpace(tile->getPosition())));
  token_->setVisible(t != kLastTile);
}

void GameAsiaJourney::scrollToToken() {
  if (!scroll_ || !token_) return;
  const float inner = scroll_->getInnerContainerSize().height;
  const float view = scroll_->getContentSize().height;
  // Content no taller than the view has nothing to scroll, and the return also keeps inner - view
  // below from being zero.
  if (inner <= view) return;
  // Positions count up from the bottom while the scroll percent counts down from the top. With
  // inner 10000, view 1280 and the token at 5000, this is 10000 - 5000 - 640 = 4360, and 4360 of
  // 8720 gives 50 percent. Near either end the result leaves 0..100 and is clamped.
  const float fromTop = inner - token_->getPositionY() - view / 2;
  scroll_->jumpToPercentVertical(std::clamp(fromTop / (inner - view) * 100.0f, 0.0f, 100.0f));
}

// Redraws the board from the store, with shownTile_, shownFinal_ and extraHeld_ holding back what
// a running animation has yet to show. placeToken comes first because the scroll is computed from
// the token's position.
void GameAsiaJourney::refresh() {
  placeToken();
  scrollToToken();
  refreshDicePanel();
  const int token = shownTile_ >= 0 ? shownTile_ : getPlayerTile();
  const bool extraCoins = getExtraCoinsSecondsLeft() > 0;
  for (int t = 0; t < kTiles; ++t) {
    const int type = tiles_[static_cast<std::size_t>(t)];
    engine::Timeline* timeline = tileTimeline(t);
    if (type == kTileFinal) {
      const int stored = getBuildingProgress(kBuildings - 1);
      // The press stores the final building's new progress at once, while the sparks still have to
      // fly. With 47 stored and 40 shown the bar reads 40; the minimum keeps it from ever running
      // ahead of the store.
      const int progress = shownFinal_ >= 0 ? std::min(shownFinal_, stored) : stored;
      if (bonusText_) bonusText_->setString(std::to_string(progress) + "/100");
      if (bonusBar_) bonusBar_->setPercent(static_cast<float>(progress));
      if (bonusFull_) bonusFull_->setVisible(progress >= kFinalFull);
      if (hint_) {
        // Hidden on each refresh, then popped again just for a token on the last tile with nothing
        // built there yet.
        hint_->setScale(0);
        if (token == kLastTile && progress == 0) popNode(hint_.get(), 1.2f, 3.0f);
      }
    } else if (type == kTileNormal) {
      // Frame 20 is also where collectAllNormalPointCoins ends its animation, so a refresh after
      // it leaves the coins as they are while the period runs.
      if (timeline) timeline->gotoFrameAndPause(extraCoins ? kCoinShownFrame : 0);
    } else if (type >= kTileFirstBuilding && timeline) {
      // Buildings ahead of the token show frame 0 and those behind it frame 49. The one under the
      // token depends on its progress: 45 gives frame 0, 60 gives frame 49.
      int frame = t > token ? 0 : kBuildingBehindFrame;
      if (t == token)
        frame = getBuildingProgress(type - kTileFirstBuilding) >= kBuildingFull ? kBuildingBehindFrame : 0;
      timeline->gotoFrameAndPause(frame);
    }
  }
  // Coins stored with a chest but not yet shown are taken off, and the division drops the rest:
  // 25500 stored with 10000 held shows "+15K".
  const std::string extra = "+" + std::to_string((getExtraCoins() - extraHeld_) / 1000) + "K";
  for (auto& text : extraCoinsTexts_)
    if (text) text->setString(extra);
}

// Puts the panels in one of three states: building under the token not yet full, no dice left, or
// ready to roll. The frame checks let it be called repeatedly without replaying an animation whose
// end pose is already reached.
void GameAsiaJourney::refreshDicePanel() {
  const int dice = getDice();
  const int token = shownTile_ >= 0 ? shownTile_ : getPlayerTile();
  if (diceText_) diceText_->setString(std::to_string(dice));
  setDieFacePicture(dieFace_.get(), token == kLastTile);
  const int tickets = getTickets();
  // Rounded down to a whole percent: 7 of 12 tickets give 58.
  if (ticketBar_) ticketBar_->setPercent(std::floor(static_cast<double>(tickets) * 100.0 / kTicketsPerBar));
  if (ticketText_) ticketText_->setString(std::to_string(tickets) + "/12");

  const int type = tileType(token);
  // The final tile, kind 10, is left out, so building runs 0..6 here and the dice panel stays
  // available on the last tile for rolling sparks.
  const bool onBuilding = type >= kTileFirstBuilding && type < kTileFinal;
  const int building = type - kTileFirstBuilding;
  if (onBuilding && getBuildingProgress(building) != kBuildingFull) {
    buildingShown_ = building;
    if (buildingPictures_)
      for (int b = 0; b < kBuildings; ++b)
        if (engine::Node* picture = buildingPictures_->getChildByName(kBuildingPicturePrefix + std::to_string(b)))
          picture->setVisible(b == building);
    // Frame 1 puts the ticket and dice panels away while the build panel plays in. It differs from
    // both no-dice frames, so a later refresh sees that they must change again.
    if (ticketPanel_) ticketPanel_->gotoFrameAndPause(1);
    if (dicePanel_) dicePanel_->gotoFrameAndPause(1);
    if (buildPanel_) buildPanel_->play(0, 21, false);
    return;
  }
  buildingShown_ = -1;
  if (buildPanel_) buildPanel_->gotoFrameAndPause(1);
  if (dice <= 0) {
    if (dicePanel_ && dicePanel_->getCurrentFrame() != kDicePanelNoDice) dicePanel_->play(350, kDicePanelNoDice, false);
    if (ticketPanel_ && ticketPanel_->getCurrentFrame() != kTicketPanelNoDice)
      ticketPanel_->play(0, kTicketPanelNoDice, false);
    return;
  }
  if (ticketPanel_ && ticketPanel_->getCurrentFrame() != kTicketPanelReady)
    ticketPanel_->play(50, kTicketPanelReady, false);
  if (!dicePanel_) return;
  // Coming from the no-dice pose the panel plays its opening; from any other frame it jumps
  // straight to the opening's last frame. Both ways lead into the idle loop queued below.
  if (dicePanel_->getCurrentFrame() == kDicePanelNoDice)
    dicePanel_->play(0, 21, false);
  else
    dicePanel_->gotoFrameAndPause(21);
  engine::Timeline* panel = dicePanel_.get();
  if (engine::Node* node = panel->getTarget())
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kDiceLoopDelay),
                                             engine::CallFunc::create([panel] { panel->play(30, 250, true); })));
}

void GameAsiaJourney::onDiceChanged(engine::Ref*) {
  // While the building panel is open beside the board, dice changes leave the board's own dice
  // panel untouched. Otherwise just the dice panel is redrawn, not the whole board, so the map
  // does not jump back to the token.
  if (getParent() && getParent()->getChildByName(getNameById(kSlotMainPanel))) return;
  refreshDicePanel();
}

// Stores nothing and pays nothing: it plays the coin animation on the normal tiles whose coin is
// hidden at the moment.
void GameAsiaJourney::collectAllNormalPointCoins() {
  int k = 0;
  for (int t = 0; t < kTiles; ++t) {
    if (tiles_[static_cast<std::size_t>(t)] != kTileNormal) continue;
    engine::Node* tile = tileNode(t);
    engine::Timeline* timeline = tileTimeline(t);
    engine::Node* coin = tile ? childBySlot(tile, kSlotTileCoin) : nullptr;
    if (!timeline || !coin || coin->isVisible()) continue;
    // k counts the tiles that animate, not the tile index, so skipped tiles leave no gap in the
    // wave. The fourth coin starts at 3 * 2/60 = 0.1 s.
    tile->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(k) * kCoinStagger),
                                             engine::CallFunc::create([timeline] { timeline->play(1, 20, false); })));
    ++k;
  }
}

void GameAsiaJourney::showExtraCoins() {
  // Cleared before the pulse, so a refresh during it already counts the full stored amount.
  extraHeld_ = 0;
  auto count = [this] {
    const std::string extra = "+" + std::to_string(getExtraCoins() / 1000) + "K";
    for (auto& text : extraCoinsTexts_)
      if (text) text->setString(extra);
  };
  if (!extraCoinsNode_) {
    count();
    return;
  }
  addParticleEffect(extraCoinsNode_.get(), "terrible/trav_handler.plist", {49, 35}, {0.5f, 0.5f}, 1.0f);
  // The number changes at the peak of the pulse, a sixth of a second in. Without the counter's
  // node it changes at once.
  extraCoinsNode_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, 1.5f),
                                                      engine::CallFunc::create(count),
                                                      engine::ScaleTo::create(kPulseSeconds, 1.0f)));
}

void GameAsiaJourney::openDiceShop() {
  engine::Node* parent = getParent();
  if (!parent) return;
  const bool plain = offerHolders_[0] && offerHolders_[0]->isVisible();
  const std::string name = plain ? getNameById(kSlotPlainShop) : std::string(kSuperShopName);
  // The shop's node name marks it as open, so a second call does not stack another copy. The name
  // must match the one given to addChild below.
  if (parent->getChildByName(name)) return;
  ENGINE_LOG_INFO("asia journey: no dice left, the %s dice shop opens", plain ? "plain" : "super");
  if (plain) {
    if (LayerAsiaJourneyShopDice* shop = LayerAsiaJourneyShopDice::create()) parent->addChild(shop, 0, name);
  } else if (LayerAsiaJourneyShopSuperDice* shop = LayerAsiaJourneyShopSuperDice::create()) {
    parent->addChild(shop, 0, name);
  }
}

void GameAsiaJourney::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress comes first in the test, so it receives touches during a roll too; isRunning
  // then holds back the button's action.
  if (!showButtonPress(sender, type) || isRunning) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  switch (node->getTag()) {
    case kTagClose:
      // Buttons go dead before the closing animation, so a second tap cannot start another close
      // or a roll while the board leaves.
      for (auto& b : buttons_)
        if (b) b->setTouchEnabled(false);
      closeJourneyScreen(this, timeline_.get(), kCloseFirstFrame, kCloseLastFrame, kCloseSeconds);
      return;
    case kTagRoll: rollButton(); return;
    case kTagPlay:
      playSound("bd_she_profile", false);
      SceneHome::showEventLayer(LayerKindLevelStart);
      return;
    case kTagBuild: {
      playSound("bd_she_profile", false);
      // Read from the stored tile: kind 5 gives building 2, a normal tile gives -3 and the final
      // tile gives 7. The check below lets through 0..6, so the panel opens for the seven ordinary
      // buildings.
      const int building = tileType(getPlayerTile()) - kTileFirstBuilding;
      // create() takes no argument, so the building is passed through this static, which has to be
      // set first.
      LayerAsiaJourneyMain::buildingIndex = building;
      if (getParent() && building >= 0 && building < kBuildings - 1)
        if (LayerAsiaJourneyMain* panel = LayerAsiaJourneyMain::create())
          getParent()->addChild(panel, 0, getNameById(kSlotMainPanel));
      return;
    }
    case kTagHelp:
      playSound("bd_she_profile", false);
      // Added to the board itself, unlike the building panel and the shops, so it moves and goes
      // away with the board.
      if (LayerAsiaJourneyHelp* help = LayerAsiaJourneyHelp::create()) addChild(help, 0, "LayerAsiaJourneyHelp");
      return;
    case kTagGuide: {
      LayerGuide* guide = SceneHome::instance ? SceneHome::instance->getGuide() : nullptr;
      if (!guide || !guideTarget_) return;
      // The stored guide step decides what a tap does. At 1 the target is moved over the goal at
      // the top, through world space as the parents differ, and the second step is tried; at 2 the
      // target is hidden and the third step points at the die. At other values the tap does
      // nothing.
      if (getGuideBuilding() == 1) {
        if (engine::Node* goal = topNode_ ? childBySlot(topNode_.get(), kSlotTopGoal) : nullptr)
          guideTarget_->setPosition(guideTarget_->getParent()->convertToNodeSpace(
              goal->getParent()->convertToWorldSpace(goal->getPosition())));
        guide->tryShowJourneyGuideStep2(guideTarget_.get());
      } else if (getGuideBuilding() == 2) {
        guideTarget_->setVisible(false);
        if (die_) guide->tryShowJourneyGuideStep3(die_.get());
      }
      return;
    }
    default: return;
  }
}
