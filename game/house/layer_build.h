// The area-building game: its stored state ("build_config", the static
// `configs` shared by the whole process), its fixed tables, and the screen
// that shows the area being built behind the home map. The home scene owns the
// screen; the offer popup hands it the item it bought.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Timeline;
}  // namespace engine

class LayerBuild final : public engine::Layer {
 public:
  static constexpr int kAreaCount = 2;
  static constexpr int kConfigSize = 37;
  static constexpr int kStyleCount = 3;

  // Items per area (the name is the game's own).
  static constexpr std::array<int, kAreaCount> itemCouns{19, 15};
  static constexpr std::array<int, 19> buildItemNeedStars{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  static constexpr std::array<int, 15> buildItemNeedStars2{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
  // The order in which the offer popup proposes unbuilt items of area 0; area 1 goes by index.
  static constexpr std::array<int, 19> offerOrder0{3, 17, 18, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

  // Entry 0 the area, 1 the build-screen guide, 2..20 and 21..35 the items, 36
  // the home button's guide; entries past 36 of a stored text are kept.
  static std::vector<int> configs;

  static void loadBuildConfig();
  static void saveBuildConfig();
  // Unbuilt items of the current area the stars pay for, in item order.
  static int canBuildCount();
  static int getFinishedCount(int area);
  static bool isBuildGuideShown();
  static void setBuildGuideShown();
  static bool isButtonGuideShown();
  static void setButtonGuideShown();
  static bool needsButtonGuide();
  // The area being built: a stored value other than 0 or 1 counts as 0.
  static int getCurrentArea();
  static void setCurrentArea(int area);
  static bool isItemBuilt(int area, int item);
  // The item's entry as the rules see it, 0..3 (a stored value outside counts as 0).
  static int getItemEntry(int area, int item);
  // Writes the item's entry and saves at once.
  static void setItemEntry(int area, int item, int value);
  // The item's star cost, 0 for an item the area does not have.
  static int getItemCost(int area, int item);
  // The first unbuilt items of the area in offer order, at most three.
  static std::vector<int> getOfferedItems(int area);
  static bool isAreaComplete(int area);
  // The sprite frame of an item in a style (0..2); empty for anything the tables lack.
  static std::string getItemPicturePath(int area, int item, int style);
  // The current area's progress on a loading bar (whole percent) and a text ("f/n").
  static void showAreaProgress(engine::Node* bar, engine::Node* text);
  // The building game keeps no end time and is never restarted by the scheduler.
  static int getSecondsLeft() { return -1; }
  static void resetEvent() {}

  static LayerBuild* create();
  ~LayerBuild() override;
  const char* getTypeName() const override { return "LayerBuild"; }
  bool init() override;
  void refresh();
  void animateButtonsIn();
  void animateButtonsOut();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The offer popup's purchase step: the bought item (its entry already paid and
  // stored) becomes the selection with style 0, the bars make way for the style panel.
  void selectBoughtItem(int item);

  int getArea() const { return area_; }
  int getSelectedItem() const { return selectedItem_; }
  int getSelectedStyle() const { return selectedStyle_; }
  engine::ui::Widget* getBuildButton() const { return buildButton_.get(); }
  engine::SkeletonAnimation* getItemSkeleton(int item) const;
  engine::Node* getItemHolder() const { return itemHolder_.get(); }

  static constexpr int kTagBack = 0;
  static constexpr int kTagBuild = 1;
  static constexpr int kTagConfirm = 2;
  static constexpr int kTagConfirmOther = 3;
  static constexpr int kTagStyleFirst = 4;

 private:
  void buildSelected();
  void addPreview(const std::string& atlas);
  void addSmoke();
  void playAreaComplete(float delay);
  // The area reward popup beside the screen; it only shows what the confirm stored.
  void openReward();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  int area_ = 0;
  int selectedStyle_ = 0;
  int selectedItem_ = -1;
  // A purchase allows one confirm: a second press while the panel slides out does nothing.
  bool awaitingConfirm_ = false;
  // The confirmed last item moved the first area on to the second, with its reward.
  bool areaMovedOn_ = false;
  engine::RefPtr<engine::Timeline> topTimeline_;
  engine::RefPtr<engine::Timeline> buttonTimeline_;
  engine::RefPtr<engine::Timeline> styleTimeline_;
  engine::RefPtr<engine::ui::Widget> buildButton_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::Node> badgeText_;
  std::vector<engine::RefPtr<engine::ui::Widget>> buttons_;
  std::array<engine::RefPtr<engine::Node>, kStyleCount> styleHighlights_;
  std::array<engine::RefPtr<engine::Node>, kStyleCount> stylePictures_;
  std::vector<engine::RefPtr<engine::SkeletonAnimation>> items_;
  engine::RefPtr<engine::Node> itemHolder_;
  engine::RefPtr<engine::Node> villaEntry_;
};
