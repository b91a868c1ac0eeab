/*
 * Represents a model by its path: creation checks that the model file exists, and drawing records
 * one Custom command that carries that path. The texture path is stored unchecked and plays no
 * part in the command.
 */
#include "engine/sprites/sprite_3d.h"

#include <cstdio>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

Sprite3D* Sprite3D::create(const std::string& modelFile, const std::string& textureFile) {
  return createAutoreleasedWith<Sprite3D>(&Sprite3D::initWithFiles, modelFile, textureFile);
}

bool Sprite3D::initWithFiles(const std::string& modelFile, const std::string& textureFile) {
  // Tested before anything is stored, so a missing model leaves both paths untouched.
  if (!FileUtils::getInstance()->isFileExist(modelFile)) {
    ENGINE_LOG_WARN("sprite3d: no model '%s'", modelFile.c_str());
    return false;
  }
  if (!Node::init()) return false;
  modelPath_ = modelFile;
  texturePath_ = textureFile;
  return true;
}

void Sprite3D::describe(std::string& out) const {
  Node::describe(out);
  const Vec3 r = getRotation3D();
  // Four %g values of at most 13 characters each fit easily; the paths have no length limit and
  // are therefore appended as strings.
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, " scale=%g rotation3d=(%g,%g,%g)", static_cast<double>(getScale()),
                static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.z));
  out += " model=" + modelPath_ + " texture=" + texturePath_ + buffer;
}

void Sprite3D::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  if (!renderer.isRecording()) return;
  renderer.addCommand(makeNodeCommand(*this, RenderCommand::Kind::Custom, nodeToWorld, transformChanged, modelPath_));
}

}  // namespace engine
