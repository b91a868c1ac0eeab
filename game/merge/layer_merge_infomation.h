// The merge item information popup: the family's name with the level looked
// at, the item's picture, and the family's whole level line, where each level
// reached shows its picture and the rest a lock. Added by the info bar and the
// storage under "LayerMergeInfomation" to the merge scene, which owns it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/merge/node_merge_item.h"

class LayerMergeInfomation final : public engine::Layer {
 public:
  static LayerMergeInfomation* create();
  const char* getTypeName() const override { return "LayerMergeInfomation"; }
  bool init() override;
  // Fills the title, the picture and the rows for one item.
  void setItem(MergeItemType family, int level);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void close();

  static constexpr int kRows = 16;

  MergeItemType getFamily() const { return family_; }
  int getLevel() const { return level_; }
  engine::ui::Text* getTitle() const { return title_; }
  engine::Node* getRow(int number) const;

 private:
  engine::Node* layout_ = nullptr;
  engine::ui::Text* title_ = nullptr;
  engine::ui::Widget* closeButton_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  engine::Node* rows_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  MergeItemType family_ = kMergeNoItem;
  int level_ = 0;
  bool closing_ = false;
};
