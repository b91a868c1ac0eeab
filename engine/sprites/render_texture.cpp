/*
 * Records what nodes would draw instead of rasterizing them, and hands the record out as sprites.
 * Each drawNode call visits a node with a renderer of its own and appends the resulting commands
 * to the picture; createSprite then pairs a copy of that picture with the target's texture.
 */
#include "engine/sprites/render_texture.h"

#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/system/log.h"

namespace engine {

namespace {
constexpr const char* kTexturePath = "render_target";
}  // namespace

CapturedSprite* CapturedSprite::create(std::shared_ptr<const CapturedPicture> picture, Texture2D* texture) {
  auto* sprite = new CapturedSprite();
  sprite->picture_ = std::move(picture);
  // Until autorelease is called nothing else owns the sprite, so a failed init has to delete it
  // here.
  if (!sprite->initWithTexture(texture)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

void CapturedSprite::describe(std::string& out) const {
  Sprite::describe(out);
  out += " still=" + std::to_string(picture_->nodes.size());
  if (isFlippedY()) out += " flippedY=1";
}

RenderTexture* RenderTexture::create(const Size& size) {
  // The cast drops fractions before the check: a width of 100.9 becomes 100, and 0.5 becomes 0 and
  // is refused.
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  if (width < 1 || height < 1) {
    ENGINE_LOG_WARN("render target: no target of %d x %d", width, height);
    return nullptr;
  }
  auto* target = new RenderTexture();
  if (!target->initWithSize(width, height)) {
    delete target;
    return nullptr;
  }
  target->autorelease();
  return target;
}

bool RenderTexture::initWithSize(int width, int height) {
  if (!Node::init()) return false;
  const Size size(static_cast<float>(width), static_cast<float>(height));
  picture_ = std::make_shared<CapturedPicture>();
  picture_->size = size;
  texture_ = Texture2D::create(kTexturePath, size);
  setContentSize(size);
  return texture_ != nullptr;
}

void RenderTexture::drawNode(Node* node) {
  if (node == nullptr) return;
  const Node* parent = node->getParent();
  // The visit starts from the parent's world transform so that the node is recorded where it
  // stands in its scene; a node without a parent starts from a default transform.
  const AffineTransform parentToWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform{};
  Renderer renderer;
  renderer.setRecording(true);
  renderer.setVisibleRect(Rect(0, 0, picture_->size.width, picture_->size.height));
  node->visit(renderer, parentToWorld, true);
  CapturedNode captured;
  captured.node = node;
  captured.name = node->getName();
  captured.worldTransform = node->getNodeToWorldTransform();
  if (const auto* sprite = dynamic_cast<const Sprite*>(node))
    captured.frame = sprite->getSpriteFrame() ? sprite->getSpriteFrameName() : sprite->getTextureName();
  captured.commands = renderer.getCommands();
  picture_->nodes.push_back(std::move(captured));
}

void RenderTexture::clear() { picture_->nodes.clear(); }

CapturedSprite* RenderTexture::createSprite() const {
  // The copy freezes the picture: later drawNode or clear calls on this target do not change
  // sprites already made.
  return CapturedSprite::create(std::make_shared<CapturedPicture>(*picture_), texture_.get());
}

}  // namespace engine
