// The villa screen: building it from the villa's layout, its buttons, the
// forwarded touches that drag the picture and the pet, and the pet's moods.
#include "game/house/game_villa_screen.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/core/notification_center.h"
#include "engine/core/touch.h"
#include "engine/layout/layout_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/game_villa_view.h"
#include "game/house/villa_tables.h"

namespace {

// Builds the interactive villa from a layout and turns taps and drags into purchases, pet
// reactions and movement. init fixes the villa, its counts and price, finds the nodes by slot or
// name and gives the buttons one shared listener, onFurnitureTouch, which tells them apart by tag.
// Drags come another way: the home scene calls GameVilla's static touch methods, which pass them
// to the live screen through GameVilla::instance. A purchase can change the stored count at any
// time, so handlers read bought_ again before deciding.
constexpr int kSlotPicture = 444;
constexpr int kSlotBackground = 462;
constexpr int kSlotBeacon = 511;
// Beacon, buy button and panel button share slot 511. They are told apart by the parent searched:
// the picture, the beacon and the panel.
constexpr int kSlotBuyButton = 511;
constexpr int kSlotPanel = 512;
constexpr int kSlotPanelButton = 511;
constexpr int kSlotBeaconTimeline = 515;
constexpr int kSlotPanelTimeline = 516;
constexpr int kSlotBuyArea = 564;
constexpr int kSlotPriceButton = 565;
constexpr int kSlotPriceText = 568;
constexpr int kSlotText = 456;
constexpr int kSlotPetHolder = 569;
constexpr int kSlotBubble = 570;

constexpr int kLayoutZ = 2;
constexpr int kBubbleZ = 20;
constexpr int kGuideGroups = 5;
constexpr int kPanelOpenText = 304;
constexpr int kFirstSpeech = 213;
constexpr int kSpeeches = 22;
constexpr int kBeaconLastFrame = 130;
// The panel timeline's stretches: 0 to 45 opens, 45 to 145 loops while open, 150 is the closed
// rest and 155 to 175 closes.
constexpr int kPanelOpenFrom = 0;
constexpr int kPanelOpenTo = 45;
constexpr int kPanelLoopTo = 145;
constexpr int kPanelClosed = 150;
constexpr int kPanelCloseFrom = 155;
constexpr int kPanelCloseTo = 175;
constexpr int kBubbleLastFrame = 220;
constexpr float kPanelLoopDelay = 0.75f;
constexpr float kBubbleSeconds = 3.833333f;
constexpr float kIdleFirstWait = 5.166667f;
constexpr float kIdleWaitStep = 1.666667f;
constexpr float kIdleRepeat = 16.833332f;
constexpr float kDanceSeconds = 1.533333f;
constexpr float kSmileSeconds = 1.333333f;
// The hand needs more than two pieces' worth of stars: over 6 in villa 0, over 12 in the others.
constexpr int kFirstGuideStarFactor = 2;

constexpr float kHandScale = 1.2f;
constexpr float kHandRotation = -30;
const engine::Vec2 kHandPosition(3, -4);
const engine::Vec2 kPetInHolder(65, 166);
const engine::Vec2 kBubbleInHolder(270, 270);
const engine::Vec2 kSpeechBox(330, 75);
// The pet takes touches in this box, its lower-left corner that far below and left of the pet.
const engine::Vec2 kPetTouchBox(130, 200);
const engine::Vec2 kPetTouchCorner(65, 100);
constexpr float kViewWidth = 720;
constexpr float kViewHeight = 1280;
constexpr float kTallViewHeight = 1440;

// Up and down take 0.15 s each, so the jump lasts 0.3 s, while the two scale steps are over after
// 0.2 s.
constexpr float kBounceRise = 15;
constexpr float kBounceHalf = 0.15f;
constexpr float kBounceScaleX = 1.55f;
constexpr float kBounceScaleY = 1.35f;
constexpr float kBounceScaleStep = 0.1f;
constexpr std::uint8_t kTintGrey = 213;
constexpr std::uint8_t kWhite = 255;

constexpr const char* kHandSkeleton = "att_online/att_bounds/dq_doily_floord";
constexpr const char* kPetSkeleton = "att_online/att_build_in/tibbo_pet";
constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kShowVillaView = "show_villa_view";
constexpr const char* kFirstGuideKey = "firstClearHouse";
constexpr const char* kPetXKey = "villa_game_cat_pos_x_%d";
constexpr const char* kPetYKey = "villa_game_cat_pos_y_%d";

// Looks at direct children before going deeper, so a name near the top wins over the same name
// further down. A null parent gives null, which lets callers pass on a group that wasn't found.
engine::Node* findInTree(engine::Node* parent, const std::string& name) {
  if (!parent) return nullptr;
  if (engine::Node* direct = parent->getChildByName(name)) return direct;
  for (engine::Node* child : parent->getChildren())
    if (engine::Node* found = findInTree(child, name)) return found;
  return nullptr;
}

engine::Color3B grey(std::uint8_t level) { return {level, level, level}; }

}  // namespace

