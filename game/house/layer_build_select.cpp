// The offer popup: the offered rows, the purchase (stars taken and the item
// recorded in the same touch), the star flight and the hand-over to the
// building screen.
#include "game/house/layer_build_select.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/layout_math.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "engine/particles/particle_system.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/home_item_standins.h"
#include "game/home/item_villa_entry.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "game/house/layer_build_not_enough.h"
#include "game/play/popup_layout.h"

namespace {

// Offers up to three items of the current area and turns a touch on a buy button into a purchase.
// init binds the rows and then calls refresh, which fills offered_, the table that links a row to
// its item. buy settles the stars and the item record at once; the flight that follows is only
// show, but its last star closes the popup and passes the item to the building screen. bought_
// latches on a close as well as on a purchase, so the popup acts on one decision only.
constexpr int kSlotLayout = 3102;
constexpr int kSlotTitle = 300;
constexpr int kSlotProgress = 3108;
constexpr int kSlotProgressBar = 4;
constexpr int kSlotProgressText = 1010;
constexpr int kSlotClose = 290;
constexpr int kSlotRow = 929;
constexpr int kSlotBuy = 2111;
constexpr int kSlotPicture = 105;
constexpr int kSlotVillaEntry = 579;
constexpr int kTextTitle = 292;
constexpr int kTextRow = 293;
constexpr const char* kTextChild = "Text";
constexpr int kTagClose = 0;

constexpr const char* kNotEnoughName = "LayerBuildNotEnough";
constexpr const char* kStarFrame = "background/modeling/cand_asynchronous.png";
constexpr const char* kArrivalEffect = "independent/cd_exc_schema.plist";
constexpr const char* kStarSound = "bd_qua_inner";
constexpr const char* kArrivalSound = "bd_sup_africa";
constexpr const char* kCloseSound = "bd_bla_object";
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kPurchaseDelay = 2.0f / 3.0f;
const engine::Vec2 kStarStart(550, 1236);
const engine::Vec2 kStarStartTall(550, 1396);
constexpr float kStarScale = 0.5f;
constexpr float kStarEndScale = 0.37f;
constexpr float kStarStep = 0.2f;
constexpr float kStarFlight = 0.7f;
constexpr float kStarTurn = 720;
constexpr float kArrivalScale = 0.8f;
constexpr float kBumpScale = 1.1f;
constexpr float kBumpSeconds = 0.1f;
constexpr int kStarZ = 2;
constexpr int kEffectZ = 1;

// Gives a bend from 0.30 to 0.38 in steps of 0.01.
float randomBend() { return 0.3f + 0.01f * static_cast<float>(engine::Random::next() % 9); }

// Searches only the home scene's direct children and returns the first LayerBuild, or null when
// there is no home scene or no such layer. Callers look it up at the moment of use and do not keep
// the pointer.
LayerBuild* homeBuildLayer() {
  if (!SceneHome::instance) return nullptr;
  for (engine::Node* child : SceneHome::instance->getChildren())
    if (auto* layer = dynamic_cast<LayerBuild*>(child)) return layer;
  return nullptr;
}

}  // namespace

LayerBuildSelect* LayerBuildSelect::create() { return engine::createAutoreleased<LayerBuildSelect>(); }

LayerBuildSelect::~LayerBuildSelect() {
  // The listeners capture this and the buttons are reference-counted, so each one is detached
  // before the popup goes.
  if (closeButton_) closeButton_->addTouchEventListener(nullptr);
  for (auto& button : buyButtons_)
    if (button) button->addTouchEventListener(nullptr);
}

engine::ui::Widget* LayerBuildSelect::getBuyButton(int row) const {
  // An index outside 0 to 2 gives null, and so does a row whose button was not bound.
  return row >= 0 && row < kRows ? buyButtons_[static_cast<std::size_t>(row)].get() : nullptr;
}

