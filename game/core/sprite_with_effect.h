// A sprite drawn with an effect's shader as its own, plus extra effect passes
// drawn beneath it (order below 0) or on top (order 0 or more). It retains its
// current effect and every pass effect; its parent owns it like any sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/effects/render_commands.h"
#include "engine/sprites/sprite.h"
#include "game/core/sprite_effect.h"

class SpriteWithEffect final : public engine::Sprite {
 public:
  SpriteWithEffect();

  // An empty sprite; null when its init fails.
  static SpriteWithEffect* create();
  // A sprite of an image file; null when the file cannot be used.
  static SpriteWithEffect* create(const std::string& imageFile);
  // A grey copy of a sprite: its position, scale and frame with a new
  // grey-scale effect, added to no parent. Without a usable grey shader the
  // copy is drawn plain (logged).
  static SpriteWithEffect* makeGrayNode(engine::Sprite* source);

  const char* getTypeName() const override { return "SpriteWithEffect"; }

  // Draws the sprite itself with the effect's shader state (none when the effect has none).
  void setEffect(SpriteEffect* effect);
  // Adds a pass; passes are kept in ascending order.
  void addEffect(SpriteEffect* effect, int order);
  SpriteEffect* getEffect() const { return effect_.get(); }

  void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  struct Pass {
    int order = 0;
    engine::RefPtr<SpriteEffect> effect;
    engine::QuadCommand command;
  };
  void drawPasses(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld, bool transformChanged,
                  bool beneath);

  std::vector<Pass> passes_;
  engine::RefPtr<SpriteEffect> effect_;
  engine::TrianglesCommand ownCommand_;
  bool visibilityKnown_ = false;
  bool visible_ = false;
};
