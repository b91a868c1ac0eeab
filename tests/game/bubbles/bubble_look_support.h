// What the look tests share: a running scene with a board node and a top layer
// for the bubbles, the direct children of a node as the tree dump shows them,
// the sounds played, and name-table slots pointed elsewhere for one test.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "game/core/name_table.h"
#include "tests/game/bubbles/bubble_test_kinds.h"

namespace quillow::test {

inline int countOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The dump line of the one direct child with that name; empty when there is none.
inline std::string childLine(const engine::Node* node, const std::string& name) {
  for (const std::string& line : childLines(node))
    if (line.find("name=\"" + name + "\"") != std::string::npos) return line;
  return {};
}

// Layouts added without a name of their own keep their root's name: the exit effects.
inline std::vector<engine::Node*> unnamedLayouts(const engine::Node* parent) {
  std::vector<engine::Node*> found;
  if (parent == nullptr) return found;
  for (engine::Node* child : parent->getChildren())
    if (child->getName() == "root") found.push_back(child);
  return found;
}

inline int timesPlayed(const std::string& sound) {
  int n = 0;
  for (const engine::Audio::Record& record : engine::Audio::getInstance()->played())
    if (record.file == "sax/" + sound + ".ogg") ++n;
  return n;
}

// The bubble fixture with a running scene that holds the board node and the
// board's top layer, as the play layer sets them up.
class LookFixture : public BubbleFixture {
 protected:
  void SetUp() override {
    BubbleFixture::SetUp();
    engine::Scene* scene = runScene();
    board = engine::Node::create();
    scene->addChild(board);
    top = engine::Node::create();
    scene->addChild(top, 10);
    Bubble::nodeTopRoot = top;
    engine::Audio::getInstance()->clearRecord();
  }
  void TearDown() override {
    for (auto& [slot, text] : savedSlots_) std::memcpy(nameTable[slot], text.data(), kNameTableSlotSize);
    savedSlots_.clear();
    BubbleFixture::TearDown();
  }

  template <typename T>
  T* onBoard(T* bubble) {
    board->addChild(bubble);
    return bubble;
  }

  // Points a name-table slot at another text until the test ends.
  void setSlot(int slot, const std::string& text) {
    getNameById(slot);  // the table is deciphered before it is written
    if (savedSlots_.count(slot) == 0)
      savedSlots_[slot] = std::string(reinterpret_cast<const char*>(nameTable[slot]), kNameTableSlotSize);
    std::memset(nameTable[slot], 0, kNameTableSlotSize);
    std::memcpy(nameTable[slot], text.data(), std::min<std::size_t>(text.size(), kNameTableSlotSize - 1));
  }

  engine::Node* board = nullptr;
  engine::Node* top = nullptr;

 private:
  std::map<int, std::string> savedSlots_;
};

}  // namespace quillow::test
