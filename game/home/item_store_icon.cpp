// The item store's icons: every item's picture from its layout with its amount
// label, and the count and reward frames that hold one.
#include <array>
#include <string>

#include "engine/actions/action_repeat.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/events/board/game_asia_journey.h"
#include "game/home/item_store.h"

namespace {

constexpr const char* kPlainLabel = "Text";
constexpr int kSlotBitmapLabel = 733;
// Ids 25 and 26 are two looks of one layout.
constexpr GameItem kFirstLook = 25;
// Both ids load layout slot 876; createItemIcon then shows the picture of one look and hides the
// other.
constexpr GameItem kSecondLook = 26;
constexpr int kSlotFirstLook = 736;
constexpr int kSlotSecondLook = 878;
// The journey dice show another picture while their free-dice timer runs.
constexpr GameItem kJourneyDice = 39;
constexpr int kSlotPicture = 105;
constexpr const char* kFreeDicePicture = "disassembler/someone/unusual/you_e_business.png";

// The frames: the icon goes into child 288's child 96; the reward frame's light is 288's child 842.
constexpr int kSlotCountFrame = 844;
constexpr int kSlotRewardFrame = 837;
constexpr int kSlotFrameHolder = 288;
constexpr int kSlotIconHolder = 96;
constexpr int kSlotLight = 842;
constexpr int kFrameLastFrame = 120;
constexpr float kLightTurnSeconds = 10;
constexpr float kFullTurn = 360;

// How an icon writes its amount. None goes with the ids that have no icon, while Hidden belongs to
// icons that exist but keep both labels out of sight.
enum class Amount { None, Times, Minutes, Percent, Thousands, Kilo, BigKilo, Hidden };

// An entry's position in kIcons is its item id, so inserting or dropping one in the middle would
// give every later id the wrong picture.
struct IconEntry {
  int layoutSlot;  // 0: no icon
  Amount amount;
};

// By id 0..41; 11, 12 and 13 have no icon.
constexpr std::array<IconEntry, 42> kIcons{{
    {854, Amount::Times},   {855, Amount::Times},     {856, Amount::Times},     {857, Amount::Times},
    {858, Amount::Times},   {859, Amount::Times},     {860, Amount::Times},     {861, Amount::Minutes},
    {862, Amount::Minutes}, {863, Amount::Minutes},   {864, Amount::Minutes},   {0, Amount::None},
    {0, Amount::None},      {0, Amount::None},        {865, Amount::Thousands}, {866, Amount::Times},
    {867, Amount::Minutes}, {868, Amount::Times},     {869, Amount::Minutes},   {870, Amount::Times},
    {871, Amount::Times},   {872, Amount::Times},     {874, Amount::Kilo},      {873, Amount::Times},
    {875, Amount::Times},   {876, Amount::Thousands}, {876, Amount::Thousands}, {879, Amount::Hidden},
    {732, Amount::Times},   {881, Amount::Times},     {882, Amount::Times},     {883, Amount::Times},
    {884, Amount::Times},   {885, Amount::Percent},   {886, Amount::Percent},   {887, Amount::Percent},
    {888, Amount::Percent}, {889, Amount::Percent},   {890, Amount::Times},     {891, Amount::Times},
    {893, Amount::BigKilo}, {894, Amount::Hidden},
}};

std::string amountText(Amount amount, int count) {
  switch (amount) {
    case Amount::Times: return "X" + std::to_string(count);
    case Amount::Minutes: return std::to_string(count) + "min";
    case Amount::Percent: return std::to_string(count) + "%";
    case Amount::Thousands: return CsvText::formatThousandsText(std::to_string(count));
    // Thousands with one digit after the comma, cut rather than rounded: 2540 becomes "+2,5k", and
    // 2590 does too.
    case Amount::Kilo: return "+" + std::to_string(count / 1000) + "," + std::to_string(count % 1000 / 100) + "k";
    // Whole thousands only: 2540 becomes "+2K", and anything from 0 to 999 reads "+0K".
    case Amount::BigKilo: return "+" + std::to_string(count / 1000) + "K";
    case Amount::None:
    case Amount::Hidden: break;
  }
  return {};
}

// Accepts null, so callers can pass a child lookup straight in when a layout may lack that label
// or picture.
void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// Puts an icon (an empty node when there is none) into a frame's holder; the frame is null when its layout is missing.
engine::Node* framed(int frameSlot, engine::Node* icon) {
  engine::Node* frame = createSlotLayout(frameSlot);
  if (!frame) return nullptr;
  if (!icon) icon = engine::Node::create();
  // A layout without the inner holder still shows the icon, placed on the frame itself.
  engine::Node* holder = childBySlot(childBySlot(frame, kSlotFrameHolder), kSlotIconHolder);
  (holder ? holder : frame)->addChild(icon);
  if (engine::Timeline* timeline = runSlotLayoutTimeline(frameSlot, frame)) timeline->play(0, kFrameLastFrame, true);
  return frame;
}

// Finds the icon again by repeating framed's choice of parent and taking the last child. It holds
// only while nothing has been added after the icon, and the two lookups have to stay alike.
engine::Node* iconOf(engine::Node* frame) {
  engine::Node* holder = childBySlot(childBySlot(frame, kSlotFrameHolder), kSlotIconHolder);
  engine::Node* parent = holder ? holder : frame;
  return parent && !parent->getChildren().empty() ? parent->getChildren().back() : nullptr;
}

// Leaves exactly one of the two labels visible, so it must not run for Hidden items.
void showLabel(engine::Node* icon, bool bitmapLabel) {
  if (!icon) return;
  setShown(icon->getChildByName(kPlainLabel), !bitmapLabel);
  setShown(childBySlot(icon, kSlotBitmapLabel), bitmapLabel);
}

void turnLight(engine::Node* frame) {
  if (engine::Node* light = childBySlot(childBySlot(frame, kSlotFrameHolder), kSlotLight))
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, kFullTurn)));
}

}  // namespace

