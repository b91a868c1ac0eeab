// The area-building screen: the area and its built items behind the home map,
// the top bar, the button bar and the style panel of build mode, and the build
// of a bought item in its chosen style up to the area-complete sequence.
#include "game/house/layer_build.h"

#include <cstdint>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/guide/layer_guide.h"
#include "game/home/home_item_standins.h"
#include "game/home/item_villa_entry.h"
#include "game/home/scene_home.h"
#include "game/house/layer_build_reward.h"
#include "game/house/layer_build_select.h"

namespace {

// Shows the area under construction and takes one bought item at a time through style choice,
// confirm and build animation. init wires the layout's nodes to members, and refresh redraws them
// from the stored entries plus the current selection. selectBoughtItem arms a single confirm,
// which buildSelected uses up. buildSelected stores the result before it starts any animation, so
// the animations and the reward popup only present what is already saved. Layout nodes are
// optional: a missing one leaves a null member that later code skips.
constexpr const char* kLayoutFile = "should/brok_nose.csb";
constexpr std::array<const char*, LayerBuild::kAreaCount> kBackgrounds{"should/nearest/prac_recordset.jpg",
                                                                       "should/nearest/prac_thin.jpg"};
constexpr std::array<const char*, LayerBuild::kAreaCount> kItemFolders{"att_online/att_describe/",
                                                                       "att_online/att_grass/"};
constexpr std::array<const char*, LayerBuild::kAreaCount> kPreviewFolders{"att_online/att_cinema/",
                                                                          "att_online/att_phonetelephone/"};
constexpr const char* kPreviewAtlas = "select_star.atlas";
constexpr const char* kSmokeFolder = "att_online/att_hold/";
constexpr const char* kSmokeAtlas = "att_online/att_hold/AbuildSmoke.atlas";
constexpr const char* kCompleteSkeleton = "att_online/att_describe/Area_complete.skel";
constexpr const char* kCompleteAtlas = "att_online/att_describe/Area_complete.atlas";
constexpr const char* kCompleteAnimation = "Area_complete";
constexpr const char* kPreviewName = "stars";
constexpr const char* kSmokeName = "smoke";
constexpr const char* kTextChild = "Text";
// Area-0 items whose build raises smoke.
constexpr std::array<int, 7> kSmokeItems{0, 1, 3, 6, 8, 12, 18};

constexpr int kSlotBackground = 1033;
constexpr int kSlotButtonBar = 3076;
constexpr int kSlotButtonBarTimeline = 3077;
constexpr int kSlotBarInner = 96;
constexpr int kSlotBack = 3079;
constexpr int kSlotBuild = 3081;
constexpr int kSlotBadge = 836;
constexpr int kSlotStylePanel = 3083;
constexpr int kSlotStylePanelTimeline = 3084;
constexpr int kSlotConfirm = 7;
constexpr int kSlotConfirmOther = 1650;
constexpr int kSlotStyleButton = 3088;
constexpr int kSlotHighlight = 255;
constexpr int kSlotPicture = 105;
constexpr int kSlotItemHolder = 3091;
constexpr int kSlotTopBar = 3092;
constexpr int kSlotTopBarTimeline = 3093;
constexpr int kSlotTopBarInner = 2;
constexpr int kSlotVillaEntry = 2999;

constexpr int kBarZ = 1;
constexpr int kOverItemsZ = 1;
// Frame 20 is the shared resting point of the bar timelines: sliding out plays 0 to 20 and sliding
// in plays 20 to 40, so an in-slide picks up exactly where an out-slide ended.
constexpr int kHidden = 20;
constexpr int kSlideInTo = 40;
constexpr int kSlideOutFrom = 0;
constexpr float kTallTopBarY = 160;
constexpr float kGuideDelay = 1.0f / 3.0f;
constexpr float kRewardDelay = 4.3f;
constexpr std::uint8_t kDimAlpha = 200;
const engine::Vec2 kItemAt(360, 640);
const engine::Vec2 kCompleteAtTall(360, 720);

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kTouchSound = "bd_she_profile";
constexpr const char* kCompleteSound = "bd_rev_queue";
constexpr const char* kAfterBuildSound = "bd_dat_almost";
constexpr const char* kBuildSelectName = "LayerBuildSelect";
constexpr const char* kBuildRewardName = "LayerBuildReward";

std::size_t areaIndex(int area) { return static_cast<std::size_t>(area); }

// Hands the timeline back so that init can start it and store it in one expression. A null
// timeline passes through, and calling with equal frames, as init does with 20 and 20, parks the
// bar out of view.
engine::Timeline* playBar(engine::Timeline* timeline, int from, int to) {
  if (timeline) timeline->play(from, to, false);
  return timeline;
}

// Plays the animation at the index once; index 0 when the skeleton has none there.
void playIndexOnce(engine::SkeletonAnimation* skeleton, int index) {
  if (!skeleton) return;
  const engine::SkeletonAnimationInfo* info = skeleton->getAnimationByIndex(index);
  if (!info) info = skeleton->getAnimationByIndex(0);
  // A skeleton with no animations at all is left as it is.
  if (info) skeleton->setAnimation(0, info->name, false);
}

void removeChildNamed(engine::Node* parent, const char* name) {
  if (!parent) return;
  if (engine::Node* child = parent->getChildByName(name)) child->removeFromParent();
}

}  // namespace

