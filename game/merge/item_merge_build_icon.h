// The merge scene's building button and the list of items that the current
// building needs and the board or the storage holds (the deliverable list).
// The button shows the building's progress and thumbnail and plays its
// animation whenever the list changes. Owned by the scene it is added to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/merge/node_merge_item.h"

class ItemMergeBuildIcon final : public engine::Node {
 public:
  static ItemMergeBuildIcon* create();
  ~ItemMergeBuildIcon() override;
  const char* getTypeName() const override { return "ItemMergeBuildIcon"; }

  // Binds the button to its layout node, adds it to the parent, empties the
  // deliverable list and observes "merge_build_item_finish".
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onDeliverableChanged(engine::Ref* object);
  // A released touch: the building screen on the current building.
  void onTouch();

  const std::string& getProgressText() const { return progress_; }
  const std::string& getThumbnail() const { return thumbnail_; }
  engine::Timeline* getTimeline() const { return timeline_.get(); }
  // The picture the animation shows: the newest deliverable pair's.
  const std::string& getItemPicture() const { return itemPicture_; }

  // The deliverable list: each pair at most once, newest last; never stored.
  static std::vector<std::pair<MergeItemType, int>> finishedItems;
  // Appends the pair when the current building needs it and it is not listed.
  static void addDeliverableItem(MergeItemType family, int level);
  // Removes the first equal pair and posts "merge_build_item_finish" when one went.
  static void removeDeliverableItem(MergeItemType family, int level);
  // Recollects the list from the board, then the storage; posts
  // "merge_build_item_finish" only when its size changed.
  static void rebuildDeliverableItems();

  static constexpr int kFirstHalfEnd = 115;
  static constexpr int kSecondHalfStart = 116;
  static constexpr int kSecondHalfEnd = 230;
  static constexpr float kPictureDelay = 0.7333f;

 private:
  void setItemPicture();

  engine::Node* holder_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* progressLabel_ = nullptr;
  engine::Node* thumbnailSprite_ = nullptr;
  engine::Node* itemSprite_ = nullptr;
  std::string progress_;
  std::string thumbnail_;
  std::string itemPicture_;
};