GameVillaScreen* GameVillaScreen::create() { return engine::createAutoreleased<GameVillaScreen>(); }

// Null when no villa view exists, and also when the registered node is of another class.
GameVillaScreen* GameVillaScreen::live() { return dynamic_cast<GameVillaScreen*>(GameVilla::instance); }

GameVillaScreen::~GameVillaScreen() {
  // The listeners capture this, and the widgets are shared references that may outlive the screen,
  // so they must not keep calling it.
  for (const engine::RefPtr<engine::ui::Widget>& button : buttons_) button->addTouchEventListener(nullptr);
  // A newer screen may already have registered itself; its entry must stay.
  if (GameVilla::instance == this) GameVilla::instance = nullptr;
}

void GameVillaScreen::onExit() {
  // Undoes what init set up for the tick and the notification. Both are registered in init alone,
  // so re-entering the scene doesn't bring them back.
  engine::NotificationCenter::getInstance()->removeObserver(this, kShowVillaView);
  unschedule(&GameVillaScreen::onFrameTick);
  engine::Layer::onExit();
}

void GameVillaScreen::openVillaView() { GameVillaView::openOnHome(); }

// Null until the screen has been added to a home scene, so also during init; callers have to allow
// for that.
SceneHome* GameVillaScreen::home() const { return dynamic_cast<SceneHome*>(getParent()); }

bool GameVillaScreen::homeTakesTouches() const {
  const SceneHome* scene = home();
  // Without a home scene there is no lock to respect, and touches count.
  return !scene || scene->isHomeTouchEnabled();
}

void GameVillaScreen::setHomeTouches(bool enabled) {
  if (SceneHome* scene = home()) scene->setHomeTouchEnabled(enabled);
}

