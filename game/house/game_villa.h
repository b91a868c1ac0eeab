// The house meta-game. For now it holds the star balance that won levels pay
// into and the villa's open state on the home scene, which stays closed; the
// villa comes with the house's own work.
#pragma once

namespace engine {
class Node;
class Touch;
struct Vec2;
}  // namespace engine

class GameVilla final {
 public:
  GameVilla() = delete;

  // The star balance ("top_star_num").
  static int getStarCount();
  static void setStarCount(int stars);

  // Reads which villa is open and sets isShow; until the villas come none is.
  static void initOpenState();
  // The home scene forwards its map touches to the villa view.
  static void onTouchBegan(const engine::Vec2& location);
  static void onTouchMoved(const engine::Vec2& location, engine::Touch* touch);
  static void onTouchEnded(const engine::Vec2& location);

  // The villa is open and shown instead of the area-building layer.
  static inline bool isShow = false;
  // The villa view on the home scene, or null; the home scene clears it when it goes.
  static inline engine::Node* instance = nullptr;
  // The current villa, 0..4.
  static inline int m_petIndex = 0;
  // The villa's first guide is due; never until the villa is built.
  static bool needsFirstGuide() { return false; }
};