LayerBuild* LayerBuild::create() { return engine::createAutoreleased<LayerBuild>(); }

// The touch handlers capture a raw this, and a button may outlive the screen if something else
// still holds it. Clearing the listeners here keeps a late touch from calling into a destroyed
// object.
LayerBuild::~LayerBuild() {
  for (auto& button : buttons_)
    if (button) button->addTouchEventListener(nullptr);
}

// Gives null for -1 (nothing selected), for an index past the area's items, and for an item whose
// skeleton could not be created, so callers have to check the result.
engine::SkeletonAnimation* LayerBuild::getItemSkeleton(int item) const {
  if (item < 0 || static_cast<std::size_t>(item) >= items_.size()) return nullptr;
  return items_[static_cast<std::size_t>(item)].get();
}

bool LayerBuild::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  // Has to run before getCurrentArea so that the area comes from the freshly read setting. area_
  // is set only here: when the last item moves the stored area on, this screen keeps showing the
  // area it was opened with.
  loadBuildConfig();
  area_ = getCurrentArea();
  root_ = engine::LayoutReader::createNode(kLayoutFile);
  if (!root_) {
    ENGINE_LOG_WARN("build screen: layout %s is missing, the area shows nothing", kLayoutFile);
    // Still counts as success. The item list stays empty and the timelines null, so later calls on
    // the screen find nothing to move or draw.
    return true;
  }
  addChild(root_.get());
  timeline_ = runLayoutTimeline(root_.get(), kLayoutFile, 0);

  if (engine::Node* background = childBySlot(root_.get(), kSlotBackground))
    if (engine::Sprite* picture = engine::Sprite::create(kBackgrounds[areaIndex(area_)])) {
      // Anchored at the middle of its bottom edge, so the picture grows upwards from the
      // background node.
      picture->setAnchorPoint(engine::Vec2(0.5f, 0));
      background->addChild(picture);
    }

  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  // Tags the widget for onTouch, attaches the shared handler and keeps a reference in buttons_,
  // which the destructor walks to detach the handlers. Yields null if the slot holds no widget.
  auto bind = [&](engine::Node* parent, int slot, int tag) -> engine::ui::Widget* {
    auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(parent, slot));
    if (!button) return nullptr;
    button->setTag(tag);
    button->addTouchEventListener(handler);
    buttons_.emplace_back(button);
    return button;
  };

  if (engine::Node* bar = childBySlot(root_.get(), kSlotButtonBar)) {
    // Parked at the hidden frame. The bar appears only when animateButtonsIn is called.
    buttonTimeline_ = playBar(runSlotLayoutTimeline(kSlotButtonBarTimeline, bar), kHidden, kHidden);
    bar->setLocalZOrder(kBarZ);
    engine::Node* inner = childBySlot(bar, kSlotBarInner);
    bind(inner, kSlotBack, kTagBack);
    buildButton_ = bind(inner, kSlotBuild, kTagBuild);
    badge_ = childBySlot(buildButton_.get(), kSlotBadge);
    if (badge_) badgeText_ = badge_->getChildByName(kTextChild);
  }

  if (engine::Node* panel = childBySlot(root_.get(), kSlotStylePanel)) {
    styleTimeline_ = playBar(runSlotLayoutTimeline(kSlotStylePanelTimeline, panel), kHidden, kHidden);
    panel->setLocalZOrder(kBarZ);
    engine::Node* inner = childBySlot(panel, kSlotBarInner);
    bind(inner, kSlotConfirm, kTagConfirm);
    bind(inner, kSlotConfirmOther, kTagConfirmOther);
    // The style buttons are found by name, not by slot: the slot's name followed by 0, 1 or 2.
    // Their tags run from 4 to 6, so onTouch gets the style back by subtracting kTagStyleFirst.
    const std::string styleName = getNameById(kSlotStyleButton);
    for (int c = 0; c < kStyleCount; ++c) {
      engine::Node* style = inner ? inner->getChildByName(styleName + std::to_string(c)) : nullptr;
      if (auto* button = dynamic_cast<engine::ui::Widget*>(style)) {
        button->setTag(kTagStyleFirst + c);
        button->addTouchEventListener(handler);
        buttons_.emplace_back(button);
      }
      styleHighlights_[static_cast<std::size_t>(c)] = childBySlot(style, kSlotHighlight);
      stylePictures_[static_cast<std::size_t>(c)] = childBySlot(style, kSlotPicture);
    }
  }
  selectedStyle_ = 0;
  selectedItem_ = -1;

  itemHolder_ = childBySlot(root_.get(), kSlotItemHolder);
  const std::string folder = kItemFolders[areaIndex(area_)];
  for (int i = 0; i < itemCouns[areaIndex(area_)]; ++i) {
    // File numbers start at 1 while item numbers start at 0: item 0 loads Abuild_1 and item 18
    // loads Abuild_19.
    const std::string base = folder + "Abuild_" + std::to_string(i + 1);
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(base + ".skel", base + ".atlas", 1);
    // Stored even when null, so that a position in items_ always equals the item number. Skipping
    // a failed load would shift every later item onto the wrong entry.
    items_.emplace_back(skeleton);
    if (!skeleton || !itemHolder_) continue;
    skeleton->setPosition(kItemAt);
    skeleton->setScale(1);
    itemHolder_->addChild(skeleton);
  }

  if (engine::Node* top = childBySlot(root_.get(), kSlotTopBar)) {
    topTimeline_ = playBar(runSlotLayoutTimeline(kSlotTopBarTimeline, top), kHidden, kHidden);
    top->setPositionY(isTallScreen() ? kTallTopBarY : 0);
    if (ItemVillaEntry* entry = ItemVillaEntry::create()) {
      entry->bindNode(childBySlot(childBySlot(top, kSlotTopBarInner), kSlotVillaEntry), this);
      villaEntry_ = entry;
    }
  }
  // Comes last because it fills in the nodes, skeletons and villa entry gathered above.
  refresh();
  return true;
}

