// The four colour-charge jars on the level screen. Popped bubbles of a jar's
// colour fly into it and fill it; a full jar glows, and a tap puts the jar's
// special ball into the cannon as a given ball (never paid). Which jars a level
// uses comes from the level's booster fills. Owned by the play layer that adds it.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_types.h"

class BoardInterface;

class NodeColorChargeJar final : public engine::Node {
 public:
  static constexpr int kJarCount = 4;
  static constexpr float kFull = 100.0f;

  static NodeColorChargeJar* create();
  // The board whose cannon a full jar arms; the board that shows the jars hands itself.
  BoardInterface* board = nullptr;
  const char* getTypeName() const override { return "NodeColorChargeJar"; }
  // The jars' layout, each jar's nodes and button, every fill 0, the jars the
  // level uses shown and placed, then refresh. Without the layout the jars take nothing.
  bool init() override;

  // The jar of a colour: red 0, blue 1, green 2, yellow 3; -1 for the others.
  static int jarIndex(BubbleColors colour);
  // Each bar shows its fill; each glow shows exactly while its jar is full.
  void refresh();
  // A popped bubble's share flies into the jar of its colour: 30 as a sprite on a
  // curve, other amounts as a particle. False for a colour without a jar, a jar
  // the level does not use and a full jar.
  bool fillBall(BubbleColors colour, const engine::Vec2& from, int amount);
  // The jar fills at once, with fifty particles; the same refusals.
  bool fillBallFull(BubbleColors colour, const engine::Vec2& from);
  // The red jar's share of a dropped bubble.
  void fillFireJar(const engine::Vec2& from);
  // The green jar's share of a drop; a missed shot empties it again unless it is full.
  void addGreenJarFill();
  void resetGreenJar();
  // Every jar with something in it is emptied with its release effect.
  void emptyAllJars();
  // A touch on a jar's button: a full jar, while no ball is armed and the goals
  // are not met, gives its ball on release.
  void onJarTouched(int jar, engine::ui::TouchEventType type);

  struct Jar {
    float fill = 0;
    bool enabled = false;
    engine::RefPtr<engine::Node> widget;
    engine::RefPtr<engine::ui::Widget> button;
    engine::RefPtr<engine::ui::LoadingBar> bar;
    engine::RefPtr<engine::Node> glow;
    engine::RefPtr<engine::Timeline> glowTimeline;
  };
  std::array<Jar, kJarCount> jars;
  engine::RefPtr<engine::Node> layout;

 private:
  // The jar may take more: used by the level and not full.
  bool canFill(int jar) const;
  // The bar runs to the value after the wait; done runs at its end.
  void runBar(int jar, float wait, float duration, float to, std::function<void()> done);
  // The sound and the look of a jar that has just become full.
  void announceFull(int jar);
  engine::Vec2 jarPosition(int jar) const;
  void addFlyingParticle(int jar, const engine::Vec2& from, const engine::Vec2& to, float duration, float delay);
};