bool LayerBuildSelect::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  if (engine::Node* title = childBySlot(panel, kSlotTitle))
    if (auto* text = title->getChildByName<engine::ui::Text>(kTextChild))
      setFittedText(text, getStringById(kTextTitle) + " 1");
  if (engine::Node* progress = childBySlot(panel, kSlotProgress)) {
    progressBar_ = childBySlot(progress, kSlotProgressBar);
    progressText_ = childBySlot(progress, kSlotProgressText);
  }
  closeButton_ = bindPopupButton(panel, kSlotClose, kTagClose, handler);
  const std::string rowName = getNameById(kSlotRow);
  for (int k = 0; k < kRows; ++k) {
    const auto index = static_cast<std::size_t>(k);
    // Row names count from 0 while the visible labels count from 1, so the row with suffix 0 is
    // labelled 1.
    engine::Node* row = panel ? panel->getChildByName(rowName + std::to_string(k)) : nullptr;
    rows_[index] = row;
    if (!row) continue;
    if (auto* text = row->getChildByName<engine::ui::Text>(kTextChild))
      setFittedText(text, getStringById(kTextRow) + " " + std::to_string(k + 1));
    // Buy tags are 1 to 3 because 0 is the close button's tag; onTouch subtracts 1 to get the row
    // back.
    buyButtons_[index] = bindPopupButton(row, kSlotBuy, k + 1, handler);
    if (buyButtons_[index]) costTexts_[index] = buyButtons_[index]->getChildByName(kTextChild);
    pictures_[index] = childBySlot(row, kSlotPicture);
  }
  // Has to come after the loop, since it writes into the rows, cost texts and pictures found
  // there.
  refresh();
  return true;
}

void LayerBuildSelect::refresh() {
  // The area is stored so that the prices shown, the price charged and the item recorded all refer
  // to the same area.
  area_ = LayerBuild::getCurrentArea();
  const std::vector<int> offered = LayerBuild::getOfferedItems(area_);
  // The very first purchase of the game offers a single item.
  const bool firstPurchase = !LayerBuild::isItemBuilt(0, LayerBuild::offerOrder0[0]);
  for (int k = 0; k < kRows; ++k) {
    const auto index = static_cast<std::size_t>(k);
    // With two items on offer after the first purchase, rows 0 and 1 show and row 2 is hidden with
    // -1. Before the first purchase only row 0 can show, however many items are offered.
    const bool shown = index < offered.size() && (k == 0 || !firstPurchase);
    offered_[index] = shown ? offered[index] : -1;
    if (rows_[index]) rows_[index]->setVisible(shown);
    if (!shown) continue;
    if (auto* cost = dynamic_cast<engine::ui::Text*>(costTexts_[index].get()))
      cost->setString(std::to_string(LayerBuild::getItemCost(area_, offered_[index])));
    if (auto* picture = dynamic_cast<engine::Sprite*>(pictures_[index].get()))
      picture->setSpriteFrame(LayerBuild::getItemPicturePath(area_, offered_[index], 0));
  }
  LayerBuild::showAreaProgress(progressBar_.get(), progressText_.get());
}

void LayerBuildSelect::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  // Once a purchase or a close has begun, further touches end here, including those on the close
  // button.
  if (!button || bought_) return;
  const int tag = button->getTag();
  if (tag == kTagClose) {
    bought_ = true;
    closePopup(this, timeline_.get());
  } else if (tag >= 1 && tag <= kRows) {
    buy(tag - 1);
  }
}

void LayerBuildSelect::buy(int row) {
  const int item = offered_[static_cast<std::size_t>(row)];
  // A hidden row holds -1. Returning before bought_ is set leaves the popup usable.
  if (item < 0) return;
  const int cost = LayerBuild::getItemCost(area_, item);
  const int stars = GameVilla::getStarCount();
  bought_ = true;
  // Owning exactly the cost is enough: 3 stars for a cost of 3 leaves 0, while 2 stars open the
  // other popup. That popup is added to this one's parent, so it does not go away with this one.
  if (stars < cost) {
    ENGINE_LOG_INFO("build offer: item %d costs %d stars, %d owned", item, cost, stars);
    closePopup(this, timeline_.get());
    if (getParent())
      if (LayerBuildNotEnough* notEnough = LayerBuildNotEnough::create())
        getParent()->addChild(notEnough, 0, kNotEnoughName);
    return;
  }
  buyButtons_[static_cast<std::size_t>(row)]->setEnabled(false);
  if (closeButton_) closeButton_->setEnabled(false);
  // The item is paid and recorded in one step, so nothing that ends the flight loses the stars.
  GameVilla::setStarCount(stars - cost);
  LayerBuild::setItemEntry(area_, item, 1);
  ENGINE_LOG_INFO("build offer: item %d of area %d bought for %d stars", item, area_, cost);
  // The building screen and the villa entry are refreshed after the new values are stored. This
  // popup is not refreshed, because starArrived still reads offered_[row] and a refresh could put
  // another item there.
  if (LayerBuild* screen = homeBuildLayer()) screen->refresh();
  if (SceneHome::instance)
    if (auto* entry = dynamic_cast<ItemVillaEntry*>(SceneHome::instance->getChildByName(getNameById(kSlotVillaEntry))))
      entry->refresh();
  // The arrival of the last star closes the popup, so the cost must be at least 1 for the purchase
  // to reach its end.
  for (int star = 0; star < cost; ++star) flyStar(row, star, cost);
}