// Safe to repeat at any time: it reads the stored entries anew and changes nothing in storage. The
// order matters, since the loop first gives every item its stored look and the selection block
// then overrides the look of the selected one.
void LayerBuild::refresh() {
  for (int c = 0; c < kStyleCount; ++c) {
    const auto index = static_cast<std::size_t>(c);
    if (styleHighlights_[index]) styleHighlights_[index]->setVisible(c == selectedStyle_);
    // Before the first purchase there is no selection, and the style pictures keep whatever the
    // layout put there.
    if (selectedItem_ >= 0)
      if (auto* picture = dynamic_cast<engine::Sprite*>(stylePictures_[index].get()))
        picture->setSpriteFrame(getItemPicturePath(area_, selectedItem_, c));
  }
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    engine::SkeletonAnimation* skeleton = items_[static_cast<std::size_t>(i)].get();
    if (!skeleton) continue;
    const int entry = getItemEntry(area_, i);
    skeleton->setVisible(entry >= 1);
    // An entry is the style plus one and 0 means unbuilt, so an item built in style 1 has entry 2
    // and loops "ani_2_stop".
    if (entry >= 1) skeleton->setAnimation(0, "ani_" + std::to_string(entry) + "_stop", true);
  }
  if (selectedItem_ >= 0) {
    if (engine::SkeletonAnimation* skeleton = getItemSkeleton(selectedItem_)) {
      // The loop above hides an item whose entry is 0, so the selected one must be made visible
      // again. It loops its highlight animation, where style 0 plays "select_light_1".
      skeleton->setVisible(true);
      skeleton->setAnimation(0, "select_light_" + std::to_string(selectedStyle_ + 1), true);
    }
    // The preview of either area is drawn with the first area's atlas.
    addPreview(std::string(kPreviewFolders[0]) + kPreviewAtlas);
  }
  // Counted from the stars and entries at this moment, so the badge is only as current as the last
  // refresh. It is hidden when no item can be paid for.
  const int affordable = canBuildCount();
  if (auto* text = dynamic_cast<engine::ui::Text*>(badgeText_.get())) setFittedText(text, std::to_string(affordable));
  if (badge_) badge_->setVisible(affordable > 0);
  if (auto* entry = dynamic_cast<ItemVillaEntry*>(villaEntry_.get())) entry->refresh();
}

