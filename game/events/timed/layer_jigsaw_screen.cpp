// The jigsaw screen: builds the layout, draws the statics and rolls the die.
#include <algorithm>
#include <string>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_3d.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_jigsaw_convert.h"
#include "game/events/timed/layer_jigsaw_dice_shop.h"
#include "game/events/timed/layer_jigsaw_help.h"
#include "game/events/timed/layer_jigsaw_reward.h"
#include "game/events/timed/node_count_down.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_reward_popup.h"

namespace {

// Numbers of entries in the name table: getNameById turns a slot into the node or layout name
// searched for. kSlotHelp and kSlotDiceTipButton are both 1093 and are told apart only by the
// parent they are looked up under.
constexpr int kSlotLayout = 1911;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotPanel = 288;
constexpr int kSlotPieces = 1918;
constexpr int kSlotTrack = 1921;
constexpr int kSlotPieceName = 1715;
constexpr int kSlotChestName = 1925;
constexpr int kSlotChestNode = 944;
constexpr int kSlotChestTimeline = 1927;
constexpr int kSlotLastChestTimeline = 1907;
constexpr int kSlotChestTip = 1929;
constexpr int kSlotChestButton = 385;
constexpr int kSlotFlatDieHolder = 1931;
constexpr int kSlotFlatDie = 1072;
constexpr int kSlotWobble = 1933;
constexpr int kSlotHolder = 1934;
constexpr int kSlotTop = 1059;
constexpr int kSlotCloseHolder = 1936;
constexpr int kSlotClose = 290;
constexpr int kSlotHelp = 1093;
constexpr int kSlotTicketPanel = 1077;
constexpr int kSlotTicketTimeline = 1940;
constexpr int kSlotTicketBox = 1079;
constexpr int kSlotTicketDesc = 1080;
constexpr int kSlotPlay = 1081;
constexpr int kSlotTicketBar = 1083;
constexpr int kSlotTicketText = 1010;
constexpr int kSlotDiceArea = 1063;
constexpr int kSlotDiceTimeline = 1948;
constexpr int kSlotDicePanel = 1151;
constexpr int kSlotDiceBadge = 836;
constexpr int kSlotDiceText = 1074;
constexpr int kSlotDiceTip = 1075;
constexpr int kSlotTipText = 439;
constexpr int kSlotDiceTipButton = 1093;
constexpr int kSlotRoll = 1068;
constexpr int kSlotColumn = 1091;
constexpr int kSlotCountdown = 1134;
constexpr int kSlotShopHolder = 1958;
constexpr int kSlotShop = 1795;
constexpr int kSlotDiceShop = 1997;
constexpr int kPlayRow = 18;
constexpr int kDiceTipRow = 22;
constexpr int kTicketRow = 23;
constexpr const char* kCsvFile = "painter_flower_sale.csv";
constexpr const char* kCountdownFile = "disassembler/russian/wast_competition.csb";
constexpr const char* kModel = "block/bd_hor_block.c3b";
constexpr const char* kTexture = "block/bd_ban_beatles.png";
constexpr const char* kTouchSound = "bd_she_profile";
// On a tall screen init raises the root by 80 and bindTopNode raises the top node by 80 more. The
// column then goes down 80 and the ticket and dice panels 160, which cancels the raises above
// them. Change the two values together.
constexpr float kTallRaise = 80;
constexpr float kTallLower = 160;
constexpr float kChestScale = 0.22f;
constexpr float kDieScale = 50;
constexpr float kGuideDelay = 0.5f;
constexpr int kLevelStartKind = 5;

// Gives null for a node of another type, so callers test the result before they set text.
engine::ui::Text* textOf(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

void moveBy(engine::Node* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

engine::Vec3 toVec3(const std::array<float, 3>& r) { return {r[0], r[1], r[2]}; }

// One degree about an axis, kept in 0..359.
int turned(int angle, int step) { return (angle + (step < 0 ? 359 : 1)) % 360; }

}  // namespace

// Indexed by face, 0 to kFaces - 1. onShowDice2d picks the flat die's picture here with
// rewardIndex.
const std::array<const char*, LayerJigsaw::kFaces> LayerJigsaw::faceFrames{
    "disassembler/resolve/xslt/airc_advice.png", "disassembler/resolve/xslt/airc_fat.png",
    "disassembler/resolve/xslt/airc_cache.png",  "disassembler/resolve/xslt/airc_or.png",
    "disassembler/resolve/xslt/airc_module.png", "disassembler/resolve/xslt/airc_enum.png"};

LayerJigsaw* LayerJigsaw::create() { return engine::createAutoreleased<LayerJigsaw>(); }

// Both the observers and the button handlers hold a plain pointer to this layer. They are cut here
// so that neither a later notification nor a button still held elsewhere calls into a destroyed
// object.
LayerJigsaw::~LayerJigsaw() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  for (engine::ui::Widget* b : buttons_)
    if (b) b->addTouchEventListener(nullptr);
}

// The tickets are exchanged before anything is built, so the first refresh draws the counts that
// result. This also happens when the layout cannot be loaded.
bool LayerJigsaw::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  exchangeTickets();

