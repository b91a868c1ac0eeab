// The merge game's chests: one stored count per chest kind, the merge tickets
// that turn into chests, and the chest button of each kind in the merge scene.
// Exactly one of the scene's three buttons shows (kind 2, else 1, else 0); a
// press pours the kind's items onto the board. The buttons belong to the scene.
#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class LayerMergeBoard;

inline constexpr const char* kMergeChestChanged = "merge_chest_changed";

class ItemBlueChest final : public engine::Node {
 public:
  static ItemBlueChest* create();
  ~ItemBlueChest() override;

  const char* getTypeName() const override { return "ItemBlueChest"; }

  static constexpr int kKinds = 3;
  static constexpr int kTicketsPerChest = 15;

  // "merge_ticket", a negative value read as 0.
  static int getMergeTickets();
  // Adds n tickets, the sum held to the int range.
  static void addMergeTickets(int n);
  // "merge_chest_count<kind>": 2 for kind 0 and 0 for the others at first;
  // negative counts read as 0; 0 (logged) for an unknown kind.
  static int getChestCount(int kind);
  // Adds to the count, never below 0, and posts "merge_chest_changed"; an unknown kind is refused.
  static void addChests(int amount, int kind);
  // A new run: two chests of kind 0, none of the others; tickets stay.
  static void resetEvent();

  void bindNode(engine::Node* layoutNode, engine::Node* scene, int kind);
  void setBoard(LayerMergeBoard* board) { board_ = board; }
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onChestsChanged(engine::Ref* object);
  void convertTicketsToChests();

  // The count the button shows, which follows the store when the animations say.
  static int getShownChestCount(int kind);
  int getKind() const { return kind_; }
  engine::Node* getLayoutNode() const { return layoutNode_; }
  engine::ui::Text* getLabel() const { return label_.get(); }
  engine::ui::Widget* getButton() const { return button_.get(); }
  // A pour runs: the button takes no press until its chest has gone.
  bool isPouring() const { return pouring_; }

  // Seconds from the press to the chest leaving the button.
  static constexpr float kPourSeconds = 1.8f;

 private:
  static bool isKnownKind(int kind);
  // Stores the count without the notice.
  static void storeChestCount(int kind, int count);

  int kind_ = 0;
  engine::Node* layoutNode_ = nullptr;
  engine::Node* scene_ = nullptr;
  LayerMergeBoard* board_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> label_;
  bool pouring_ = false;
  // This button's share of shownOffset, given back when it goes.
  int offsetShare_ = 0;
  void shiftShown(int by);
  // Chests already in or out of the store that the button still shows as before:
  // a chest opened in a running pour, chests of tickets still in flight.
  static std::array<int, kKinds> shownOffset;
};
