// The piggy bank's icon on the home map: shown while a period runs and the
// bank is not bought, with the period's countdown, a last-day badge and, when
// the bank was full as the map was built, the full-bank loop. A tap opens the
// bank popup. The home scene makes it, binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class PiggyBankIcon final : public engine::Node {
 public:
  static PiggyBankIcon* create();
  const char* getTypeName() const override { return "PiggyBankIcon"; }

  // Keeps the holder, chooses the still frame or the full-bank loop, joins the
  // parent as "PiggyBankIcon", draws itself and redraws once a second.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The holder's visibility, the last-day badge and the countdown.
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* iconButton = nullptr;
  engine::Node* lastDayBadge = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
  bool fullLoop = false;
};