bool GameVillaScreen::init() {
  if (!engine::Layer::init()) return false;
  GameVilla::instance = this;
  // Written and read back through the range check, so an index outside the tables becomes villa 0.
  // The table lookups below rely on that.
  setIntSetting("petIndex", GameVilla::m_petIndex);
  villa_ = GameVilla::getStoredPetIndex();
  highest_ = GameVilla::getMaxPetIndex();

  panelOpen_ = false;
  petBusy_ = false;
  idleTimer_ = 0;
  petFirstPlacement_ = true;
  // A remainder of 0, 1 or 2 makes the first wait about 6.83, 8.5 or 10.17 s.
  idleWait_ = kIdleFirstWait + kIdleWaitStep * static_cast<float>(1 + engine::Random::next() % 3);

  count_ = GameVilla::kPieceCounts[static_cast<std::size_t>(villa_)];
  bought_ = GameVilla::getPiecesBought(villa_);
  price_ = GameVilla::getPiecePrice(villa_);
  places_ = VillaPlaces::load();

  root_ = engine::LayoutReader::createNode(villa::layoutFile(villa_));
  if (!root_) {
    ENGINE_LOG_WARN("villa: the layout of villa %d is missing, the screen stays empty", villa_);
    // An empty root lets the rest of init run: the lookups below find nothing, and the code after
    // them copes with null nodes.
    root_ = engine::Node::create();
  }
  root_->setPosition({0, villa::layoutLift(villa_)});
  addChild(root_.get(), kLayoutZ);

  picture_ = childBySlot(root_.get(), kSlotPicture);
  // From here on picture_ isn't null, which bindPieces, revealPiece and placeBuyBeacon count on.
  if (!picture_) picture_ = engine::Node::create();
  if (!picture_->getParent()) root_->addChild(picture_.get());
  beacon_ = childBySlot(picture_.get(), kSlotBeacon);
  buyButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(beacon_.get(), kSlotBuyButton));
  panel_ = childBySlot(picture_.get(), kSlotPanel);
  // Tags 0 to count_ - 1 belong to the pieces and the controls follow after a gap: in villa 0 with
  // 24 pieces, 25 is the beacon's button, 26 the panel and its buy area, 27 the price button.
  bindButton(buyButton_.get(), count_ + 1);
  auto* panelButton = dynamic_cast<engine::ui::Widget*>(childBySlot(panel_.get(), kSlotPanelButton));
  bindButton(panelButton, count_ + 2);
  engine::Node* buyArea = childBySlot(panelButton, kSlotBuyArea);
  bindButton(buyArea, count_ + 2);
  priceButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(buyArea, kSlotPriceButton));
  bindButton(priceButton_.get(), count_ + 3);
  panelText_ = dynamic_cast<engine::ui::Text*>(childBySlot(buyArea, kSlotText));
  bindButton(childBySlot(root_.get(), kSlotBackground), kTagBackground);

  if (beacon_) {
    if (engine::SkeletonAnimation* hand = createBubbleSkeleton(kHandSkeleton)) {
      hand->setScale(kHandScale);
      hand->setPosition(kHandPosition);
      hand->setRotation(kHandRotation);
      hand->setAnimation(0, "animation", true);
      beacon_->addChild(hand);
      hand_ = hand;
    }
    beaconTimeline_ = runSlotLayoutTimeline(kSlotBeaconTimeline, beacon_.get());
    if (beaconTimeline_) beaconTimeline_->play(0, kBeaconLastFrame, true);
  }
  if (panel_) {
    panelTimeline_ = runSlotLayoutTimeline(kSlotPanelTimeline, panel_.get());
    if (panelTimeline_) panelTimeline_->gotoFrameAndPause(0);
  }
  if (hand_)
    hand_->setVisible(getBoolSetting(kFirstGuideKey, false) &&
                      GameVilla::getStarCount() > kFirstGuideStarFactor * price_);
  // A full villa has nothing to sell. placeBuyBeacon returns early in that case, so nothing shows
  // these two again.
  if (bought_ >= count_) {
    if (beacon_) beacon_->setVisible(false);
    if (panel_) panel_->setVisible(false);
  }
  // The groups are numbered from 1, so villa 0 uses node_guide_1.
  for (int group = 1; group <= kGuideGroups; ++group)
    if (engine::Node* hints = picture_->getChildByName("node_guide_" + std::to_string(group)))
      hints->setVisible(group == villa_ + 1);

  // Comes before the extra parts, because a part inside a piece is found through pieces_.
  bindPieces();
  bindExtraParts();

  if (auto* priceText = dynamic_cast<engine::ui::Text*>(childBySlot(priceButton_.get(), kSlotPriceText)))
    priceText->setString(std::to_string(price_));
  makePet();
  startIdle();

  schedule(&GameVillaScreen::onFrameTick);
  // Needs petHolder_ from makePet and the loaded places. Mode 1 puts the picture in place without
  // a slide.
  placePictureAndPet(1);
  placeBuyBeacon();
  engine::NotificationCenter::getInstance()->addObserver(this, kShowVillaView, [](engine::Ref*) { openVillaView(); });
  return true;
}

void GameVillaScreen::bindButton(engine::Node* node, int tag) {
  // A missing node or one that isn't a widget is passed over, without a tag or a listener.
  auto* button = dynamic_cast<engine::ui::Widget*>(node);
  if (!button) return;
  button->setTag(tag);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::TouchEventType type) { onFurnitureTouch(sender, type); });
  // Kept so that the destructor can take the listener off again.
  buttons_.emplace_back(button);
}

