/*
 * Draws a sprite as one triangles command of its own, with one quad command per effect pass queued
 * before or after it. addEffect keeps the pass list sorted, and draw walks it twice: passes with a
 * negative order first, then the sprite itself, then the remaining passes. Each effect is given
 * this sprite as its target when it is attached. All commands are refilled from the sprite's
 * current texture, blend function and z order whenever draw records.
 */
#include "game/core/sprite_with_effect.h"

#include <algorithm>

#include "engine/system/log.h"

namespace {

// Room for the usual passes, reserved up front.
constexpr std::size_t kReservedPasses = 2;
// A sprite is one quad, drawn as two triangles.
constexpr std::size_t kQuadsPerSprite = 1;
constexpr std::size_t kTrianglesPerSprite = 2;

}  // namespace

SpriteWithEffect::SpriteWithEffect() { passes_.reserve(kReservedPasses); }

SpriteWithEffect* SpriteWithEffect::create() { return engine::createAutoreleased<SpriteWithEffect>(); }

SpriteWithEffect* SpriteWithEffect::create(const std::string& imageFile) {
  return engine::createAutoreleasedWith<SpriteWithEffect>(&SpriteWithEffect::initWithFile, imageFile);
}

SpriteWithEffect* SpriteWithEffect::makeGrayNode(engine::Sprite* source) {
  SpriteWithEffect* grey = create();
  // A null source still gives an empty sprite without effect; null comes back only when create
  // fails.
  if (!grey || !source) return grey;
  grey->setPosition(source->getPosition());
  grey->setScale(source->getScaleX(), source->getScaleY());
  if (source->getSpriteFrame()) grey->setSpriteFrame(source->getSpriteFrame());
  if (SpriteEffectGreyScale* effect = SpriteEffectGreyScale::create())
    grey->setEffect(effect);
  else
    ENGINE_LOG_WARN("grey copy drawn without its grey shader");
  return grey;
}

void SpriteWithEffect::setEffect(SpriteEffect* effect) {
  // Setting the current effect again changes nothing; its target and state stay.
  if (effect == effect_.get()) return;
  if (effect) effect->setTarget(this);
  effect_ = effect;
  setProgramState(effect ? effect->getGLProgramState() : nullptr);
}

void SpriteWithEffect::addEffect(SpriteEffect* effect, int order) {
  if (!effect) return;
  effect->setTarget(this);
  passes_.push_back(Pass{order, effect, engine::QuadCommand()});
  // The stable sort keeps passes of equal order in the sequence they were added.
  std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
}

void SpriteWithEffect::drawPasses(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld,
                                  bool transformChanged, bool beneath) {
  for (Pass& pass : passes_) {
    // Order -1 is drawn only when beneath is true, order 0 only when it is false.
    if ((pass.order < 0) != beneath) continue;
    engine::GLProgramState* state = pass.effect->getGLProgramState();
    // A pass whose effect has no shader state is left out; the others are still drawn.
    if (!state) continue;
    pass.command.init(getGlobalZOrder(), getTextureName(), state, getBlendFunc(), kQuadsPerSprite, nodeToWorld,
                      transformChanged, this);
    pass.command.addTo(renderer);
  }
}

void SpriteWithEffect::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld,
                            bool transformChanged) {
  // The check is redone only when the transform moved; the first draw always checks.
  if (transformChanged || !visibilityKnown_) {
    visible_ = renderer.checkVisibility(nodeToWorld, getContentSize());
    visibilityKnown_ = true;
  }
  if (!visible_ || !renderer.isRecording()) return;
  drawPasses(renderer, nodeToWorld, transformChanged, true);
  ownCommand_.init(getGlobalZOrder(), getTextureName(), dynamic_cast<engine::GLProgramState*>(getProgramState()),
                   getBlendFunc(), kTrianglesPerSprite, nodeToWorld, transformChanged, this);
  ownCommand_.addTo(renderer);
  drawPasses(renderer, nodeToWorld, transformChanged, false);
}
