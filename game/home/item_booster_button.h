// Stand-alone booster buttons for the in-level boosters 2, 1 and 0: a button
// that uses an owned booster or sells one for coins. No screen attaches them
// (the level HUD has its own bar); they are a ready HUD widget. They share one
// design and differ in the table of each class. Owned by their parent.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

class ItemBoosterButtonBase : public engine::Node {
 public:
  enum class Price { Undo, Repeat, Wild };
  enum class AfterUse { Nothing, HideWhenVisible, RefreshAndBounce };
  struct Design {
    GameItem booster;
    int layoutSlot;
    int startFrame;
    int unlockLevel;
    Price price;
    bool countsPurchases;  // each coin purchase raises the next price
    AfterUse afterUse;
    bool freeOnLevelTwelve;  // an owned booster is not used up on level 12
  };

  ~ItemBoosterButtonBase() override;
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The coin price of one booster now.
  int price() const;

  engine::ui::Widget* button() const { return button_.get(); }
  engine::Node* holder() const { return holder_.get(); }
  int purchases() const { return purchases_; }

 protected:
  explicit ItemBoosterButtonBase(const Design& design) : design_(design) {}
  void playFrames(int from, int to);
  // Refreshes and plays the show frames when the button is hidden.
  void showFromHidden();
  // Plays the hide frames when the button is visible.
  void hideIfVisible();

 private:
  const Design& design_;
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> countBadge_;
  engine::RefPtr<engine::ui::Text> countLabel_;
  engine::RefPtr<engine::ui::Text> priceLabel_;
  int purchases_ = 0;
};

// Booster 2, price by the undo cost of the purchases so far.
class ItemBoosterButton final : public ItemBoosterButtonBase {
 public:
  static ItemBoosterButton* create();
  ItemBoosterButton() : ItemBoosterButtonBase(kDesign) {}
  const char* getTypeName() const override { return "ItemBoosterButton"; }
  void show() { showFromHidden(); }
  void hide() { hideIfVisible(); }
  static const Design kDesign;
};

// Booster 1, price by the repeat-purchase cost; every coin purchase counts.
class ItemBoosterButton1 final : public ItemBoosterButtonBase {
 public:
  static ItemBoosterButton1* create();
  ItemBoosterButton1() : ItemBoosterButtonBase(kDesign) {}
  const char* getTypeName() const override { return "ItemBoosterButton1"; }
  void show() { showFromHidden(); }
  void hide() { hideIfVisible(); }
  static const Design kDesign;
};

// Booster 0, the wild ball at the level store's price; free to use on level 12.
class ItemBoosterButton0 final : public ItemBoosterButtonBase {
 public:
  static ItemBoosterButton0* create();
  ItemBoosterButton0() : ItemBoosterButtonBase(kDesign) {}
  const char* getTypeName() const override { return "ItemBoosterButton0"; }
  void show();
  void jump();
  static const Design kDesign;
};