void GameVillaScreen::bindPieces() {
  engine::Node* hintGroup = picture_->getChildByName("node_guide_" + std::to_string(villa_ + 1));
  // Sized up front and filled by number, so a piece missing from the layout leaves a null in its
  // slot and the others keep their index.
  pieces_.assign(static_cast<std::size_t>(count_), nullptr);
  hints_.assign(static_cast<std::size_t>(count_), nullptr);
  for (int n = 0; n < count_; ++n) {
    const std::string number = std::to_string(n);
    engine::Node* piece = findInTree(picture_.get(), "furniture_" + number);
    if (piece) {
      bindButton(piece, n);
      // With 3 bought, pieces 0 to 2 show.
      piece->setVisible(n < bought_);
      // In villa 0 piece 12 gives way once 14 are bought, so of all counts it shows at 13 only.
      if (villa_ == 0 && n == 12 && bought_ >= 14) piece->setVisible(false);
    }
    pieces_[static_cast<std::size_t>(n)] = piece;
    hints_[static_cast<std::size_t>(n)] = findInTree(hintGroup, "guide_" + number);
    // The old furniture goes once the piece that replaces it is bought.
    if (villa::hasOldPiece(villa_, n) && n < bought_)
      if (engine::Node* old = findInTree(picture_.get(), "furniture_old_" + number)) old->setVisible(false);
  }
}

engine::Node* GameVillaScreen::piece(int n) const {
  // Callers pass touch tags and table values straight in, so anything outside the list gives null
  // instead of a bad access.
  if (n < 0 || n >= static_cast<int>(pieces_.size())) return nullptr;
  return pieces_[static_cast<std::size_t>(n)].get();
}

engine::Node* GameVillaScreen::extraPart(int slot, int insidePiece) const {
  // A negative insidePiece searches the picture itself. If the piece is missing the parent is
  // null.
  engine::Node* parent = insidePiece >= 0 ? piece(insidePiece) : picture_.get();
  return childBySlot(parent, slot);
}

void GameVillaScreen::bindExtraParts() {
  for (const villa::ExtraPart& part : villa::extraParts(villa_)) {
    engine::Node* node = extraPart(part.slot, part.insidePiece ? part.piece : -1);
    if (!node) continue;
    // Set here as well because bindButton tags widgets alone. The part carries its piece's number,
    // so a tap on it counts as a tap on the piece.
    node->setTag(part.piece);
    bindButton(node, part.piece);
    // Parts of pieces not yet bought are hidden until revealPiece shows them; those marked
    // asLaidOut keep the layout's own visibility.
    if (part.piece >= bought_ && !part.asLaidOut) node->setVisible(false);
  }
}

void GameVillaScreen::makePet() {
  petHolder_ = childBySlot(picture_.get(), kSlotPetHolder);
  // A layout without a holder has no pet, and petHolder_ stays null; the touch code checks for it.
  if (!petHolder_) return;
  bindButton(petHolder_.get(), kTagPet);
  petHolder_->setTag(kTagPet);
  if (engine::SkeletonAnimation* pet = createBubbleSkeleton(kPetSkeleton)) {
    pet->setPosition(kPetInHolder);
    petHolder_->addChild(pet);
    pet_ = pet;
  }
  bubble_ = createSlotLayout(kSlotBubble);
  if (bubble_) {
    bubble_->setPosition(kBubbleInHolder);
    // A child of the holder, so the bubble travels with the pet when it is dragged.
    petHolder_->addChild(bubble_.get(), kBubbleZ);
    bubbleTimeline_ = runSlotLayoutTimeline(kSlotBubble, bubble_.get());
    if (bubbleTimeline_) bubbleTimeline_->gotoFrameAndPause(0);
    bubbleText_ = dynamic_cast<engine::ui::Text*>(childBySlot(bubble_->getChildByName("guide"), kSlotText));
  }
}

engine::SkeletonAnimation* GameVillaScreen::pet() const { return dynamic_cast<engine::SkeletonAnimation*>(pet_.get()); }

