// One row of the star tournament's board: place, name, prize and stars of the
// participant the row shows, and the highlight on the player's own row. Owned
// by the node it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"

class NodeTournamentRow final : public engine::Node {
 public:
  static NodeTournamentRow* create();
  const char* getTypeName() const override { return "NodeTournamentRow"; }
  ~NodeTournamentRow() override;

  void bindNode(engine::Node* row, engine::Node* parent, int index);
  void refresh();

  int index() const { return index_; }
  engine::ui::Text* nameLabel() const { return name_.get(); }
  engine::ui::Text* starsLabel() const { return stars_.get(); }
  engine::Node* prize() const { return prize_.get(); }
  engine::Node* highlight() const { return highlight_.get(); }

 private:
  int index_ = 0;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> place_;
  engine::RefPtr<engine::ui::Text> name_;
  engine::RefPtr<engine::Node> prize_;
  engine::RefPtr<engine::ui::Text> prizeLabel_;
  engine::RefPtr<engine::ui::Text> stars_;
  engine::RefPtr<engine::Node> highlight_;
};
