// A node that stands for a 3D model drawn with one texture. Nothing is drawn
// headless: it keeps the model and texture paths, and the node's scale, 3D
// rotation and global z-order say how it would be shown. The model file must
// exist; the texture is only named.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/renderer.h"

namespace engine {

class Sprite3D : public Node {
 public:
  // Null (logged) when the model file is missing.
  static Sprite3D* create(const std::string& modelFile, const std::string& textureFile);
  bool initWithFiles(const std::string& modelFile, const std::string& textureFile);

  const std::string& getModelPath() const { return modelPath_; }
  const std::string& getTexturePath() const { return texturePath_; }

  const char* getTypeName() const override { return "Sprite3D"; }
  // " model=... texture=... scale=s rotation3d=(x,y,z)": the rotation is what shows which face is in front.
  void describe(std::string& out) const override;

  // Records one command with the model's name while the renderer records.
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  std::string modelPath_;
  std::string texturePath_;
};

}  // namespace engine
