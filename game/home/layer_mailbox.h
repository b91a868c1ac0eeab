// The inbox popup: the mails on the left (a scroll list of NodeMailRow), the
// selected one on the right with its prize and a claim or delete button. The
// mail list itself is class-wide, loaded from "inbox_mails" on first use and
// written back at every change. The popup is owned by the node it is added to.
#pragma once

#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/home/mail.h"

namespace engine {
class Timeline;
namespace ui {
class ScrollView;
}
}  // namespace engine

class NodeMailRow;

class LayerMailbox final : public engine::Layer {
 public:
  static LayerMailbox* create();
  const char* getTypeName() const override { return "LayerMailbox"; }
  bool init() override;

  // Every mail, oldest first.
  static std::vector<Mail> mails;
  // Replaces the list with the stored one.
  static void loadMails();
  static void saveMails();
  // Appends an unclaimed mail (loading the list first when it is empty) and saves.
  static void addMail(int rank, int coins, int time);
  // Mails not yet claimed (loading the list first when it is empty).
  static int getUnreadMailCount();
  // The mail at the index; an all-zero mail outside the list.
  static Mail mailAt(int index);

  // Shows the empty panel or the list and the selected mail.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  int selectedIndex() const { return selected_; }
  void select(int index);
  const std::vector<engine::RefPtr<NodeMailRow>>& rows() const { return rows_; }
  engine::Node* emptyPanel() const { return emptyPanel_.get(); }
  engine::Node* mailPanel() const { return mailPanel_.get(); }
  engine::ui::ScrollView* list() const { return list_.get(); }

  static constexpr float kRowScale = 0.83f;
  static constexpr float kRowStep = 110;

 private:
  void rebuildRows();
  void claimSelected();
  void deleteSelected();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> emptyPanel_;
  engine::RefPtr<engine::Node> mailPanel_;
  engine::RefPtr<engine::ui::ScrollView> list_;
  engine::RefPtr<engine::Node> title_;
  engine::RefPtr<engine::Node> claimedLabel_;
  engine::RefPtr<engine::Node> amount_;
  engine::RefPtr<engine::Node> claimedPanel_;
  engine::RefPtr<engine::Node> claimButton_;
  engine::RefPtr<engine::Node> deleteButton_;
  std::vector<engine::RefPtr<NodeMailRow>> rows_;
  int selected_ = 0;
  bool closing_ = false;
};
