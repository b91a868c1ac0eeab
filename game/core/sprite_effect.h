// Shader effects for sprites: an effect wraps one fragment shader as a shader
// state and rebuilds its program when the GL context is recreated, so sprites
// that use the state need no change. Effects are shared by reference counting
// (the sprites that use one retain it).
#pragma once

#include <string>

#include "engine/core/event_listener.h"
#include "engine/core/ref.h"
#include "engine/effects/gl_program_state.h"

namespace engine {
class Sprite;
}

class SpriteEffect : public engine::Ref {
 public:
  // Listens for "event_renderer_recreated" from the start.
  SpriteEffect();
  ~SpriteEffect() override;

  // An effect without a shader yet, autoreleased; initGLProgram builds one.
  static SpriteEffect* create();

  // Reads the fragment shader file and links it with the standard vertex
  // shader for pre-transformed, textured, coloured quads; keeps the text for
  // rebuilds. True when the effect has a shader state.
  bool initGLProgram(const std::string& fragmentFile);
  // None before a successful build.
  engine::GLProgramState* getGLProgramState() const { return state_.get(); }
  // Called when the effect is attached to a sprite; nothing here.
  virtual void setTarget(engine::Sprite* sprite);

 private:
  // Builds the linked program again from the kept fragment text (same state object).
  void rebuild();

  engine::RefPtr<engine::GLProgramState> state_;
  std::string fragmentSource_;
  engine::RefPtr<engine::EventListenerCustom> listener_;
};

// The grey-scale effect that shows disabled or locked copies of pictures.
class SpriteEffectGreyScale final : public SpriteEffect {
 public:
  static constexpr const char* kShaderFile = "unusual/bd_unu_xslt.fsh";

  // Null (logged) when the shader could not be built.
  static SpriteEffectGreyScale* create();
  // False (logged) when the shader file is missing or does not link.
  bool init();
};
