// The state a sprite is drawn with: a shader program and its uniform values.
// One state per program: asking again for a program's state gives the same
// object, which keeps its identity when the program is relinked. The state
// cache retains every state it made; a state retains its program.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/effects/gl_program.h"

namespace engine {

class GLProgramState final : public Ref {
 public:
  GLProgramState() = default;
  // The state of a program, made on first use; null for a null program.
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  bool init(GLProgram* program);

  GLProgram* getGLProgram() const { return program_.get(); }
  // A serial number of the state, for render records.
  std::uint64_t getId() const { return id_; }

  void setUniformFloat(const std::string& name, float value) { uniforms_[name] = {value}; }
  void setUniformVec2(const std::string& name, float x, float y) { uniforms_[name] = {x, y}; }
  void setUniformVec4(const std::string& name, float x, float y, float z, float w) { uniforms_[name] = {x, y, z, w}; }
  void setUniformTexture(const std::string& name, const std::string& texture) { textures_[name] = texture; }
  // Empty when the uniform was never set.
  std::vector<float> getUniform(const std::string& name) const;
  std::string getUniformTexture(const std::string& name) const;

  // Empties the cache of states (tests start from here).
  static void removeAllStates();
  static std::size_t getStateCount();

 private:
  RefPtr<GLProgram> program_;
  std::uint64_t id_ = 0;
  std::map<std::string, std::vector<float>> uniforms_;
  std::map<std::string, std::string> textures_;
};

}  // namespace engine
