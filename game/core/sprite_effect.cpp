/*
 * Builds a GL program from a fragment file, keeps the text, and builds the same program object
 * again when the renderer reports a new context. initGLProgram fills the state and the text that
 * rebuild needs; without a state, rebuild does nothing. The constructor registers the listener and
 * the destructor removes it, so it is registered for the effect's whole life.
 */
#include "game/core/sprite_effect.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/effects/gl_program.h"
#include "engine/core/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace {

// The rebuild runs after the engine's own listeners of the event.
constexpr int kRebuildPriority = -1;

}  // namespace

SpriteEffect::SpriteEffect() {
  // The lambda holds a bare this, and a fixed-priority listener is tied to no node, so the
  // destructor has to remove it before the effect is gone.
  listener_ =
      engine::EventListenerCustom::create(engine::kEventRendererRecreated, [this](engine::EventCustom*) { rebuild(); });
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(),
                                                                                           kRebuildPriority);
}

SpriteEffect::~SpriteEffect() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

SpriteEffect* SpriteEffect::create() {
  // The init step has nothing to do and reports success, since a plain effect is valid without a
  // shader.
  return engine::detail::createAndInit<SpriteEffect>([](SpriteEffect&) { return true; });
}

bool SpriteEffect::initGLProgram(const std::string& fragmentFile) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(fragmentFile);
  fragmentSource_ = path.empty() ? std::string() : files->getStringFromFile(path);
  engine::GLProgram* program =
      engine::GLProgram::createWithByteArrays(engine::GLProgram::kPositionTextureColorNoMvpVertex, fragmentSource_);
  if (program && program->link()) state_ = engine::GLProgramState::getOrCreateWithGLProgram(program);
  return state_ != nullptr;
}

void SpriteEffect::setTarget(engine::Sprite*) {}

void SpriteEffect::rebuild() {
  if (!state_) return;
  engine::GLProgram* program = state_->getGLProgram();
  // The state refers to this program object, so it is emptied and refilled in place; a new object
  // would leave the state on the old one.
  program->reset();
  program->initWithByteArrays(engine::GLProgram::kPositionTextureColorNoMvpVertex, fragmentSource_);
  program->link();
  // Uniform locations belong to one link, so they are looked up again after it.
  program->updateUniforms();
}

SpriteEffectGreyScale* SpriteEffectGreyScale::create() { return engine::createAutoreleased<SpriteEffectGreyScale>(); }

bool SpriteEffectGreyScale::init() {
  // The base class reads and links the file; this init picks the shader and reports a failure.
  if (initGLProgram(kShaderFile)) return true;
  ENGINE_LOG_WARN("grey-scale effect: the shader %s could not be built", kShaderFile);
  return false;
}