  root_ = createSlotLayout(kSlotLayout);
  // Without its layout the layer still counts as created but stays empty: no clock, observers,
  // guide or key listener is set up.
  if (!root_) {
    ENGINE_LOG_ERROR("jigsaw: no screen layout %s", getNameById(kSlotLayout).c_str());
    return true;
  }
  addChild(root_);
  root_->setPositionY(isTallScreen() ? kTallRaise : 0);
  root_->setGlobalZOrder(-1);
  timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotLayout));
  if (timeline_) {
    // Frames 0 to 35 bring the screen in; the Close button plays 92 to 120 of the same timeline.
    timeline_->runOn(root_);
    timeline_->play(0, 35, false);
  }
  if (engine::Node* backdrop = childBySlot(root_, kSlotBackdrop)) {
    const engine::Size& size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height));
  }
  // Both bind calls have to come before refresh, which draws through the pointers they store.
  bindPanel(childBySlot(root_, kSlotPanel));
  bindTopNode(childBySlot(root_, kSlotTop));

  engine::Node* column = childBySlot(root_, kSlotColumn);
  if (isTallScreen()) moveBy(column, -kTallRaise);
  countdown_ = NodeCountDown::create();
  countdown_->bindNode(childBySlot(column, kSlotCountdown), this, kCountdownFile);
  countdown_->showSeconds(getSecondsLeft());

  // No face has been rolled on this screen yet. While this is -1, onShowDice2d leaves the flat die
  // with the picture it already has.
  rewardIndex = -1;
  schedule(&LayerJigsaw::onSecondTick, 1.0f);
  refresh();
  showDice3d();
  auto* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &LayerJigsaw::onShowDice3d, kNotificationShowDice3d);
  centre->addObserver(this, &LayerJigsaw::onShowDice2d, kNotificationShowDice2d);

  // The dice count and the guide are tested when the half second is over, not when the screen
  // opens. The action runs on this layer, so it ends with it and the captured pointer does not
  // outlive the layer.
  runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this] {
                                       if (getDice() > 0 && LayerGuide::instance)
                                         LayerGuide::instance->tryShowJigsawGuideStep2(buttons_[Roll]);
                                     })));
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  return true;
}