engine::Node* ItemStore::createItemIcon(GameItem id, int count, int yOffset, bool bitmapLabel) {
  // Tested before the range check, which would turn -1 into null instead of an empty node.
  if (id == kNoItem) return engine::Node::create();
  if (id < 0 || id >= static_cast<GameItem>(kIcons.size())) return nullptr;
  const IconEntry& entry = kIcons[static_cast<std::size_t>(id)];
  if (entry.layoutSlot == 0) return nullptr;
  engine::Node* icon = createSlotLayout(entry.layoutSlot);
  if (!icon) return nullptr;

  if (id == kFirstLook || id == kSecondLook) {
    setShown(childBySlot(icon, kSlotFirstLook), id == kFirstLook);
    setShown(childBySlot(icon, kSlotSecondLook), id == kSecondLook);
  }
  // The picture is swapped only with at least one full second left, and only at creation: an icon
  // already on screen keeps its look when the timer ends.
  if (id == kJourneyDice && GameAsiaJourney::getFreeDiceSecondsLeft() >= 1)
    if (auto* picture = dynamic_cast<engine::Sprite*>(childBySlot(icon, kSlotPicture)))
      picture->setSpriteFrame(kFreeDicePicture);

  engine::Node* plain = icon->getChildByName(kPlainLabel);
  engine::Node* bitmap = childBySlot(icon, kSlotBitmapLabel);
  // Shifts both labels from their layout positions, so a later switch between them keeps the
  // offset.
  if (yOffset != 0)
    for (engine::Node* label : {plain, bitmap})
      if (label) label->setPositionY(label->getPositionY() + static_cast<float>(yOffset));
  // Has to return before showLabel, which would make one of the labels visible again.
  if (entry.amount == Amount::Hidden) {
    setShown(plain, false);
    setShown(bitmap, false);
    return icon;
  }
  // The big coin amount always shows in the plain label.
  showLabel(icon, entry.amount != Amount::BigKilo && bitmapLabel);
  const std::string text = amountText(entry.amount, count);
  // Both labels get the text, including the hidden one, so createRewardIcon can switch labels
  // afterwards without setting it again.
  setNodeText(plain, text);
  setNodeText(bitmap, text);
  return icon;
}

engine::Node* ItemStore::createCountIcon(GameItem id, int count, int yOffset, bool showAmount) {
  // Made with the plain label showing and the bitmap one hidden, so hiding the plain label below
  // leaves no amount in view.
  engine::Node* icon = createItemIcon(id, count, yOffset, false);
  engine::Node* frame = framed(kSlotCountFrame, icon);
  if (frame && !showAmount)
    if (engine::Node* shown = iconOf(frame)) setShown(shown->getChildByName(kPlainLabel), false);
  return frame;
}

engine::Node* ItemStore::createRewardIcon(GameItem id, int count, int yOffset, bool showAmount, bool bitmapLabel) {
  // The icon may be null here for an id without one; framed then supplies an empty node, and the
  // frame still appears with its light.
  engine::Node* frame = framed(kSlotRewardFrame, createItemIcon(id, count, yOffset, false));
  if (!frame) return nullptr;
  engine::Node* icon = iconOf(frame);
  if (icon && !showAmount) setShown(icon->getChildByName(kPlainLabel), false);
  // What shows is the label choice alone, as every caller passes showAmount;
  // items whose amount is never shown keep both labels hidden.
  if (id < 0 || id >= static_cast<GameItem>(kIcons.size()) ||
      kIcons[static_cast<std::size_t>(id)].amount != Amount::Hidden)
    showLabel(icon, bitmapLabel);
  // Runs for an empty frame as well, since the light belongs to the frame and not to the icon.
  turnLight(frame);
  return frame;
}

engine::Node* ItemStore::createRewardIconSpinning(const Item& item, int yOffset, bool bitmapLabel) {
  // Passes the label choice to createItemIcon and leaves the labels alone afterwards, so that
  // method's rules for Hidden and BigKilo amounts hold here unchanged.
  engine::Node* frame = framed(kSlotRewardFrame, createItemIcon(item.id, item.count, yOffset, bitmapLabel));
  if (frame) turnLight(frame);
  return frame;
}
