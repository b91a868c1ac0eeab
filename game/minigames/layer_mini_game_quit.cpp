/*
 * Asks whether to leave a race level. A button without the quit tag just closes the popup; quit
 * plays the close frames and, a third of a second later, leaves the running scene, sets
 * LayerMonkeyRun::isRestart and returns to the home scene.
 */
#include "game/minigames/layer_mini_game_quit.h"

#include <cstdint>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/scene_home.h"
#include "game/minigames/layer_monkey_run.h"

namespace {

constexpr int kSlotLayout = 1864;
constexpr int kTagQuit = 1;
constexpr int kOpenLast = 20;
constexpr int kCloseFirst = 80;
constexpr int kCloseLast = 100;
constexpr std::uint8_t kDimAlpha = 200;
// Equals 20 frames at 60 frames a second, the length of the close range 80 to 100 at that rate.
constexpr float kLeaveDelay = 0.33333334f;

}  // namespace

bool LayerMiniGameQuit::init() {
  if (!engine::Layer::init()) return false;
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(290, 0);
  bindButton(1477, 0);
  bindButton(1478, kTagQuit);
  setText(1476, 512, 2);
  setText(1477, 514);
  setText(1478, 513);
  if (engine::Node* title = findMagicPairNode(root.get(), 300))
    if (auto* text = title->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, 511);
  return true;
}

void LayerMiniGameQuit::onButton(int tag) {
  if (tag != kTagQuit) {
    close(kCloseFirst, kCloseLast);
    return;
  }
  // Quitting does not go through close, so this branch sets closing and plays the close frames
  // itself.
  closing = true;
  playSound("bd_bla_object", false);
  if (timeline) timeline->play(kCloseFirst, kCloseLast, false);
  // The callback captures nothing and uses only statics and singletons, so it does not depend on
  // this popup, whose scene it takes down.
  runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveDelay), engine::CallFunc::create([] {
                                       // The scene below is popped only when there is one: the
                                       // last scene is replaced by the home scene, never popped.
                                       engine::Director* director = engine::Director::getInstance();
                                       if (director->getSceneStackSize() > 1) director->popScene();
                                       // Set before returnToHome, so the flag is already in place
                                       // when the home scene is entered.
                                       LayerMonkeyRun::isRestart = 1;
                                       ENGINE_LOG_INFO("monkey run: race level left, back home");
                                       SceneHome::returnToHome(EnterFromMiniGame);
                                     }),
                                     engine::RemoveSelf::create()));
}
