/*
 * Models a shader program as two kept sources, a linked flag and two counters. Storing sources
 * does not link them: link must follow, both at first and after a reset. The counters survive a
 * reset, so they cover the program's whole life.
 */
#include "engine/effects/gl_program.h"

namespace engine {

// Fragment shaders that pair with this vertex shader read the picture from
// "uniform sampler2D u_texture" at v_texCoord, tinted by v_fragmentColor.
const char* const GLProgram::kPositionTextureColorNoMvpVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_Position = a_position;\n"
    "  v_fragmentColor = a_color;\n"
    "  v_texCoord = a_texCoord;\n"
    "}\n";

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  return createAutoreleasedWith<GLProgram>(&GLProgram::initWithByteArrays, vertexSource, fragmentSource);
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  // Refused before anything is stored, so a failed call leaves the former sources and link as they
  // were.
  if (vertexSource.empty() || fragmentSource.empty()) return false;
  vertex_ = vertexSource;
  fragment_ = fragmentSource;
  linked_ = false;
  return true;
}

bool GLProgram::link() {
  linked_ = !vertex_.empty() && !fragment_.empty();
  // Only successful links count; linking again with the same sources counts again.
  if (linked_) ++links_;
  return linked_;
}

void GLProgram::reset() {
  vertex_.clear();
  fragment_.clear();
  linked_ = false;
}

void GLProgram::updateUniforms() { ++uniformUpdates_; }

}  // namespace engine
