// A node that shows one picture: a sprite frame from the frame cache, a whole
// image file, or nothing (an empty sprite of size 0 × 0). Its content size is
// the picture's size. Owned by its parent like any node; it retains its frame
// and texture.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/renderer.h"
#include "engine/sprites/blend_func.h"
#include "engine/sprites/sprite_frame.h"
#include "engine/sprites/texture.h"

namespace engine {

class Sprite : public Node {
 public:
  Sprite();
  ~Sprite() override;

  static Sprite* create();
  // Null (logged) when the file is missing or not a PNG or JPEG.
  static Sprite* create(const std::string& imageFile);
  // Null when the frame cache has no such frame.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture2D* texture);

  bool init() override;
  bool initWithFile(const std::string& imageFile);
  bool initWithSpriteFrameName(const std::string& frameName);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithTexture(Texture2D* texture);

  const char* getTypeName() const override { return "Sprite"; }
  void describe(std::string& out) const override;

  // Shows the frame of that name; an unknown name leaves the sprite as it was (logged).
  void setSpriteFrame(const std::string& frameName);
  void setSpriteFrame(SpriteFrame* frame);
  // The frame shown, or null for an image file or an empty sprite.
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  // The name of the frame shown ("" when it has none).
  std::string getSpriteFrameName() const;
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

  // Shows a whole image file; false (unchanged, logged) when it cannot be used.
  bool setTexture(const std::string& imageFile);
  void setTexture(Texture2D* texture);
  // The texture file drawn from: the frame's sheet or the image file ("" when empty).
  std::string getTextureName() const;
  const Rect& getTextureRect() const { return textureRect_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedY() const { return flippedY_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  // The shader state the sprite is drawn with: an object of the effects module,
  // retained; null for the standard one.
  void setProgramState(Ref* state) { programState_ = state; }
  Ref* getProgramState() const { return programState_.get(); }

  // Records one quad with the picture's name while the renderer records.
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  RefPtr<SpriteFrame> frame_;
  RefPtr<Texture2D> texture_;
  Rect textureRect_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  RefPtr<Ref> programState_;
};

}  // namespace engine
