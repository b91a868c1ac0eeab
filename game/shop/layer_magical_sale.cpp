/*
 * Runs a staged sale whose state is a short saved list of integers: stage, progress, pending stars
 * and how often the popup was marked as shown. Static methods read and write that list, so the
 * event can be driven without an open popup. On opening, init looks up the nodes, refresh draws
 * the stored state, and playStageAnimation turns pending stars into the next stage. The new state
 * is saved before the animation starts, so until its last step the screen lags behind the list.
 * The buy button opens up only at the top stage and while time is left.
 */
#include "game/shop/layer_magical_sale.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/node_count_down.h"
#include "game/play/popup_layout.h"
#include "game/shop/sale_popup_frame.h"

namespace {

// Positions in the saved list. Reordering them would make lists that are already saved read as
// something else.
constexpr int kStageEntry = 0;
constexpr int kProgressEntry = 1;
constexpr int kPendingProgressEntry = 2;
constexpr int kShownEntry = 3;

constexpr int kSlotLayout = 3330;
constexpr int kSlotContent = 288;
constexpr int kSlotDesc = 439;
constexpr int kSlotClose = 290;
constexpr int kSlotBuy = 608;
constexpr int kSlotStages = 3180;
constexpr int kSlotTopStage = 3342;
constexpr int kSlotProgressPanel = 935;
constexpr int kSlotBar = 4;
constexpr int kSlotProgressLabel = 1010;
constexpr int kSlotProgressText = 1330;
constexpr int kSlotLamps = 3349;
constexpr int kSlotLampPrefix = 3350;
constexpr int kSlotFirstLampTimeline = 3351;
constexpr int kSlotParticles = 183;
constexpr int kSlotBonusGroup = 3356;
constexpr int kSlotBonusBox = 3357;
constexpr int kSlotBonusLabel = 1180;
constexpr int kSlotBonusText = 613;
constexpr int kSlotCountDown = 1134;
constexpr int kSlotFinishHolder = 237;
constexpr int kSlotStageUp = 3367;

constexpr const char* kCsv = "painter_sales.csv";
constexpr int kRowTitle = 20;
constexpr int kRowDesc = 21;
constexpr int kRowBonus = 22;
constexpr int kRowProgress = 23;
constexpr int kRowTopStage = 24;

constexpr int kTagClose = 0;
constexpr int kTagBuy = 1;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseFirstFrame = 160;
constexpr int kCloseLastFrame = 180;
constexpr int kLampLitFrame = 361;
constexpr int kLampRiseFirst = 110;
constexpr int kLampRiseLast = 336;
constexpr int kBonusFirstFrame = 50;
constexpr int kBonusLastFrame = 130;
constexpr int kStageUpLastFrame = 93;
constexpr float kStageUpScale = 1.3f;
constexpr float kStageUpLife = 1.55f;
constexpr float kFillSeconds = 0.5f;
constexpr int kFillSteps = 5;
constexpr float kTickSeconds = 1;
constexpr const char* kCountDownFile = "disassembler/russian/wast_competition.csb";

// Clamps only the value handed out; the list keeps what was stored.
int clampedEntry(int entry, int high) { return std::clamp(LayerMagicalSale::loadedConfigs()[entry], 0, high); }

// Multiplying by a float first keeps the division from dropping the fraction.
float percentOf(int shown) { return static_cast<float>(shown) * 100.0f / LayerMagicalSale::kFullProgress; }

// A missing bar or a widget of another type is passed over, since the cast then gives null.
void setBarPercent(engine::ui::Widget* bar, float percent) {
  if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar)) loading->setPercent(percent);
}

engine::FiniteTimeAction* call(std::function<void()> f) { return engine::CallFunc::create(std::move(f)); }

}  // namespace

// The shown count is cleared together with the stage; shouldAutoShow compares the two, so they
// have to start level.
void LayerMagicalSale::resetEvent() {
  configs.assign(kConfigLength, 0);
  saveConfigs();
}

