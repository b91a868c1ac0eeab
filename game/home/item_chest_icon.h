// What the level chest and the star chest share: a chest icon in the home
// scene's right column that fills toward a goal, shows a tip while it fills,
// and opens the chest popup when full. The two chests derive from it and give
// their keys, perk, texts, skeleton and twin. An icon is owned by its parent.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

class ItemChestIcon : public engine::Node {
 public:
  // What makes one chest of the two.
  struct Chest {
    int kind;       // told to the chest popup: 0 level chest, 1 star chest
    GameItem perk;  // the perk that lowers the goal
    const char* countKey;
    const char* guideKey;
    const char* refreshNotice;
    int tipTextId;
    const char* skeleton;      // without extension: ".skel" and ".atlas" follow
    bool pictureWhileFilling;  // the picture shows while the chest fills
  };

  ~ItemChestIcon() override;

  // Takes over the holder's chest layout and adds the icon to parent under its name.
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void hideTip();

  bool isTipOpen() const { return tipOpen_; }
  engine::ui::Widget* button() const { return button_.get(); }
  engine::ui::Widget* openButton() const { return openButton_.get(); }
  engine::SkeletonAnimation* chestSkeleton() const { return skeleton_.get(); }
  engine::Node* holder() const { return holder_.get(); }

  // The chest popup collected the chest of this kind: its count is lowered by
  // one goal. Opening alone spends nothing, so a popup that goes without
  // collecting leaves the chest full.
  static void collectChest(int kind);

  static constexpr const char* kPopupName = "layerChestOpen";
  static constexpr const char* kGuideName = "guide";

 protected:
  explicit ItemChestIcon(const Chest& chest) : chest_(chest) {}

  virtual std::string iconName() const = 0;
  // The stored count, never below 0.
  virtual int count() const = 0;
  virtual int goal() const = 0;
  // Recomputes the goal from the perk's percentage (p ≥ 1).
  virtual void applyPerk(int percent) = 0;
  // The other chest's icon on the same parent, whose tip this one closes.
  virtual ItemChestIcon* twin() const = 0;

 private:
  void onRefreshNotice(engine::Ref*);
  void openChest();
  void closeTip();

  const Chest& chest_;
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Widget> openButton_;
  engine::RefPtr<engine::Node> picture_;
  engine::RefPtr<engine::Node> perkBadge_;
  engine::RefPtr<engine::Node> readySign_;
  engine::RefPtr<engine::Node> tip_;
  engine::RefPtr<engine::ui::Text> tipText_;
  engine::RefPtr<engine::Node> progress_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::ui::Text> label_;
  engine::RefPtr<engine::SkeletonAnimation> skeleton_;
  bool tipOpen_ = false;
  bool idle_ = false;
};