void GameVillaScreen::startIdle() {
  if (engine::SkeletonAnimation* skeleton = pet()) skeleton->setAnimation(0, "idle1", true);
}

void GameVillaScreen::onFrameTick(float dt) {
  idleTimer_ += dt;
  // The timer keeps running during a reaction, so an idle turn that came due meanwhile starts on
  // the first tick after it.
  if (idleTimer_ >= idleWait_ && !petBusy_) playPetIdle();
}

void GameVillaScreen::playPetIdle() {
  idleTimer_ = 0;
  // The random first wait is used once; from now on the turns come at a fixed interval.
  idleWait_ = kIdleRepeat;
  engine::SkeletonAnimation* skeleton = pet();
  if (!skeleton) return;
  skeleton->setAnimation(0, "idle1", false);
  // Queued behind the first animation rather than replacing it, ending in a looping idle1 that
  // lasts until something else is set.
  skeleton->addAnimation(0, "idle2", false);
  skeleton->addAnimation(0, "idle1", false);
  skeleton->addAnimation(0, "idle3", false);
  skeleton->addAnimation(0, "idle1", true);
}

void GameVillaScreen::playPetReaction() {
  // Holds back the idle turn and a second reaction until the callback below clears it. The caller
  // has made sure that petHolder_ exists.
  petBusy_ = true;
  petHolder_->stopAllActions();
  const bool dance = engine::Random::next() % 2 == 0;
  if (engine::SkeletonAnimation* skeleton = pet()) skeleton->setAnimation(0, dance ? "dance" : "smile", false);
  // The wait follows the chosen animation, 1.53 s for the dance and 1.33 s for the smile, before
  // the pet goes back to idling.
  petHolder_->runAction(engine::Sequence::create(engine::DelayTime::create(dance ? kDanceSeconds : kSmileSeconds),
                                                 engine::CallFunc::create([this]() {
                                                   startIdle();
                                                   petBusy_ = false;
                                                 })));
}

void GameVillaScreen::showPetSpeech() {
  // A tap during a running speech is ignored, so the text doesn't change while the bubble is still
  // up.
  if (bubbleBusy_ || !bubble_) return;
  bubbleBusy_ = true;
  if (bubbleTimeline_) bubbleTimeline_->play(0, kBubbleLastFrame, false);
  bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleSeconds),
                                              engine::CallFunc::create([this]() { bubbleBusy_ = false; })));
  const int r = engine::Random::next() % kSpeeches;
  if (!bubbleText_) return;
  // These offsets mark the texts that are broken into two lines. With r = 3, text 216 is split and
  // fitted to the 330 by 75 box; with r = 0, text 213 is set as it is.
  const bool twoLines = (r >= 1 && r <= 7) || r == 12 || r == 14 || r == 15 || r == 17 || r == 18 || r == 20;
  if (!twoLines) {
    setLocalizedText(bubbleText_.get(), kFirstSpeech + r);
    return;
  }
  bubbleText_->setString(breakIntoLines(getStringById(kFirstSpeech + r), 2));
  fitTextToBox(bubbleText_.get(), kSpeechBox);
}

// ---- Buttons ---------------------------------------------------------------

void GameVillaScreen::bouncePiece(engine::Node* node) {
  if (!node) return;
  auto* widget = dynamic_cast<engine::ui::Widget*>(node);
  // Off until the jump has landed, so a second tap can't start another bounce on top of this one.
  if (widget) widget->setEnabled(false);
  // The callback holds its own reference, so the node it enables again still exists when it runs.
  engine::RefPtr<engine::Node> keep(node);
  node->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::MoveBy::create(kBounceHalf, {0, kBounceRise}),
                               engine::MoveBy::create(kBounceHalf, {0, -kBounceRise}),
                               engine::CallFunc::create([keep]() {
                                 if (auto* button = dynamic_cast<engine::ui::Widget*>(keep.get()))
                                   button->setEnabled(true);
                               })),
      engine::Sequence::create(engine::ScaleTo::create(kBounceScaleStep, kBounceScaleX, kBounceScaleY),
                               engine::ScaleTo::create(kBounceScaleStep, villa::kPieceScale))));
}