bool LayerMagicalSale::shouldAutoShow() {
  std::vector<int>& list = loadedConfigs();
  // Stored progress is clamped before the pending stars are added, so an oversized entry cannot
  // count for more than one full bar.
  const int points = std::clamp(list[kProgressEntry], 0, kFullProgress) + list[kPendingProgressEntry];
  // An icon that hides after the end has no popup that opens by itself.
  return getSecondsLeft() >= 1 && points >= kFullProgress && list[kShownEntry] == getStage();
}

// Moves the shown count one ahead of the stage, which stops further automatic openings until the
// stage catches up. At stage 1 and shown 1 the popup may open; this makes shown 2, and it may open
// again once stage 2 has a full count.
void LayerMagicalSale::markShownNow() {
  loadedConfigs()[kShownEntry] += 1;
  saveConfigs();
}

int LayerMagicalSale::getPendingProgress() { return loadedConfigs()[kPendingProgressEntry]; }

// Replaces the pending stars rather than adding to them; a caller that wants to add has to read
// the old number first.
void LayerMagicalSale::setPendingProgress(int n) {
  loadedConfigs()[kPendingProgressEntry] = n;
  saveConfigs();
}

int LayerMagicalSale::getStage() { return clampedEntry(kStageEntry, kTopStage); }

int LayerMagicalSale::getProgress() { return clampedEntry(kProgressEntry, kFullProgress); }

// Stored without a clamp, so getStage may return less than was set here.
void LayerMagicalSale::setStage(int n) {
  loadedConfigs()[kStageEntry] = n;
  saveConfigs();
}

LayerMagicalSale* LayerMagicalSale::create() { return engine::createAutoreleased<LayerMagicalSale>(); }

LayerMagicalSale::~LayerMagicalSale() = default;

bool LayerMagicalSale::init() {
  if (!engine::Layer::init()) return false;
  root = openPopup(this, kSlotLayout, timeline);
  if (timeline) timeline->play(0, kOpenLastFrame, false);
  engine::Node* content = childBySlot(root.get(), kSlotContent);
  if (auto* desc = dynamic_cast<engine::ui::Text*>(childBySlot(content, kSlotDesc)))
    setFittedText(desc, CsvText::getString(kCsv, kRowDesc));
  showSaleTitle(content, kCsv, kRowTitle);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(content, kSlotClose, kTagClose, handler);
  buyButton = bindPopupButton(content, kSlotBuy, kTagBuy, handler);

  engine::Node* stages = childBySlot(content, kSlotStages);
  // Stage texts are named from Node0, so the index is the stage itself, and refresh shows the one
  // that equals the current stage.
  for (std::size_t n = 0; n < stageTexts.size(); ++n)
    stageTexts[n] = stages ? stages->getChildByName("Node" + std::to_string(n)) : nullptr;
  topStageText = childBySlot(content, kSlotTopStage);
  setFittedText(dynamic_cast<engine::ui::Text*>(topStageText), CsvText::getString(kCsv, kRowTopStage));

  progressPanel = childBySlot(content, kSlotProgressPanel);
  progressBar = dynamic_cast<engine::ui::Widget*>(childBySlot(progressPanel, kSlotBar));
  progressLabel = dynamic_cast<engine::ui::Text*>(childBySlot(progressPanel, kSlotProgressLabel));
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(progressPanel, kSlotProgressText)),
                CsvText::getString(kCsv, kRowProgress));

  engine::Node* lampHolder = childBySlot(content, kSlotLamps);
  const std::string lampPrefix = getNameById(kSlotLampPrefix);
  // Lamp names count from 1, while their timelines follow on from the first slot: lamps[0] has the
  // name ending in 1 and timeline slot 3351, lamps[1] the one ending in 2 and slot 3352.
  for (std::size_t k = 0; k < lamps.size(); ++k) {
    engine::Node* lamp = lampHolder ? lampHolder->getChildByName(lampPrefix + std::to_string(k + 1)) : nullptr;
    lamps[k] = lamp;
    if (!lamp) continue;
    lampTimelines[k] = runSlotLayoutTimeline(kSlotFirstLampTimeline + static_cast<int>(k), lamp);
    lampParticles[k] = dynamic_cast<engine::ParticleSystem*>(childBySlot(lamp, kSlotParticles));
    // The lamp's sparks wait for its rise.
    if (lampParticles[k]) lampParticles[k]->stopSystem();
  }

  bonusGroup = childBySlot(content, kSlotBonusGroup);
  engine::Node* bonusBox = childBySlot(bonusGroup, kSlotBonusBox);
  bonusLabel = dynamic_cast<engine::ui::Text*>(childBySlot(bonusBox, kSlotBonusLabel));
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(bonusBox, kSlotBonusText)),
                CsvText::getString(kCsv, kRowBonus));

  countDown = NodeCountDown::create();
  countDown->bindNode(childBySlot(content, kSlotCountDown), this, kCountDownFile);
  // Filled in at once, as the first tick comes only a second later.
  countDown->showSeconds(getSecondsLeft());
  schedule(&LayerMagicalSale::tick, kTickSeconds);

  finishParticles =
      dynamic_cast<engine::ParticleSystem*>(childBySlot(childBySlot(content, kSlotFinishHolder), kSlotParticles));
  if (finishParticles) finishParticles->stopSystem();

  // The order matters: refresh draws the old stage, then playStageAnimation saves the new one and
  // leads the screen there. Swapped, the popup would open on the result before the animation had
  // shown it.
  refresh();
  playStageAnimation();
  return true;
}

