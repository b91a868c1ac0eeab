// A shader program: a vertex and a fragment shader source linked together.
// Headless nothing is compiled: a program links when both sources are
// non-empty, and it counts its links and uniform updates so that a rebuild
// after a lost GL context can be checked. Shared by reference counting (the
// shader states that use it retain it).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class GLProgram final : public Ref {
 public:
  // The standard vertex shader for pre-transformed, textured, coloured quads.
  static const char* const kPositionTextureColorNoMvpVertex;

  GLProgram() = default;
  // Null when either source is empty.
  static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  // Keeps the sources; false when either is empty.
  bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  // Links the kept sources; false (unlinked) when there are none.
  bool link();
  bool isLinked() const { return linked_; }
  // Forgets the sources and the link, as a lost GL context does; initWithByteArrays builds it again.
  void reset();
  void updateUniforms();

  const std::string& getVertexSource() const { return vertex_; }
  const std::string& getFragmentSource() const { return fragment_; }
  int getLinkCount() const { return links_; }
  int getUniformUpdateCount() const { return uniformUpdates_; }

 private:
  std::string vertex_;
  std::string fragment_;
  bool linked_ = false;
  int links_ = 0;
  int uniformUpdates_ = 0;
};

}  // namespace engine