void GameVillaScreen::tintPiece(int tag, bool greyed) {
  // Tags of controls and of pieces outside the villa's tint table end here.
  if (!villa::isTintedPiece(villa_, tag)) return;
  const engine::Color3B colour = grey(greyed ? kTintGrey : kWhite);
  if (engine::Node* node = piece(tag)) node->setColor(colour);
  // Some villas colour the paired part along with the piece, so that both look pressed together.
  if (villa::pairedPartTints(villa_))
    if (engine::Node* part = extraPart(villa::pairedPart(villa_, tag), -1)) part->setColor(colour);
}

void GameVillaScreen::onFurnitureTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Drops taps while a purchase or the not-enough notice has the home touches locked.
  if (!homeTakesTouches()) return;
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (!button) return;
  const int tag = button->getTag();
  const bool isPieceTag = tag != 1 && tag != kTagPet && tag != kTagBackground && (tag < count_ + 1 || tag > count_ + 3);
  if (type == engine::ui::TouchEventType::BEGAN && isPieceTag) {
    bouncePiece(button);
    // A paired part of 0 means the piece has none.
    if (int paired = villa::pairedPart(villa_, tag)) bouncePiece(extraPart(paired, -1));
    tintPiece(tag, true);
    return;
  }
  // A finger that slides off ends without a tap, but the grey from the press still has to go.
  if (type == engine::ui::TouchEventType::CANCELED) tintPiece(tag, false);
  if (type != engine::ui::TouchEventType::ENDED) return;
  playSound(kPressSound, false);
  tintPiece(tag, false);
  if (tag == kTagPet) showPetSpeech();
  bought_ = GameVilla::getPiecesBought(villa_);
  // With everything bought there is no panel to open or close, so the tap ends after its sound and
  // any pet speech.
  if (bought_ >= count_) return;
  // In villas 0, 1 and 3 a second tap on the beacon, with the panel open, buys. In villas 2 and 4
  // it plays the opening again, and buying goes through the panel.
  const bool beaconBuys = tag == count_ + 1 && panelOpen_ && (villa_ == 0 || villa_ == 1 || villa_ == 3);
  if (tag == count_ + 2 || tag == count_ + 3 || beaconBuys) {
    purchase();
    return;
  }
  if (tag == count_ + 1) {
    if (hand_) hand_->setVisible(false);
    openPricePanel();
    return;
  }
  // Any other tap, be it on a piece, the pet or the background, closes the panel.
  closePricePanel();
}

void GameVillaScreen::setPanelText(int textId) {
  if (panelText_) setLocalizedText(panelText_.get(), textId);
}

void GameVillaScreen::openPricePanel() {
  setPanelText(kPanelOpenText);
  if (panelTimeline_ && panel_) {
    // Drops a loop start still waiting from an earlier opening, which would cut into this one.
    panel_->stopAllActions();
    panelTimeline_->play(kPanelOpenFrom, kPanelOpenTo, false);
    // The delayed callback holds the timeline itself, so it doesn't depend on the member still
    // being set.
    engine::RefPtr<engine::Timeline> timeline = panelTimeline_;
    panel_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPanelLoopDelay),
        engine::CallFunc::create([timeline]() { timeline->play(kPanelOpenTo, kPanelLoopTo, true); })));
  }
  if (buyButton_) buyButton_->stopAllActions();
  panelOpen_ = true;
}

void GameVillaScreen::closePricePanel() {
  // Otherwise a loop start still pending from openPricePanel would bring the panel back after it
  // has closed.
  if (panel_) panel_->stopAllActions();
  if (panelTimeline_) {
    // The closing stretch plays just for an open panel; one that is already closed jumps to its
    // rest frame, with no second closing shown.
    if (panelOpen_)
      panelTimeline_->play(kPanelCloseFrom, kPanelCloseTo, false);
    else
      panelTimeline_->gotoFrameAndPause(kPanelClosed);
  }
  if (buyButton_) buyButton_->stopAllActions();
  panelOpen_ = false;
}

