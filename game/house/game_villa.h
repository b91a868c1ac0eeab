// The house meta-game's villa state: the one star balance that won levels pay
// into and the villa and the area building spend, the five villas' pieces,
// unlocks and completion, and the rule that opens the villa on the home map.
// Everything is static and kept in the key-value store; the villa view on the
// home scene belongs to that scene.
#pragma once

#include <array>

namespace engine {
class Node;
class Touch;
struct Vec2;
}  // namespace engine

class GameVilla final {
 public:
  GameVilla() = delete;

  static constexpr int kVillaCount = 5;
  static constexpr std::array<int, kVillaCount> kPieceCounts{24, 29, 27, 26, 26};
  // Finished items of the second building area the villa needs before it opens.
  static constexpr int kAreaItemsToOpen = 15;

  // The star balance ("top_star_num"); a stored balance below 0 reads as 0.
  static int getStarCount();
  static void setStarCount(int stars);

  // Picks the current villa and decides whether the villa is open on the home map.
  static void initOpenState();
  // The villa guide's first step is due.
  static bool needsFirstGuide();

  // Stars per piece of a villa: 3 in villa 0, 6 in the others.
  static int getPiecePrice(int villa);
  // Pieces bought in a villa ("furnitureIndex_%d"), 0..its piece count.
  static int getPiecesBought(int villa);
  static int getMaxPetIndex();
  // The stored mirror of the current villa ("petIndex") the villa screen reads back.
  static int getStoredPetIndex();
  static bool isUnlocked(int villa);
  static bool isComplete(int villa);

  enum class BuyResult { AllBought, NotEnoughStars, Bought, BoughtAndCompleted };
  // Buys the next piece of the current villa: its count is stored at once and
  // the price taken. The last piece completes the villa in the same call, so
  // that a home scene replaced during the purchase animation loses nothing.
  static BuyResult buyPiece();
  // Completes the current villa when it is the highest and full, unlocking
  // the next one. True when it completed.
  static bool completeCurrentVilla();
  // At the end of the purchase animation of a completing piece: for villas 0
  // to 3 the villa bar's gift flag is set and "show_villa_view" posted.
  static void announceUnlock(int completedVilla);

  // The home scene forwards its map touches (world points) to the villa
  // screen; nothing happens while the villa is closed.
  static void onTouchBegan(const engine::Vec2& location);
  static void onTouchMoved(const engine::Vec2& location, engine::Touch* touch);
  static void onTouchEnded(const engine::Vec2& location);

  // The villa is open and shown instead of the area-building layer.
  static inline bool isShow = false;
  // The villa view on the home scene, or null; the home scene clears it when it goes.
  static inline engine::Node* instance = nullptr;
  // The current villa, 0..4.
  static inline int m_petIndex = 0;
};
