// The villa screen behind the home map: the current villa's picture that the
// player drags, the pieces bought so far, the buy beacon at the next piece
// with its price panel, and the villa's pet that can be dragged, dances when
// touched and talks. Buying a piece flies stars from the villa entry to the
// beacon and reveals the piece. The home scene owns it under its node name and
// forwards its touches (see GameVilla::onTouchBegan); GameVilla::instance
// points at it while it lives.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/house/villa_places.h"

namespace engine {
class SkeletonAnimation;
class Touch;
}  // namespace engine

class SceneHome;

class GameVillaScreen final : public engine::Layer {
 public:
  static constexpr int kTagPet = 100;
  static constexpr int kTagBackground = 200;
  static constexpr int kStarSprites = 15;

  static GameVillaScreen* create();
  // The live screen (GameVilla::instance), or null.
  static GameVillaScreen* live();
  ~GameVillaScreen() override;
  const char* getTypeName() const override { return "GameVilla"; }
  bool init() override;
  void onExit() override;

  // The home scene's touches in world points; nothing while the villa is closed.
  void onTouchBegan(const engine::Vec2& point);
  void onTouchMoved(const engine::Vec2& point, const engine::Vec2& delta);
  void onTouchEnded(const engine::Vec2& point);
  void onFurnitureTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The star flight to the beacon and the reveal of the piece just counted;
  // completed: that piece completed the villa (its gift follows the animation).
  void payAndRevealPiece(bool completed);
  void placeBuyBeacon();
  // Mode 1 puts the picture in place at once, mode 2 moves it there in 0.5 s.
  void placePictureAndPet(int mode);
  // "show_villa_view": the villa list over the home scene.
  static void openVillaView();

  // The price panel, which the villa guide opens and closes too.
  void openPricePanel();
  void closePricePanel();
  bool isPanelOpen() const { return panelOpen_; }
  void setPanelText(int textId);
  int piecesBought() const { return bought_; }
  int pieceCount() const { return count_; }
  int villa() const { return villa_; }

  // Parts the tests and the guide look at.
  engine::Node* picture() const { return picture_.get(); }
  engine::Node* petHolder() const { return petHolder_.get(); }
  engine::Node* beacon() const { return beacon_.get(); }
  engine::Node* pointingHand() const { return hand_.get(); }
  engine::ui::Widget* buyButton() const { return buyButton_.get(); }
  engine::ui::Widget* priceButton() const { return priceButton_.get(); }
  engine::Node* piece(int n) const;
  engine::SkeletonAnimation* pet() const;
  bool isPetBusy() const { return petBusy_; }
  float idleWait() const { return idleWait_; }
  float idleTimer() const { return idleTimer_; }

 private:
  void bindButton(engine::Node* node, int tag);
  void bindPieces();
  void bindExtraParts();
  void makePet();
  void onFrameTick(float dt);
  void startIdle();
  void playPetIdle();
  void playPetReaction();
  void showPetSpeech();
  void bouncePiece(engine::Node* piece);
  void tintPiece(int tag, bool grey);
  void purchase();
  void showNotEnoughStars();
  void revealPiece(int piece);
  void popInPiece(engine::Node* piece, float delay, bool small);
  void fadeInNode(engine::Node* node);
  void flyStar(int index, const engine::Vec2& to, const engine::Vec2& first, const engine::Vec2& second);
  void onStarArrived(const engine::Vec2& at);
  engine::Node* extraPart(int slot, int insidePiece) const;
  void clampPicture();
  void clampPet();
  void storePetPosition();
  SceneHome* home() const;
  // The home takes touches: the villa's buttons act only then.
  bool homeTakesTouches() const;
  void setHomeTouches(bool enabled);

  VillaPlaces places_;
  int villa_ = 0;
  int highest_ = 0;
  int count_ = 0;
  int bought_ = 0;
  int price_ = 0;
  bool panelOpen_ = false;
  bool draggingPet_ = false;
  bool petBusy_ = false;
  bool bubbleBusy_ = false;
  bool firstArrival_ = false;
  bool petFirstPlacement_ = true;
  float idleTimer_ = 0;
  float idleWait_ = 0;

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Node> picture_;
  engine::RefPtr<engine::Node> beacon_;
  engine::RefPtr<engine::Timeline> beaconTimeline_;
  engine::RefPtr<engine::ui::Widget> buyButton_;
  engine::RefPtr<engine::Node> hand_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::Timeline> panelTimeline_;
  engine::RefPtr<engine::ui::Widget> priceButton_;
  engine::RefPtr<engine::ui::Text> panelText_;
  engine::RefPtr<engine::Node> petHolder_;
  engine::RefPtr<engine::Node> pet_;
  engine::RefPtr<engine::Node> bubble_;
  engine::RefPtr<engine::Timeline> bubbleTimeline_;
  engine::RefPtr<engine::ui::Text> bubbleText_;
  engine::RefPtr<engine::Timeline> noticeTimeline_;
  std::vector<engine::RefPtr<engine::Node>> pieces_;
  std::vector<engine::RefPtr<engine::Node>> hints_;
  std::vector<engine::RefPtr<engine::ui::Widget>> buttons_;
  std::array<engine::RefPtr<engine::Node>, kStarSprites> stars_{};
  bool starsMade_ = false;
};
