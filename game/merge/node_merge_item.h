// One cell of the merge board: the picture of the item in it, the drag that
// hands the drop to the board, and the timed bubble of a bonus item not yet
// bought. The class also holds the merge game's item tables (families, caps,
// pictures, prices) and the bubble timers saved as "merge_bubbles".
// The board makes the 63 cells at its init and owns them as its children.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
class Event;
}  // namespace engine

class LayerMergeBoard;

// Item family 0..15: 0 no item, 1..14 ordinary families, 15 the magic stone.
using MergeItemType = int;

inline constexpr MergeItemType kMergeNoItem = 0;
inline constexpr MergeItemType kMergeMagicStone = 15;
inline constexpr int kMergeFamilyCount = 16;
// Levels 0..16 index the price tables.
inline constexpr int kMergeLevelCount = 17;
// The picture of no item, and of any pair the tables do not know.
inline constexpr const char* kMergeNullImage = "assembly/museum/null.png";

// The merge results that release a bonus bubble, as (family, level).
extern const std::array<std::pair<float, float>, 27> mergeBubbleDatas;

// One bubble timer: the cell and its end on the game clock.
struct MergeBubbleRecord {
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::int32_t endTime = 0;
};

class NodeMergeItem final : public engine::Node {
 public:
  static NodeMergeItem* create(MergeItemType family, int level, const engine::Vec2& cell, LayerMergeBoard* board);
  ~NodeMergeItem() override;

  const char* getTypeName() const override { return "NodeMergeItem"; }

  // The engine init: touch listener, no bubble, the one-second tick.
  bool init() override;
  // Keeps the pair, the cell and the board; makes the picture.
  bool init(MergeItemType family, int level, const engine::Vec2& cell, LayerMergeBoard* board);

  // Tables of the catalogue, indexed by family or by level.
  static const std::array<const char*, kMergeFamilyCount> names;
  static const std::array<int, kMergeFamilyCount> maxLevels;
  static const std::array<int, kMergeLevelCount> buyPrices;
  static const std::array<int, kMergeLevelCount> sellPrices;

  // "assembly/museum/<family>_<word><level>.png"; the null picture for no item
  // and for a family or a level the tables do not have.
  static std::string getMergeItemImage(MergeItemType family, int level);
  static bool canSpawnMergeBubble(MergeItemType family, int level);
  // The highest level a magic stone of that level copies: 8, 10 or 12; 0 for other levels.
  static int getStoneReach(int stoneLevel);
  // Family 1..15 with a level 1..its cap.
  static bool isValidItem(MergeItemType family, int level);
  // The price at a level; 0 outside the table.
  static int getBuyPrice(int level);
  static int getSellPrice(int level);

  // Bubble timers, at most one per cell, and their stored text.
  static std::vector<MergeBubbleRecord> bubblesEndTime;
  // The seconds left of a cell's bubble: 0 without a record, past its end or more than 60 s ahead.
  static int getMergeBubbleSecondsLeft(int column, int row);
  static void addMergeBubbleRecord(int column, int row, int seconds);
  static void saveMergeBubbles();
  static void loadMergeBubbles();
  // Drops the records that ended or lie more than 60 s ahead, then saves.
  static void purgeMergeBubbleRecords();
  // The stored form: records three fields at a time; a short text gives none.
  static std::vector<MergeBubbleRecord> parseMergeBubbles(const std::string& text);
  // The live records only (now < end), joined by "*".
  static std::string formatMergeBubbles(const std::vector<MergeBubbleRecord>& records, std::int32_t now);

  static constexpr int kBubbleSeconds = 60;

  void set(MergeItemType family, int level);
  void refresh();
  void onSecondTick(float dt);
  // Empties the cell (the level field stays) and puts the node back at its centre.
  void clearMergeItem();
  void setMergeBubble(bool on, bool record, int seconds);
  // The bonus item was bought: the bubble fades and its record goes.
  void removeMergeBubble();
  // The merge target's next level; at the cap a family with a higher cap, else refused.
  bool levelUpMergeItem();
  void playReturnAnimation();
  void playTipPulse();
  void showMergeGlow();
  void hideMergeGlow();

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  MergeItemType getFamily() const { return family_; }
  int getLevel() const { return level_; }
  int getColumn() const { return static_cast<int>(cell_.x); }
  int getRow() const { return static_cast<int>(cell_.y); }
  const engine::Vec2& getCell() const { return cell_; }
  bool hasBubble() const { return bubble_; }
  bool isEmpty() const { return family_ == kMergeNoItem; }
  bool isGlowShown() const;
  engine::Sprite* getPicture() const { return picture_; }

  // The square around the node's centre that takes its touches.
  static constexpr float kTouchSide = 80;

 private:
  engine::Vec2 cellCentre() const;

  MergeItemType family_ = kMergeNoItem;
  int level_ = 0;
  engine::Vec2 cell_;
  LayerMergeBoard* board_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  bool bubble_ = false;
  engine::Node* bubbleNode_ = nullptr;
  engine::Node* lightNode_ = nullptr;
  engine::Node* buildCheck_ = nullptr;
  engine::Node* glow_ = nullptr;
  engine::Vec2 touchStart_;
  int ticks_ = 0;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
