/*
 * Ends a journey through two popups that follow one another under the same parent. The result
 * popup runs a random-looking count on its total label, settles on the journey coins plus the
 * extra coins, and pays that sum on its button press, guarded by a stored claimed flag. It then
 * adds the restart popup to the parent and removes itself. Either button of the restart popup
 * resets the stored event and then redraws the board found by name beside it.
 */
#include "game/events/board/layer_asia_journey_result.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"

using namespace asia_journey;

namespace {

constexpr int kSlotResultLayout = 1322;
constexpr int kSlotRestartLayout = 1339;
constexpr int kSlotTitle = 395;
constexpr int kSlotButton = 436;
constexpr int kSlotButtonText = 1330;
constexpr int kSlotText = 439;
constexpr int kSlotExtra = 1333;
constexpr int kSlotTotal = 733;
constexpr int kSlotClose = 290;
constexpr int kCountSteps = 100;
constexpr float kCountStepSeconds = 0.016666668f;
constexpr float kTotalDelay = 2.4166667f;
constexpr float kResultSoundRest = 0.75f;
constexpr float kClaimRest = 1.5f;
constexpr float kLeaveSeconds = 0.5833333f;
const engine::Vec2 kCoinTargetShift{15, -45};

}  // namespace

// Each step adds 1000 and the digits add at most 999, so the number rises at every step: step 37
// with digits 4, 2, 9 gives 37000 + 4 + 20 + 900 = 37924. Step 99 reaches 99999 at most, and step
// 100 ignores the digits and gives exactly 100000.
int LayerAsiaJourneyResult::countUpValue(int step, int r1, int r2, int r3) {
  return step >= kCountSteps ? kJourneyCoins : step * 1000 + r1 + 10 * r2 + 100 * r3;
}

bool LayerAsiaJourneyResult::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_tur_packaging", false);
  engine::Node* root = openLayout(kSlotResultLayout);
  if (timeline_) timeline_->play(0, 250, false);
  engine::Node* panel = popupPanel(root);
  setJourneyText(panel, kSlotTitle, 17);
  engine::ui::Widget* claim = bindButton(panel, kSlotButton, 0);
  setJourneyText(claim, kSlotButtonText, 19);
  setJourneyText(panel, kSlotText, 18);
  setNodeText(childBySlot(panel, kSlotExtra), "+" + CsvText::formatThousands(GameAsiaJourney::getExtraCoins()));
  total_ = dynamic_cast<engine::ui::TextBMFont*>(childBySlot(panel, kSlotTotal));
  std::vector<engine::FiniteTimeAction*> steps;
  for (int i = 0; i < kCountSteps; ++i) {
    steps.push_back(engine::DelayTime::create(kCountStepSeconds));
    steps.push_back(engine::CallFunc::create([this] { countStep(); }));
  }
  runAction(engine::Sequence::create(steps));
  // The count stops at the bare 100000. This sequence runs beside it and adds the extra coins at
  // the end: 2500 of them make 102500, the same sum onButton pays.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kTotalDelay), engine::CallFunc::create([] { playSound("bd_pun_result", false); }),
      engine::DelayTime::create(kResultSoundRest), engine::CallFunc::create([this] {
        setNodeText(total_.get(), CsvText::formatThousands(GameAsiaJourney::getExtraCoins() + kJourneyCoins));
      })));
  return true;
}

void LayerAsiaJourneyResult::countStep() {
  // Counting first makes the first call step 1 and the hundredth step 100, which lands on the
  // exact amount.
  ++counter_;
  const int r1 = GameAsiaJourney::draw() % 10;
  const int r2 = GameAsiaJourney::draw() % 10;
  const int r3 = GameAsiaJourney::draw() % 10;
  setNodeText(total_.get(), CsvText::formatThousands(countUpValue(counter_, r1, r2, r3)));
}

void LayerAsiaJourneyResult::onButton(int tag) {
  engine::ui::Widget* claim = buttonWithTag(tag);
  if (!claim || !claim->isEnabled()) return;
  // Disabled before anything is paid, so a second press while the popup leaves returns at the
  // check above.
  claim->setEnabled(false);
  const int coins = GameAsiaJourney::getExtraCoins() + kJourneyCoins;
  engine::Node* scene = SceneHome::instance ? static_cast<engine::Node*>(SceneHome::instance) : getParent();
  const engine::Vec2 from =
      claim->getParent() ? claim->getParent()->convertToWorldSpace(claim->getPosition()) : engine::Vec2{};
  // The coins and the claimed mark land together; a journey already claimed
  // (the app went before its restart) pays nothing again.
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  // An earlier claim skips only the payment; the animation and the restart popup below still
  // follow, so the next journey can start.
  if (getIntSetting(kAsiaJourneyClaimedKey, 0) != 0) {
    ENGINE_LOG_INFO("asia journey: this journey's %d coins were claimed already, nothing is paid", coins);
  } else {
    store->transaction([&] {
      setIntSetting(kAsiaJourneyClaimedKey, 1);
      if (scene)
        ItemCoins::addCoinsAndFly(scene, from, coinCounterTarget(scene, kCoinTargetShift), coins);
      else
        ItemCoins::addCoins(coins);
    });
    ENGINE_LOG_INFO("asia journey: the journey pays %d coins", coins);
  }
  playSound("bd_bla_object", false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kClaimRest), engine::CallFunc::create([this] {
                                       if (timeline_) timeline_->play(255, 290, false);
                                     }),
                                     engine::DelayTime::create(kLeaveSeconds), engine::CallFunc::create([this] {
                                       // The restart popup goes in before RemoveSelf, while
                                       // getParent() still returns the node they share.
                                       if (engine::Node* parent = getParent())
                                         if (LayerAsiaJourneyRestart* restart = LayerAsiaJourneyRestart::create())
                                           parent->addChild(restart, 0, "LayerAsiaJourneyRestart");
                                     }),
                                     engine::RemoveSelf::create()));
}

bool LayerAsiaJourneyRestart::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openLayout(kSlotRestartLayout);
  engine::Node* panel = popupPanel(root);
  setJourneyText(panel, kSlotTitle, 0);
  engine::ui::Widget* button = bindButton(panel, kSlotButton, 0);
  if (button)
    if (auto* text = button->getChildByName<engine::ui::Text>("Text"))
      setFittedText(text, CsvText::getString(kJourneyCsv, 63));
  setJourneyText(panel, kSlotText, 16, 2);
  // Both buttons carry tag 0 and onButton ignores the tag, so the close restarts the journey too.
  bindButton(childBySlot(root, 288), kSlotClose, 0);
  return true;
}

void LayerAsiaJourneyRestart::onButton(int) {
  closeWith([this] {
    // The reset is stored before the board is looked up, so it happens even when no board is
    // found, and refresh comes after it.
    engine::KeyValueStore::getInstance()->transaction([] { GameAsiaJourney::resetEvent(); });
    engine::Node* parent = getParent();
    auto* board = parent ? dynamic_cast<GameAsiaJourney*>(parent->getChildByName(getNameById(kSlotBoard))) : nullptr;
    if (!board) return;
    if (board->scrollView()) board->scrollView()->jumpToPercentVertical(0);
    board->refresh();
  });
}