// Finds what refresh and the roll draw on. A node that is missing from the layout is stored as
// null, and the drawing code skips it. Each button's enum value serves both as its index in
// buttons_ and as the number onTouch switches on.
void LayerJigsaw::bindPanel(engine::Node* panel) {
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  engine::Node* picture = childBySlot(panel, kSlotPieces);
  engine::Node* track = childBySlot(panel, kSlotTrack);
  const std::string pieceName = getNameById(kSlotPieceName);
  // A piece and its indicator have the same name, ending in the index, but under different
  // parents: the picture for pieces, the track for indicators.
  for (int i = 0; i < kPieces; ++i) {
    const std::string name = pieceName + std::to_string(i);
    pieces_[static_cast<std::size_t>(i)] = picture ? picture->getChildByName(name) : nullptr;
    indicators_[static_cast<std::size_t>(i)] = track ? track->getChildByName(name) : nullptr;
  }
  // The first two chests share one timeline and the last has its own. The timelines are kept
  // because refresh sets them to the frame for a reached or unreached chest.
  for (int c = 0; c < 3; ++c) {
    engine::Node* chest = track ? track->getChildByName(getNameById(kSlotChestName) + std::to_string(c)) : nullptr;
    if (engine::Node* node = childBySlot(chest, kSlotChestNode)) {
      node->setScale(kChestScale);
      chestTimelines_[static_cast<std::size_t>(c)] =
          runSlotLayoutTimeline(c < 2 ? kSlotChestTimeline : kSlotLastChestTimeline, node);
    }
    engine::Node* tip = childBySlot(chest, kSlotChestTip);
    // A tip is hidden by scale, not by visibility, because popTip shows it by growing it from 0 to
    // 1.
    if (tip) tip->setScale(0);
    tips_[static_cast<std::size_t>(c)] = tip;
    buttons_[Chest0 + c] = bindPopupButton(chest, kSlotChestButton, Chest0 + c, handler);
  }
  // The flat sprite stands in for the 3D die while the die is hidden. onShowDice3d and
  // onShowDice2d switch between the two, and the 3D die is the one shown first.
  flatDie_ = dynamic_cast<engine::Sprite*>(childBySlot(childBySlot(panel, kSlotFlatDieHolder), kSlotFlatDie));
  if (flatDie_) flatDie_->setVisible(false);
  wobble_ = childBySlot(panel, kSlotWobble);
  holder_ = childBySlot(wobble_, kSlotHolder);
  die_ = engine::Sprite3D::create(kModel, kTexture);
  if (die_) {
    die_->setScale(kDieScale);
    // The die starts on the face of the last roll. getLastFace() is used as an index without a
    // check, so it has to be a valid face even before the first roll.
    die_->setRotation3D(toVec3(endRotations[static_cast<std::size_t>(getLastFace())]));
    // The model gets global order 1 against the root's -1, so it is drawn above the screen
    // whatever its place in the tree. That is also why it is swapped for the flat sprite when a
    // popup opens.
    die_->setGlobalZOrder(1);
    if (holder_) holder_->addChild(die_.get(), 0);
  }
  // The die turns inside this tilted holder, so which face the player sees depends on both
  // rotations. The angles in endRotations fit this tilt only; changing one means changing the
  // other.
  if (holder_) holder_->setRotation3D(engine::Vec3(230, 60, 96));
}

