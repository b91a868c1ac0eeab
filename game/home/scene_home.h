// The home (level map) scene: the first scene after start-up unless the
// player has not won level 1, and the scene every level, mini game and
// meta-game screen returns to. Each visit builds a new one: it starts the
// timed events, binds every HUD item and event icon to its holder in the home
// layout, stacks the visible icons in columns, flies the last level's stars
// into the star chest and then lets the popup chooser open at most one thing.
// Owned by the director while it runs; everything it makes is in its graph.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/play/scene_base.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

class ItemLivesIcon;
class ItemStarChest;
class ItemLevelChest;
class LevelPassIcon;
class MonthlyPassIcon;
class ItemMergeIcon;
class NodeFreeCoinsIcon;
class NodeBuildButton;
class ItemVillaCollectBar;
class LayerBuild;
class LayerGuide;

// Where the player comes to the home scene from.
enum EnterLevelFromType : int {
  EnterFromStartUp = 0,
  EnterFromWonLevel = 1,
  EnterFromLeftLevel = 2,
  EnterFromMiniGame = 3,
};

// The event screens the home scene opens on request; 5 is the level-start popup.
enum ELayers : int {
  LayerKindLevelPass = 0,
  LayerKindDreamDash = 1,
  LayerKindDreamDashTrack = 2,
  LayerKindMonthlyPass = 3,
  LayerKindTournament = 4,
  LayerKindLevelStart = 5,
  LayerKindPiggyBank = 6,
  LayerKindSalesOffer0 = 7,
  LayerKindSalesOffer1 = 8,
  LayerKindSalesOffer2 = 9,
  LayerKindSalesOffer3 = 10,
  LayerKindSalesOffer4 = 11,
  LayerKindTreasureWheel = 12,
  LayerKindMagicalSale = 13,
  LayerKindFlowerSale = 14,
  LayerKindJigsaw = 15,
  LayerKindAsiaJourney = 16,
  LayerKindWonderDeals = 17,
  LayerKindCount = 18,
};

inline constexpr const char* kNotificationShowLayer = "show_layer";
inline constexpr const char* kNotificationItemBought = "msg_item_bought";

class SceneHome final : public SceneBase {
 public:
  // Made and autoreleased; null when its init fails. Leaves fromType as it is.
  static SceneHome* createScene();
  // fromType = from, then a new home scene replaces the running one with a 0.6 s fade.
  static void returnToHome(EnterLevelFromType from);
  // layerToShow = kind and "show_layer"; only a home scene acts on it.
  static void showEventLayer(int kind);

  ~SceneHome() override;
  const char* getTypeName() const override { return "SceneHome"; }
  // Starts the timed events, and runs the popup chooser 0.5 s later.
  bool init() override;

  // The level-start popup at z 0 under its name, linked with this scene's guide
  // overlay; nothing when one is open.
  void showLevelStartPopup();
  // true lets the map be touched (the shield off); false swallows every touch.
  void setHomeTouchEnabled(bool enabled);
  bool isHomeTouchEnabled() const;
  // The HUD leaves and the area-building layer brings its buttons in.
  void showBuildLayer();
  // Back from the area-building layer or the villa view: the HUD comes back and row 24 is made anew.
  void refreshMapUi();
  // Moves the level kept by the scene (and the stored current level) on by one.
  void advanceLevel();
  void refreshLevelLabel();

  // Places the event column and the right column of icons (visible holders only).
  void layoutEventIcons();
  void layoutRightColumn();
  // The stars of the last level fly into the star chest one by one.
  void playStarFlight();

  void onShowLayer(engine::Ref* sender);
  void onMsgVideoWatched(engine::Ref* sender);
  void onLanguageChanged(engine::Ref* sender);
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  int getLevel() const { return level_; }
  LayerGuide* getGuide() const { return guide_.get(); }
  ItemStarChest* getStarChest() const { return starChest_.get(); }
  ItemLevelChest* getLevelChest() const { return levelChest_.get(); }
  engine::ui::Widget* getPlayButton() const { return playButton_.get(); }
  engine::ui::Text* getLevelLabel() const { return levelLabel_.get(); }
  engine::Node* getLayoutRoot() const { return root_.get(); }
  // The scene's node of a name-table slot under the layout (the holders and bars), or null.
  engine::Node* findHolder(int slot) const;

  // The home scene that runs now; null when none does (cleared when it goes).
  static SceneHome* instance;
  static EnterLevelFromType fromType;
  static int layerToShow;

  static constexpr float kFadeSeconds = 0.6f;
  static constexpr int kLevelLabelTextId = 38;

 private:
  void bindItems();
  void makeRowTwentyFour();
  void flyStar(int k, int stars);
  void starArrived(int k);
  void endStarFlight();
  void onSecondTick(float elapsed);

  int level_ = 0;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> topBar_;
  engine::RefPtr<engine::Node> chestBar_;
  engine::RefPtr<engine::Node> eventColumn_;
  engine::RefPtr<engine::Node> bottomBar_;
  engine::RefPtr<ItemLivesIcon> livesIcon_;
  engine::RefPtr<ItemStarChest> starChest_;
  engine::RefPtr<ItemLevelChest> levelChest_;
  engine::RefPtr<LevelPassIcon> levelPassIcon_;
  engine::RefPtr<MonthlyPassIcon> monthlyPassIcon_;
  engine::RefPtr<ItemMergeIcon> mergeIcon_;
  engine::RefPtr<NodeFreeCoinsIcon> freeCoinsIcon_;
  engine::RefPtr<NodeBuildButton> buildButton_;
  engine::RefPtr<ItemVillaCollectBar> villaBar_;
  engine::RefPtr<LayerBuild> buildLayer_;
  engine::RefPtr<LayerGuide> guide_;
  engine::RefPtr<engine::ui::Widget> playButton_;
  engine::RefPtr<engine::ui::Text> levelLabel_;
  engine::RefPtr<engine::Timeline> playTimeline_;
  engine::RefPtr<engine::ui::Widget> shield_;
};