void LayerBuildSelect::flyStar(int row, int star, int cost) {
  engine::ui::Widget* button = buyButtons_[static_cast<std::size_t>(row)].get();
  const engine::Vec2 start = isTallScreen() ? kStarStartTall : kStarStart;
  const engine::Vec2 target = button->convertToWorldSpaceAR(engine::Vec2::ZERO);
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kStarFrame);
  // An empty sprite stands in when the frame is not found, so the sequence still runs and
  // starArrived is still called.
  if (!sprite) sprite = engine::Sprite::create();
  sprite->setScale(kStarScale);
  sprite->setPosition(start);
  // Hidden until its turn, so that waiting stars do not pile up at the start point.
  sprite->setVisible(false);
  addChild(sprite, kStarZ);
  engine::BezierConfig curve;
  // The two control points get separate random bends, so stars of one purchase take slightly
  // different paths.
  curve.controlPoint1 = getCurveControlPointRight(start, target, randomBend(), 0.2f);
  curve.controlPoint2 = getCurveControlPointRight(start, target, randomBend(), 0.8f);
  curve.endPosition = target;
  const float wait = kStarStep * static_cast<float>(star);
  sprite->runAction(
      engine::Sequence::create(engine::DelayTime::create(wait), engine::Show::create(),
                               engine::CallFunc::create([]() { playSound(kStarSound, false); }),
                               engine::Spawn::create(engine::BezierTo::create(kStarFlight, curve),
                                                     engine::RotateBy::create(kStarFlight, kStarTurn),
                                                     engine::ScaleTo::create(kStarFlight, kStarEndScale)),
                               engine::CallFunc::create([this, row, star, cost]() { starArrived(row, star, cost); }),
                               engine::RemoveSelf::create()));
  // The streak uses the same wait, curve and duration as the sprite, which keeps the trail on its
  // star.
  LayerGameplay::playMotionStreak(
      this, start,
      engine::Sequence::create(engine::DelayTime::create(wait), engine::BezierTo::create(kStarFlight, curve)));
}

void LayerBuildSelect::starArrived(int row, int star, int cost) {
  engine::ui::Widget* button = buyButtons_[static_cast<std::size_t>(row)].get();
  const engine::Vec2 target = button->convertToWorldSpaceAR(engine::Vec2::ZERO);
  playSound(kArrivalSound, false);
  if (engine::Node* effect = addParticleEffect(this, kArrivalEffect, target, engine::Vec2(0.5f, 0.5f), kArrivalScale))
    effect->setLocalZOrder(kEffectZ);
  // The bump takes 0.2 s, the same as the gap between stars. Both scales are absolute, so repeated
  // bumps do not add up and the button ends at 1.
  button->runAction(engine::Sequence::create(engine::ScaleTo::create(kBumpSeconds, kBumpScale),
                                             engine::ScaleTo::create(kBumpSeconds, 1)));
  // For a cost of 3 only star 2 passes. All flights last equally long, so the highest number is
  // also the last to land.
  if (star + 1 != cost) return;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound(kCloseSound, false);
  // The item is copied into the callback, and the building screen is looked up only after the 2/3
  // s delay, so a screen that has gone by then is skipped.
  const int item = offered_[static_cast<std::size_t>(row)];
  runAction(engine::Sequence::create(engine::DelayTime::create(kPurchaseDelay), engine::CallFunc::create([item]() {
                                       if (LayerBuild* screen = homeBuildLayer()) screen->selectBoughtItem(item);
                                     }),
                                     engine::RemoveSelf::create()));
}