// Binds the buttons and the ticket and dice panels. Both panel timelines are parked on frame 0
// here, and refresh then moves them to the frame that fits the dice count.
void LayerJigsaw::bindTopNode(engine::Node* top) {
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  const bool tall = isTallScreen();
  if (tall) moveBy(top, kTallRaise);
  buttons_[Close] = bindPopupButton(childBySlot(top, kSlotCloseHolder), kSlotClose, Close, handler);
  buttons_[Help] = bindPopupButton(top, kSlotHelp, Help, handler);

  engine::Node* tickets = childBySlot(top, kSlotTicketPanel);
  ticketTimeline_ = runSlotLayoutTimeline(kSlotTicketTimeline, tickets);
  if (ticketTimeline_) ticketTimeline_->gotoFrameAndPause(0);
  if (tall) moveBy(tickets, -kTallLower);
  engine::Node* box = childBySlot(tickets, kSlotTicketBox);
  if (engine::ui::Text* desc = textOf(box, kSlotTicketDesc))
    setFittedTextLines(desc, CsvText::getString(kCsvFile, kTicketRow), 3);
  buttons_[Play] = bindPopupButton(box, kSlotPlay, Play, handler);
  if (buttons_[Play])
    if (auto* text = dynamic_cast<engine::ui::Text*>(buttons_[Play]->getChildByName("Text")))
      setFittedText(text, CsvText::getString(kCsvFile, kPlayRow));
  ticketBar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(box, kSlotTicketBar));
  ticketText_ = textOf(box, kSlotTicketText);

  engine::Node* area = childBySlot(top, kSlotDiceArea);
  diceTimeline_ = runSlotLayoutTimeline(kSlotDiceTimeline, area);
  if (diceTimeline_) diceTimeline_->gotoFrameAndPause(0);
  if (tall) moveBy(area, -kTallLower);
  engine::Node* dice = childBySlot(area, kSlotDicePanel);
  diceText_ = textOf(childBySlot(dice, kSlotDiceBadge), kSlotDiceText);
  engine::Node* diceTip = childBySlot(dice, kSlotDiceTip);
  if (diceTip) diceTip->setScale(0);
  // Entries 0 to 2 are the chest tips, set in bindPanel; the dice tip takes the fourth place,
  // which the DiceTip case reads.
  tips_[3] = diceTip;
  if (engine::ui::Text* text = textOf(diceTip, kSlotTipText))
    setFittedTextLines(text, CsvText::getString(kCsvFile, kDiceTipRow), 2);
  buttons_[DiceTip] = bindPopupButton(dice, kSlotDiceTipButton, DiceTip, handler);
  buttons_[Roll] = bindPopupButton(dice, kSlotRoll, Roll, handler);
  buttons_[DiceShop] = bindPopupButton(childBySlot(top, kSlotShopHolder), kSlotShop, DiceShop, handler);
}

// The time left is read anew on each tick instead of being counted down here, so late or skipped
// ticks do not add up to an error.
void LayerJigsaw::onSecondTick(float) {
  if (countdown_) countdown_->showSeconds(getSecondsLeft());
}

// Redraws the screen from the stored values and hiddenPiece_, so it can be called at any time. A
// piece that is stored as open but not yet revealed is drawn as still missing.
void LayerJigsaw::refresh() {
  for (int i = 0; i < kPieces; ++i)
    if (engine::Node* node = piece(i)) node->setVisible(isPieceOpen(i) && i != hiddenPiece_);
  const int dice = getDice();
  if (diceText_) setFittedText(diceText_, std::to_string(dice));
  // The dice panel loops while there is a die to roll. Frames 370 and 20 are the resting frames
  // without one, and startRoll ends its animations on the same two frames.
  if (dice >= 1) {
    if (diceTimeline_) diceTimeline_->play(30, 310, true);
    if (ticketTimeline_) ticketTimeline_->gotoFrameAndPause(70);
  } else {
    if (diceTimeline_) diceTimeline_->gotoFrameAndPause(370);
    if (ticketTimeline_) ticketTimeline_->gotoFrameAndPause(20);
  }
  // A piece the roll opened counts once the claim shows it.
  const int open = getOpenPieceCount() - (hiddenPiece_ >= 0 ? 1 : 0);
  // The chests stand at 5, 11 and all pieces. If the fifth piece was just rolled but is still
  // hidden, open is 4 and the first chest stays on frame 105. After the reveal open is 5 and it
  // goes to 240.
  constexpr std::array<int, 3> kChestAt{5, 11, kPieces};
  for (std::size_t c = 0; c < kChestAt.size(); ++c)
    if (chestTimelines_[c]) chestTimelines_[c]->gotoFrameAndPause(open >= kChestAt[c] ? 240 : 105);
  // The track shows how many pieces are open, not which ones: with 5 open, indicators 0 to 4 are
  // visible wherever those pieces lie in the picture.
  for (int k = 0; k < kPieces; ++k)
    if (engine::Node* node = indicator(k)) node->setVisible(open > k);
  const int tickets = getTickets();
  // The cast comes first because dividing the two integers would give 0 for any count below a full
  // exchange. The label's "/10" is fixed text, so it has to be changed along with
  // kTicketsPerExchange.
  if (ticketBar_) ticketBar_->setPercent(static_cast<float>(tickets) / kTicketsPerExchange * 100);
  if (ticketText_) ticketText_->setString(std::to_string(tickets) + "/10");
}

