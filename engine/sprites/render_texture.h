// An off-screen render target: nodes drawn into it are kept as a still picture
// of that moment, and a sprite made from it shows that picture. Headless, the
// picture is the list of what was drawn: each node with its world transform and
// frame, and the draw commands of its subtree, taken at the draw. Later changes
// of the nodes do not reach the picture. Owned like any node; the sprite it
// makes keeps the picture alive by itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/renderer.h"
#include "engine/sprites/sprite.h"

namespace engine {

// One node as it was drawn. `node` only names the node and is never used to
// reach it: the node may be gone by the time the picture is looked at.
struct CapturedNode {
  const Node* node = nullptr;
  std::string name;
  AffineTransform worldTransform;
  // The sprite frame (or image file) it showed; "" for a node without a picture.
  std::string frame;
  // What its visit drew, children included, in draw order.
  std::vector<RenderCommand> commands;
};

struct CapturedPicture {
  Size size;
  std::vector<CapturedNode> nodes;
};

// The sprite of a render target: it shows the picture taken so far.
class CapturedSprite final : public Sprite {
 public:
  static CapturedSprite* create(std::shared_ptr<const CapturedPicture> picture, Texture2D* texture);
  const char* getTypeName() const override { return "CapturedSprite"; }
  // Adds how many nodes the picture holds and whether it is flipped.
  void describe(std::string& out) const override;
  const CapturedPicture& getPicture() const { return *picture_; }

 private:
  std::shared_ptr<const CapturedPicture> picture_;
};

class RenderTexture final : public Node {
 public:
  // Width and height are whole pixels: the given size truncated. Null for a side below 1.
  static RenderTexture* create(const Size& size);
  bool initWithSize(int width, int height);
  const char* getTypeName() const override { return "RenderTexture"; }

  // Draws the node at its place in the world, as its scene would, whatever its parents.
  void drawNode(Node* node);
  // Empties the picture.
  void clear();
  const CapturedPicture& getPicture() const { return *picture_; }
  Texture2D* getTexture() const { return texture_.get(); }

  // A sprite of the picture as it is now; later draws into the target do not change it.
  CapturedSprite* createSprite() const;

 private:
  std::shared_ptr<CapturedPicture> picture_;
  RefPtr<Texture2D> texture_;
};

}  // namespace engine