// The skeleton file follows the area and the item (item 4 loads "sta_5.skel"), while the atlas
// comes from the caller, because refresh and the step after a build pass different ones. The
// selected style serves as the animation index.
void LayerBuild::addPreview(const std::string& atlas) {
  if (!itemHolder_ || selectedItem_ < 0) return;
  // Every style change comes through here, so the old preview has to go first or previews would
  // pile up under the same name.
  removeChildNamed(itemHolder_.get(), kPreviewName);
  const std::string file =
      std::string(kPreviewFolders[areaIndex(area_)]) + "sta_" + std::to_string(selectedItem_ + 1) + ".skel";
  engine::SkeletonAnimation* preview = engine::SkeletonAnimation::createWithFile(file, atlas, 1);
  if (!preview) return;
  preview->setPosition(kItemAt);
  preview->setScale(1);
  itemHolder_->addChild(preview, kOverItemsZ, kPreviewName);
  playIndexOnce(preview, selectedStyle_);
}

// Adds smoke only for the listed items of area 0. The file number is the item plus one, so item 3
// uses "AbuildSmoke_4.skel", and the selected style picks the animation in it.
void LayerBuild::addSmoke() {
  if (!itemHolder_) return;
  // Done before the early returns below, so smoke left from the previous build also disappears
  // when the new item has none of its own.
  removeChildNamed(itemHolder_.get(), kSmokeName);
  if (area_ != 0) return;
  bool smokes = false;
  for (int item : kSmokeItems) smokes = smokes || item == selectedItem_;
  if (!smokes) return;
  const std::string file = std::string(kSmokeFolder) + "AbuildSmoke_" + std::to_string(selectedItem_ + 1) + ".skel";
  engine::SkeletonAnimation* smoke = engine::SkeletonAnimation::createWithFile(file, kSmokeAtlas, 1);
  if (!smoke) return;
  smoke->setPosition(kItemAt);
  smoke->setScale(1);
  itemHolder_->addChild(smoke, kOverItemsZ, kSmokeName);
  playIndexOnce(smoke, selectedStyle_);
}

void LayerBuild::animateButtonsIn() {
  playBar(topTimeline_.get(), kHidden, kSlideInTo);
  playBar(buttonTimeline_.get(), kHidden, kSlideInTo);
  // The guide gets the build button a third of a second after the slide begins.
  // LayerGuide::instance is tested inside the callback, because what counts is whether a guide
  // exists then, not now.
  runAfterDelay(this, engine::CallFunc::create([this]() {
                  if (LayerGuide::instance) LayerGuide::instance->tryShowBuildLayerGuide(buildButton_.get());
                }),
                kGuideDelay);
}

void LayerBuild::animateButtonsOut() {
  playBar(topTimeline_.get(), kSlideOutFrom, kHidden);
  playBar(buttonTimeline_.get(), kSlideOutFrom, kHidden);
}

// Opens the confirm step for one purchase. Selection, style and the confirm flag are set before
// refresh, which draws the style pictures, the highlight and the preview from them.
void LayerBuild::selectBoughtItem(int item) {
  selectedItem_ = item;
  selectedStyle_ = 0;
  awaitingConfirm_ = true;
  playBar(topTimeline_.get(), kSlideOutFrom, kHidden);
  playBar(buttonTimeline_.get(), kSlideOutFrom, kHidden);
  playBar(styleTimeline_.get(), kHidden, kSlideInTo);
  refresh();
}

void LayerBuild::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Only events for which showButtonPress returns true go on to act.
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  playSound(kTouchSound, false);
  const int tag = button->getTag();
  if (tag == kTagBack) {
    if (SceneHome::instance) SceneHome::instance->refreshMapUi();
  } else if (tag == kTagBuild) {
    // The offer is added beside this screen under a fixed name, and looking that name up first
    // keeps a second press from stacking another offer on top.
    if (getParent() && !getParent()->getChildByName(kBuildSelectName))
      if (LayerBuildSelect* offer = LayerBuildSelect::create()) getParent()->addChild(offer, 0, kBuildSelectName);
  } else if (tag >= kTagStyleFirst && tag < kTagStyleFirst + kStyleCount) {
    // Tag 5, for example, selects style 1. This changes only the preview and the highlight;
    // nothing is stored until a confirm button is pressed.
    selectedStyle_ = tag - kTagStyleFirst;
    refresh();
  } else if (tag == kTagConfirm || tag == kTagConfirmOther) {
    buildSelected();
  }
}