// Sets bar and text from the same clamped number, so they cannot disagree. The total in the text
// is a fixed 3 and does not follow kFullProgress.
void LayerMagicalSale::showProgress(int shown) {
  const int p = std::clamp(shown, 0, kFullProgress);
  setBarPercent(progressBar, percentOf(p));
  setFittedText(progressLabel, std::to_string(p) + "/3");
}

void LayerMagicalSale::refresh() {
  // Two views of one entry: s is the raw value for the comparisons, c the clamped one for picking
  // lamps, texts and the bonus, where a value out of range would miss the arrays.
  const int s = loadedConfigs()[kStageEntry];
  const int c = getStage();
  if (topStageText) topStageText->setVisible(s > 3);
  if (progressPanel) progressPanel->setVisible(s < kTopStage);
  showProgress(getProgress());
  // Lamp k is lit once stage k + 1 is reached: at stage 2 lamps 0 and 1 stand on the lit frame and
  // the others on frame 0.
  for (std::size_t k = 0; k < lamps.size(); ++k)
    if (lampTimelines[k]) lampTimelines[k]->gotoFrameAndPause(static_cast<int>(k) + 1 <= c ? kLampLitFrame : 0);
  for (std::size_t n = 0; n < stageTexts.size(); ++n)
    if (stageTexts[n]) stageTexts[n]->setVisible(static_cast<int>(n) == c);
  if (buyButton) buyButton->setEnabled(c == kTopStage && getSecondsLeft() >= 1);
  if (bonusGroup) bonusGroup->setVisible(s > 0);
  setFittedText(bonusLabel, std::to_string(stageBonus[static_cast<std::size_t>(c)]) + "%");
}