// All buttons come through here. A touch has to pass three tests in turn: showButtonPress accepts
// it, the screen is not closing, and no roll or reveal is running.
void LayerJigsaw::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node || closing_) return;
  // A spent die is always paid: nothing leaves or covers the screen until the reward step.
  if (busy_) {
    ENGINE_LOG_INFO("jigsaw: button %d waits for the roll to end", node->getTag());
    return;
  }
  switch (node->getTag()) {
    case Close:
      // Never set back: the layer removes itself after kCloseSeconds, and until then further
      // touches are ignored.
      closing_ = true;
      if (timeline_) timeline_->play(92, 120, false);
      playSound("bd_bla_object", false);
      runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
      return;
    case Help:
      playSound(kTouchSound, false);
      addBeside(LayerJigsawHelp::create(), "LayerJigsawHelp");
      return;
    case DiceShop:
      playSound(kTouchSound, false);
      addBeside(LayerJigsawDiceShop::create(), getNameById(kSlotDiceShop));
      return;
    case DiceTip:
      playSound(kTouchSound, false);
      popTip(tips_[3]);
      return;
    // No touch sound here, since startRoll plays its own sound, and only when a roll really
    // happens.
    case Roll: startRoll(); return;
    case Chest0:
    case Chest1:
    case Chest2:
      playSound(kTouchSound, false);
      popTip(tips_[static_cast<std::size_t>(node->getTag() - Chest0)]);
      return;
    case Play:
      playSound(kTouchSound, false);
      // The event layer is not opened through addBeside, so the switch to the flat die is made
      // here.
      showDice2d();
      SceneHome::showEventLayer(kLevelStartKind);
      return;
    default: return;
  }
}

// The popup becomes a sibling of this layer, not a child, so removing one does not remove the
// other. The die goes flat first so that the 3D model does not show through the popup.
void LayerJigsaw::addBeside(engine::Node* popup, const std::string& name) {
  showDice2d();
  if (popup && getParent()) getParent()->addChild(popup, 0, name);
}

// Shows a tip for 2.4 seconds in all: 0.2 growing, 2 standing, 0.2 shrinking. Stopping the earlier
// run lets a second tap start over; otherwise two sequences would change the scale at the same
// time.
void LayerJigsaw::popTip(engine::Node* tip) {
  if (!tip) return;
  tip->setScale(0);
  tip->stopAllActions();
  tip->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2),
                                          engine::ScaleTo::create(0.2f, 0)));
}

