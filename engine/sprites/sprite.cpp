/*
 * Keeps a node's picture in one of two slots, frame_ or texture_; setting one clears the other, so
 * readers test the frame first and fall back to the texture. Frame names are resolved by the frame
 * cache and file paths by the texture cache, and both ways end in the pointer overloads, which
 * also set the texture rectangle and the content size. The node's own init runs before a picture
 * is set. Drawing only adds a command to a recording renderer.
 */
#include "engine/sprites/sprite.h"

#include "engine/core/renderer.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/sprites/texture_cache.h"
#include "engine/system/log.h"

namespace engine {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) {
  return createAutoreleasedWith<Sprite>(&Sprite::initWithFile, imageFile);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return createAutoreleasedWith<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createAutoreleasedWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return createAutoreleasedWith<Sprite>(&Sprite::initWithTexture, texture);
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

bool Sprite::initWithFile(const std::string& imageFile) {
  if (!init()) return false;
  return setTexture(imageFile);
}

// The lookup comes before init, so an unknown name fails with the node still uninitialised. A miss
// may read the frame index from disk.
bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    ENGINE_LOG_WARN("sprite: no sprite frame '%s'", frameName.c_str());
    return false;
  }
  return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (texture == nullptr || !init()) return false;
  setTexture(texture);
  return true;
}

void Sprite::describe(std::string& out) const {
  Node::describe(out);
  if (frame_) {
    out += " frame=" + getSpriteFrameName();
  } else if (texture_) {
    out += " image=" + texture_->getPath();
  }
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    ENGINE_LOG_WARN("sprite: no sprite frame '%s'; the sprite keeps its picture", frameName.c_str());
    return;
  }
  setSpriteFrame(frame);
}

// Null changes nothing. The rectangle is the trimmed cell, while the node takes the untrimmed
// size: a 30 × 40 cell cut from a 50 × 60 picture gives a 50 × 60 sprite.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) return;
  frame_ = frame;
  texture_ = nullptr;
  textureRect_ = frame->getRect();
  setContentSize(frame->getOriginalSize());
}

std::string Sprite::getSpriteFrameName() const { return frame_ ? frame_->getName() : std::string(); }

bool Sprite::setTexture(const std::string& imageFile) {
  Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
  if (texture == nullptr) return false;
  setTexture(texture);
  return true;
}

// Dropping the frame matters: while frame_ is set it wins in describe, getTextureName and draw,
// and the new image would not show.
void Sprite::setTexture(Texture2D* texture) {
  if (texture == nullptr) return;
  texture_ = texture;
  frame_ = nullptr;
  textureRect_ = Rect(Vec2::ZERO, texture->getContentSize());
  setContentSize(texture->getContentSize());
}

std::string Sprite::getTextureName() const {
  if (frame_) return frame_->getTextureName();
  if (texture_) return texture_->getPath();
  return std::string();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  // The empty check also protects the command below, which reads texture_ whenever there is no
  // frame.
  if (!renderer.isRecording() || (!frame_ && !texture_)) return;
  RenderCommand command = makeNodeCommand(*this, RenderCommand::Kind::Quad, nodeToWorld, transformChanged,
                                          frame_ ? getSpriteFrameName() : texture_->getPath());
  command.state = "blend=" + std::to_string(blend_.src) + "," + std::to_string(blend_.dst);
  renderer.addCommand(command);
}

}  // namespace engine