// Turns the selection into a stored entry, then plays the build animation. Storage comes first, so
// leaving the screen during the animation loses neither the item nor the area reward.
void LayerBuild::buildSelected() {
  if (selectedItem_ < 0 || !awaitingConfirm_) return;
  awaitingConfirm_ = false;
  // Styles count from 0 on screen but from 1 in storage, where 0 means unbuilt. Style 2 is
  // therefore stored as 3 and plays "ani_3".
  const int style = selectedStyle_ + 1;
  // Stored at once (the entry's writer saves); the area's last item stores
  // the area's reward (and the move to the next area) in the same step.
  bool completes = false;
  engine::KeyValueStore::getInstance()->transaction([&] {
    setItemEntry(area_, selectedItem_, style);
    // Has to follow setItemEntry because it counts the stored entries: with 18 of area 0's 19
    // items built, the write above is what makes the count reach 19.
    completes = isAreaComplete(area_);
    if (completes) areaMovedOn_ = LayerBuildReward::storeAreaReward();
  });
  float seconds = 0;
  // Without a skeleton seconds stays 0, so the follow-up starts without a wait. The item is stored
  // either way.
  if (engine::SkeletonAnimation* skeleton = getItemSkeleton(selectedItem_)) {
    const std::string animation = "ani_" + std::to_string(style);
    skeleton->setVisible(true);
    skeleton->setAnimation(0, animation, false);
    seconds = skeleton->getAnimationDuration(animation);
  }
  ENGINE_LOG_INFO("build screen: item %d of area %d built in style %d, its animation takes %.2f s", selectedItem_,
                  area_, style, static_cast<double>(seconds));
  playBar(styleTimeline_.get(), kSlideOutFrom, kHidden);
  if (completes) {
    playAreaComplete(seconds);
  } else {
    // The wait runs on a throwaway child because the sequence ends in RemoveSelf, which would take
    // the whole screen away if it ran on the layer itself.
    engine::Node* carrier = engine::Node::create();
    addChild(carrier);
    carrier->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this]() {
                                                  removeChildNamed(itemHolder_.get(), kPreviewName);
                                                  // Drawn with the atlas of the area's own folder
                                                  // here, unlike in refresh, which passes the first
                                                  // area's.
                                                  addPreview(std::string(kPreviewFolders[areaIndex(area_)]) +
                                                             kPreviewAtlas);
                                                  playSound(kAfterBuildSound, false);
                                                  animateButtonsIn();
                                                }),
                                                engine::RemoveSelf::create()));
  }
  // Placed after both branches, so the smoke starts together with the build animation whether or
  // not the item completes the area.
  addSmoke();
}

// Waits for the build animation, shows the dim layer and the completion animation, and opens the
// reward 4.3 seconds later. After a 2 second build animation the popup comes at about 6.3 seconds.
void LayerBuild::playAreaComplete(float delay) {
  const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* dim =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), screen.width, screen.height);
  engine::SkeletonAnimation* complete = engine::SkeletonAnimation::createWithFile(kCompleteSkeleton, kCompleteAtlas, 1);
  if (!dim || !complete) {
    ENGINE_LOG_WARN("build screen: area %d complete without its animation", area_);
    // Only the missing skeleton ends the sequence early, because the timed steps run on that node.
    // The reward then opens at once; a missing dim layer merely leaves the background undimmed.
    if (!complete) {
      openReward();
      return;
    }
  }
  engine::RefPtr<engine::Node> dimLayer(dim);
  if (dim) {
    dim->setVisible(false);
    addChild(dim);
  }
  complete->setPosition(isTallScreen() ? kCompleteAtTall : kItemAt);
  complete->setVisible(false);
  addChild(complete);
  // Both callbacks hold the dim layer through a RefPtr, which keeps it valid until the last one
  // has removed it. The skeleton can be captured as a plain pointer because it runs this sequence
  // itself.
  complete->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create([complete, dimLayer]() {
        playSound(kCompleteSound, false);
        // Set while the node is still hidden; the Show step that follows reveals it with the
        // animation already chosen.
        complete->setAnimation(0, kCompleteAnimation, false);
        if (dimLayer) dimLayer->setVisible(true);
      }),
      engine::Show::create(), engine::DelayTime::create(kRewardDelay), engine::CallFunc::create([this, dimLayer]() {
        openReward();
        if (dimLayer) dimLayer->removeFromParent();
      }),
      engine::RemoveSelf::create()));
}

// The popup becomes a sibling of this screen, so without a parent nothing is shown. It is told
// whether the area moved on before it is added.
void LayerBuild::openReward() {
  LayerBuildReward* reward = LayerBuildReward::create();
  if (!reward || !getParent()) return;
  reward->setMovedToNextArea(areaMovedOn_);
  getParent()->addChild(reward, 0, kBuildRewardName);
}