// Rolls, then plays the turn; its last action calls rewardStep. State is changed before any
// animation starts.
void LayerJigsaw::startRoll() {
  // The die, the face and what it pays are stored now; the die's turn and the
  // popups after it only show them.
  std::unique_ptr<HeldCoins> coins;
  const RollPay pay = rollAndPay(coins);
  const int face = pay.face;
  // A negative face means that no roll took place, so the screen stays as it is and no button gets
  // blocked.
  if (face < 0) return;
  rollPay_ = pay;
  rollCoins_ = std::move(coins);
  // Has to be set before refresh. Otherwise the new piece would appear in the picture while the
  // die is still turning and give the result away.
  hiddenPiece_ = pay.piece;
  refresh();
  // The last die was just spent. refresh has already put both timelines on their resting frames,
  // and these calls play the way there, so they must come after it.
  if (getDice() == 0) {
    if (diceTimeline_) diceTimeline_->play(350, 370, false);
    if (ticketTimeline_) ticketTimeline_->play(0, 20, false);
  }
  playSound("bd_ton_traverse", false);
  // Blocks every button until rewardStep clears it. The Roll button is also disabled itself, and
  // rewardStep has to undo both.
  busy_ = true;
  if (buttons_[Roll]) buttons_[Roll]->setEnabled(false);

  const engine::Vec3 end = toVec3(endRotations[static_cast<std::size_t>(face)]);
  // 2160 is six full turns and 1440 is four. Whole turns do not change the final position, so the
  // die comes to rest exactly at the angles of the rolled face: an end.x of 90 gives 2250, which
  // looks the same as 90.
  if (die_)
    die_->runAction(engine::EaseSineOut::create(
        engine::RotateTo::create(kTurnSeconds, engine::Vec3(2160 + end.x, 1440 + end.y, 1440 + end.z))));
  // Two hops, 300 and then 70 high, take 1.4 seconds together. Both end at the origin, so the
  // holder comes back to its place under the wobble node.
  if (holder_)
    holder_->runAction(engine::Sequence::create(engine::JumpTo::create(1.0f, engine::Vec2::ZERO, 300, 1),
                                                engine::JumpTo::create(0.4f, engine::Vec2::ZERO, 70, 1)));
  // The layer itself runs the sequence when there is no wobble node, because the reward step hangs
  // on its end; without it the buttons would stay blocked. The turns of -10, 20 and -10 add up to
  // 0, so repeated rolls do not tilt the node.
  engine::Node* wobble = wobble_ ? wobble_ : this;
  wobble->runAction(engine::Sequence::create(engine::DelayTime::create(kTurnSeconds),
                                             engine::RotateBy::create(0.13333334f, engine::Vec3(0, -10, 0)),
                                             engine::RotateBy::create(0.18333334f, engine::Vec3(0, 20, 0)),
                                             engine::RotateBy::create(0.13333334f, engine::Vec3(0, -10, 0)),
                                             engine::CallFunc::create([this] { rewardStep(); })));
}

// Runs once per roll, 0.45 seconds after the turn ends. It frees the buttons, then opens the popup
// that fits rollPay_ and hands it the held coins, so from here on the popup owns them.
void LayerJigsaw::rewardStep() {
  busy_ = false;
  if (buttons_[Roll]) buttons_[Roll]->setEnabled(true);
  if (rollPay_.convert) {
    ENGINE_LOG_INFO("jigsaw: face %d with the picture complete: the convert popup", rollPay_.face);
    LayerJigsawConvert* convert = LayerJigsawConvert::create();
    if (convert) convert->holdCoins(std::move(rollCoins_));
    addBeside(convert, "LayerJigsawConvert");
    return;
  }
  ENGINE_LOG_INFO("jigsaw: face %d pays item %d x%d", rollPay_.face, rolledReward.item, rolledReward.count);
  LayerJigsawReward* popup = LayerJigsawReward::create();
  if (popup) popup->holdCoins(std::move(rollCoins_));
  addBeside(popup, "LayerJigsawReward");
}

// Nothing is picked at random here: the roll chose the piece and stored it in hiddenPiece_, and
// this only reveals it. With no hidden piece it does nothing.
void LayerJigsaw::openRandomPiece() {
  const int i = hiddenPiece_;
  if (i < 0) return;
  // Cleared before the reveal, so a second call cannot repeat it and the refresh at its end counts
  // the piece.
  hiddenPiece_ = -1;
  engine::Node* node = piece(i);
  // With no node to animate, the milestone step still has to come, or a chest reached by this
  // piece would not be shown.
  if (!node) {
    showPieceMilestone();
    return;
  }
  // The chest the piece may reach is paid at the animation's end: hold the buttons until then.
  busy_ = true;
  node->setVisible(true);
  node->setScale(0);
  node->setRotation(10);
  // The piece grows for 0.8 seconds. Meanwhile it waits 0.4, swings from 10 to -10 degrees by 0.6
  // and is level at 0.7, so the growth decides when the callback runs.
  node->runAction(engine::Sequence::create(
      engine::Spawn::create(
          engine::ScaleTo::create(0.8f, 1.05f),
          engine::Sequence::create(engine::DelayTime::create(0.4f), engine::RotateTo::create(0.2f, -10),
                                   engine::RotateTo::create(0.1f, 0))),
      engine::CallFunc::create([this] {
        // Released before the milestone popup opens, so the screen's buttons answer again once the
        // reveal is over.
        busy_ = false;
        showPieceMilestone();
      })));
}