// Does nothing without pending stars or once the raw stage is above 3. Otherwise it reads what it
// needs, saves the outcome, and builds a sequence that works from the values read before.
void LayerMagicalSale::playStageAnimation() {
  std::vector<int>& list = loadedConfigs();
  const int pending = list[kPendingProgressEntry];
  if (pending < 1 || list[kStageEntry] > 3) return;
  // Progress and stage are copied before the list is changed. Since list is the live store,
  // reading them after the writes below would give the new stage and an empty bar.
  const int w = getProgress();
  const int c = getStage();
  const int shown = w <= 2 ? std::min(w + pending, kFullProgress) : kFullProgress;
  // The whole run's outcome is stored as it starts: a popup closed half-way
  // neither loses the stars nor raises the stage twice; the sequence only shows it.
  // A bar that is already full takes no stars: they stay pending for the next run.
  const int kept = w <= 2 ? 0 : pending;
  list[kStageEntry] = c + 1;
  list[kProgressEntry] = 0;
  list[kPendingProgressEntry] = kept;
  saveConfigs();
  ENGINE_LOG_INFO("magical sale: stage %d to %d, %d pending stars shown, %d kept", c, c + 1, pending - kept, kept);

  std::vector<engine::FiniteTimeAction*> steps;
  steps.push_back(engine::DelayTime::create(0.5f));
  if (w < kFullProgress) {
    // The bar fills from w to the shown points in half a second.
    for (int i = 1; i <= kFillSteps; ++i) {
      // Each step works out its own share of the way instead of adding to the last one. From an
      // empty to a full bar the five steps are 20, 40, 60, 80 and 100 percent, a tenth of a second
      // apart.
      const float percent = percentOf(w) + (percentOf(shown) - percentOf(w)) * static_cast<float>(i) / kFillSteps;
      steps.push_back(engine::DelayTime::create(kFillSeconds / kFillSteps));
      steps.push_back(call([this, percent] { setBarPercent(progressBar, percent); }));
    }
  }
  // The old stage is also the index of the lamp to light: going from stage 1 to 2 raises lamps[1],
  // the one refresh will then count as lit.
  const std::size_t lamp = static_cast<std::size_t>(c);
  steps.push_back(call([this, shown, lamp] {
    // The fill steps moved only the bar; the number beside it changes here.
    showProgress(shown);
    playSound("bd_cod_church", false);
    if (lamp < lamps.size()) {
      if (lampTimelines[lamp]) lampTimelines[lamp]->play(kLampRiseFirst, kLampRiseLast, false);
      // Restarts the sparks that init had stopped.
      if (lampParticles[lamp]) lampParticles[lamp]->resetSystem();
    }
  }));
  steps.push_back(engine::DelayTime::create(3.3333333f));
  steps.push_back(call([this] {
    engine::Node* effect = createSlotLayout(kSlotStageUp);
    if (!effect) return;
    addChild(effect);
    effect->setPosition(200, isTallScreen() ? 720 : 640);
    effect->setScale(kStageUpScale);
    if (engine::Timeline* t = runSlotLayoutTimeline(kSlotStageUp, effect)) t->play(0, kStageUpLastFrame, false);
    // The effect removes itself, so it does not stay on top of the popup for the rest of the
    // sequence.
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(kStageUpLife), engine::RemoveSelf::create()));
  }));
  steps.push_back(engine::DelayTime::create(0.43333334f));
  steps.push_back(call([this] {
    // Needed for the first stage: at stage 0 refresh had hidden the group, and its next call comes
    // only at the end.
    if (bonusGroup) bonusGroup->setVisible(true);
    if (timeline) timeline->play(kBonusFirstFrame, kBonusLastFrame, false);
  }));
  steps.push_back(engine::DelayTime::create(0.16666667f));
  steps.push_back(call([this] {
    // The new stage is already saved, so getStage gives the bonus just reached; until this step
    // the label shows the old one.
    setFittedText(bonusLabel, std::to_string(stageBonus[static_cast<std::size_t>(getStage())]) + "%");
    playSound("bd_tex_everywhere", false);
  }));
  steps.push_back(engine::DelayTime::create(0.5f));
  steps.push_back(call([this] {
    if (finishParticles) finishParticles->resetSystem();
    // Brings the screen level with the saved state: the bar drops to the stored progress, the
    // stage text moves on, and at the top stage the buy button is enabled if time is left.
    refresh();
  }));
  // About 5.4 seconds in all, or 4.9 when the bar was already full and the fill is left out.
  runAction(engine::Sequence::create(steps));
}

// Only ever switches the buy button off. Switching it on is left to refresh, which checks the time
// itself, so an animation ending after the sale does not bring the button back.
void LayerMagicalSale::tick(float) {
  const int left = getSecondsLeft();
  if (countDown) countDown->showSeconds(left);
  // A popup left open past the end sells nothing more.
  if (left < 1 && buyButton) buyButton->setEnabled(false);
}

void LayerMagicalSale::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagBuy:
      playSound("bd_she_profile", false);
      // Buying is handed over to the Java side; nothing is stored here and the popup stays open.
      sendMessageToJava(kBuyMessage);
      break;
    case kTagClose:
      // Set first, so further touches on either button are ignored while the closing frames play.
      closing_ = true;
      closeSalePopup(this, timeline.get(), kCloseFirstFrame, kCloseLastFrame);
      break;
    default: break;
  }
}
