/*
 * Keeps one state per program in a cache keyed by the program's address. The cache retains the
 * state and the state retains its program, so a cached address cannot pass to another program
 * until removeAllStates empties the cache.
 */
#include "engine/effects/gl_program_state.h"

namespace engine {

namespace {

std::map<const GLProgram*, RefPtr<GLProgramState>>& states() {
  static std::map<const GLProgram*, RefPtr<GLProgramState>> cache;
  return cache;
}

// Starts at 1, leaving 0 for a state that was not initialised. Emptying the cache does not restart
// it, so a program's next state gets a new id.
std::uint64_t nextStateId = 1;

}  // namespace

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  if (program == nullptr) return nullptr;
  auto it = states().find(program);
  if (it != states().end()) return it->second.get();
  GLProgramState* state = createAutoreleased<GLProgramState>(program);
  if (state) states().emplace(program, state);
  return state;
}

bool GLProgramState::init(GLProgram* program) {
  if (program == nullptr) return false;
  program_ = program;
  id_ = nextStateId++;
  return true;
}

std::vector<float> GLProgramState::getUniform(const std::string& name) const {
  const auto it = uniforms_.find(name);
  return it == uniforms_.end() ? std::vector<float>() : it->second;
}

std::string GLProgramState::getUniformTexture(const std::string& name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? std::string() : it->second;
}

void GLProgramState::removeAllStates() { states().clear(); }

std::size_t GLProgramState::getStateCount() { return states().size(); }

}  // namespace engine