// Runs after a reveal. The refresh comes first so that the piece, its indicator and the chest are
// up to date below the popup. Rewards are looked up by the exact number of open pieces, and a
// number without a chest gives an empty list and no popup.
void LayerJigsaw::showPieceMilestone() {
  playSound("bd_dig_scenery", false);
  refresh();
  const int open = getOpenPieceCount();
  const std::vector<JigsawReward>& rewards = milestoneRewards(open);
  engine::Node* parent = getParent();
  if (rewards.empty() || !parent) return;
  ENGINE_LOG_INFO("jigsaw: %d pieces open, the chest pays", open);
  // The first chest uses the quick popup and the later ones the chest popup. Both are told that
  // the caller has granted the goods, so they have only to show them.
  if (open == 5) {
    if (LayerQuickReward* popup = LayerQuickReward::create()) {
      popup->markGrantedByCaller();
      for (const JigsawReward& r : rewards) popup->addReward(r.item, r.count);
      parent->addChild(popup);
    }
    return;
  }
  if (LayerChestReward* popup = LayerChestReward::create()) {
    popup->markGrantedByCaller();
    // kDefaultTarget in both coordinates names no point of its own and leaves the end of the
    // flight to the popup.
    const engine::Vec2 toCounter(LayerChestReward::kDefaultTarget, LayerChestReward::kDefaultTarget);
    for (const JigsawReward& r : rewards) popup->addReward(r.item, r.count, toCounter);
    parent->addChild(popup);
  }
}

// Brings the 3D die back. The third guide step is offered only if there is still a die to roll.
void LayerJigsaw::onShowDice3d(engine::Ref*) {
  if (getDice() > 0 && LayerGuide::instance && buttons_[Roll])
    LayerGuide::instance->tryShowJigsawGuideStep3(buttons_[Roll]);
  if (die_) die_->setVisible(true);
  if (flatDie_) flatDie_->setVisible(false);
}

// Counterpart of onShowDice3d. The range test covers the time before the first roll, when
// rewardIndex is -1 and would index outside faceFrames.
void LayerJigsaw::onShowDice2d(engine::Ref*) {
  if (die_) die_->setVisible(false);
  if (!flatDie_) return;
  flatDie_->setVisible(true);
  if (rewardIndex >= 0 && rewardIndex < kFaces)
    flatDie_->setSpriteFrame(faceFrames[static_cast<std::size_t>(rewardIndex)]);
}

// Q, W and E turn the holder up one degree about x, y and z; A, S and D turn it back. turned wraps
// both ways: 359 goes up to 0, and 0 goes down to 359 because (0 + 359) % 360 is 359. Any other
// key also applies holderAngles, unchanged.
void LayerJigsaw::onKeyReleased(engine::KeyCode key, engine::Event*) {
  int& x = holderAngles[0];
  int& y = holderAngles[1];
  int& z = holderAngles[2];
  switch (key) {
    case engine::KeyCode::KEY_A: x = turned(x, -1); break;
    case engine::KeyCode::KEY_Q: x = turned(x, 1); break;
    case engine::KeyCode::KEY_S: y = turned(y, -1); break;
    case engine::KeyCode::KEY_W: y = turned(y, 1); break;
    case engine::KeyCode::KEY_D: z = turned(z, -1); break;
    case engine::KeyCode::KEY_E: z = turned(z, 1); break;
    default: break;
  }
  if (holder_)
    holder_->setRotation3D(engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}