// ---- Forwarded touches -------------------------------------------------------

void GameVillaScreen::onTouchBegan(const engine::Vec2& point) {
  draggingPet_ = false;
  if (!petHolder_ || !petHolder_->getParent()) return;
  // World coordinates, like the touch point. A pet at (300, 400) takes touches from (235, 300) to
  // (365, 500).
  const engine::Vec2 corner = petHolder_->getParent()->convertToWorldSpace(petHolder_->getPosition()) - kPetTouchCorner;
  if (point.x < corner.x || point.y < corner.y || point.x > corner.x + kPetTouchBox.x ||
      point.y > corner.y + kPetTouchBox.y)
    return;
  draggingPet_ = true;
  // A pet that is still reacting can be dragged all the same; it just doesn't start over.
  if (!petBusy_) playPetReaction();
}

void GameVillaScreen::onTouchMoved(const engine::Vec2&, const engine::Vec2& delta) {
  if (draggingPet_ && petHolder_) {
    petHolder_->setPosition(petHolder_->getPosition() + delta);
    // Held inside on every move, so the place stored at the end of the drag is already a valid
    // one.
    clampPet();
    return;
  }
  if (!picture_) return;
  picture_->setPosition(picture_->getPosition() + delta);
  clampPicture();
}

void GameVillaScreen::onTouchEnded(const engine::Vec2&) {
  // Runs for a plain tap on the pet too, which stores the place where it stands.
  if (draggingPet_) storePetPosition();
  draggingPet_ = false;
}

void GameVillaScreen::clampPet() { petHolder_->setPosition(villa::clampPetPlace(villa_, petHolder_->getPosition())); }

void GameVillaScreen::clampPicture() {
  const engine::Size size = villa::pictureSize(villa_);
  const engine::Vec2 anchor = picture_->getAnchorPoint();
  const float viewHeight = isTallScreen() ? kTallViewHeight : kViewHeight;
  const engine::Vec2 at = picture_->getPosition();
  // The lowest x at which the right edge still reaches the view's right side. A picture 1440 wide
  // with anchor 0.5 may move between 720 - 1440 + 720 = 0 and 720.
  const float minX = kViewWidth - size.width + size.width * anchor.x;
  const float minY = viewHeight - size.height + size.height * anchor.y;
  // std::clamp needs its lower bound not above the upper. For a picture 600 wide with anchor 0.5,
  // minX is 420 but the upper bound 300, so std::min pins it at 300.
  picture_->setPosition({std::clamp(at.x, std::min(minX, size.width * anchor.x), size.width * anchor.x),
                         std::clamp(at.y, std::min(minY, size.height * anchor.y), size.height * anchor.y)});
}

void GameVillaScreen::storePetPosition() {
  const engine::Vec2 at = petHolder_->getPosition();
  // Fractions are cut off, so 123.7 is stored as 123. placePictureAndPet reads these keys after
  // the next purchase.
  setIntSetting(villa::villaKey(kPetXKey, villa_).c_str(), static_cast<int>(at.x));
  setIntSetting(villa::villaKey(kPetYKey, villa_).c_str(), static_cast<int>(at.y));
}

// ---- The static entry points of the home scene --------------------------------

void GameVilla::onTouchBegan(const engine::Vec2& location) {
  // A screen may exist while the villa is closed, so the open flag is checked before the live
  // screen is looked up.
  if (!isShow) return;
  if (GameVillaScreen* screen = GameVillaScreen::live()) screen->onTouchBegan(location);
}

void GameVilla::onTouchMoved(const engine::Vec2& location, engine::Touch* touch) {
  // The movement is taken from the touch itself, so a null one has nothing to pass on.
  if (!isShow || !touch) return;
  if (GameVillaScreen* screen = GameVillaScreen::live()) screen->onTouchMoved(location, touch->getDelta());
}

void GameVilla::onTouchEnded(const engine::Vec2& location) {
  if (!isShow) return;
  if (GameVillaScreen* screen = GameVillaScreen::live()) screen->onTouchEnded(location);
}
