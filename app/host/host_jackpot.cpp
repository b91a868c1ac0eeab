/*
 * Reads the words of a jackpot script line and carries the command out on the running scene.
 * parseJackpot keeps the sub-command in c.file and its arguments in c.x and c.y or in c.ids;
 * runJackpot branches on the same word and reads the same fields, so a command has to pass the
 * first before it reaches the second. Open, row and icon work without a drop board, while ball and
 * contact look one up first. Parse errors are the return value, run errors go into error.
 */
#include "app/host/host_jackpot.h"

#include <sstream>

#include "app/host/host_numbers.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/minigames/layer_jackpot_tickets.h"
#include "game/minigames/node_jackpot_icon.h"
#include "game/minigames/scene_jackpot_drop.h"

namespace quillow::host {

namespace {

constexpr int kSlotIconHolder = 3461;
constexpr int kIconZOrder = 100;

SceneJackpotDrop* runningBoard() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  // Looks at direct children only; a board nested deeper is not found.
  for (engine::Node* child : scene->getChildren()) {
    if (auto* board = dynamic_cast<SceneJackpotDrop*>(child)) return board;
  }
  return nullptr;
}

// Depth-first, the node itself before its children, so the first row in tree order wins. Null in
// gives null out, which covers a missing running scene.
LayerJackpotTickets* findRow(engine::Node* node) {
  if (node == nullptr) return nullptr;
  if (auto* row = dynamic_cast<LayerJackpotTickets*>(node)) return row;
  for (engine::Node* child : node->getChildren()) {
    if (LayerJackpotTickets* row = findRow(child)) return row;
  }
  return nullptr;
}

std::string point(float x, float y) {
  std::ostringstream out;
  out << "(" << x << "," << y << ")";
  return out.str();
}

}  // namespace

std::string parseJackpot(const std::vector<std::string>& w, ScriptCommand& c) {
  const std::string usage = std::string("expected '") + kJackpotForm + "'";
  if (w.size() < 2) return usage;
  c.file = w[1];
  if (c.file == "open" || c.file == "row") return w.size() == 2 ? std::string() : usage;
  if (w.size() != 4) return usage;
  if (c.file == "ball" || c.file == "icon") {
    const std::optional<double> x = parseNumber(w[2]);
    const std::optional<double> y = parseNumber(w[3]);
    if (!x || !y) return "jackpot " + c.file + " needs a point X Y in design coordinates";
    c.x = static_cast<float>(*x);
    c.y = static_cast<float>(*y);
    return {};
  }
  if (c.file == "contact") {
    const std::optional<int> a = parseInt(w[2]);
    const std::optional<int> b = parseInt(w[3]);
    if (!a || !b) return "jackpot contact needs two body tags";
    c.ids = {*a, *b};
    return {};
  }
  return usage;
}

std::vector<std::string> runJackpot(const ScriptCommand& c, std::string& error) {
  engine::Director* director = engine::Director::getInstance();
  if (c.file == "open") {
    engine::Scene* scene = SceneJackpotDrop::createScene();
    if (scene == nullptr) {
      error = "jackpot open: the board could not be made";
      return {};
    }
    director->replaceScene(scene);
    return {"jackpot board opened"};
  }
  if (c.file == "row") {
    LayerJackpotTickets* row = findRow(director->getRunningScene());
    if (row == nullptr) return {"jackpot row: none"};
    // A null label prints as "?"; the free drop count is printed only while its badge is visible.
    const std::string count = row->countLabel ? row->countLabel->getString() : "?";
    const bool badge = row->freeDropBadge && row->freeDropBadge->isVisible();
    const std::string drops = row->freeDropCountLabel ? row->freeDropCountLabel->getString() : "?";
    return {"jackpot row " + count + (badge ? ", free drops " + drops : ", no free drop")};
  }
  if (c.file == "icon") {
    engine::Scene* scene = director->getRunningScene();
    engine::Node* holder = createSlotLayout(kSlotIconHolder);
    // Both are checked before anything is attached, so a failure leaves the scene as it was.
    if (scene == nullptr || holder == nullptr) {
      error = "jackpot icon needs a running scene and the icon's layout";
      return {};
    }
    holder->setPosition(c.x, c.y);
    scene->addChild(holder, kIconZOrder);
    NodeJackpotIcon* icon = NodeJackpotIcon::create();
    // The holder is already on the scene when the icon binds to it, and the journal line reads its
    // visibility after the binding.
    icon->bindNode(holder, scene);
    return {"jackpot icon at " + point(c.x, c.y) + ": " + std::to_string(SceneJackpotDrop::getFreeDrops()) +
            " free drops, " + (holder->isVisible() ? "shown" : "hidden")};
  }
  SceneJackpotDrop* board = runningBoard();
  if (board == nullptr || !board->field) {
    error = "jackpot " + c.file + " needs the drop board running";
    return {};
  }
  if (c.file == "ball") {
    // The ball is placed in the field's own space, but the slot lookup takes the unconverted
    // screen point. A negative slot means none.
    board->placeBall(board->field->convertToNodeSpace({c.x, c.y}));
    const int slot = SceneJackpotDrop::landingSlotAt({c.x, c.y});
    return {"jackpot ball at " + point(c.x, c.y) + (slot < 0 ? ", in no slot" : ", in slot " + std::to_string(slot))};
  }
  // Contact is the one form left here; parseJackpot gave it exactly two ids.
  board->injectContact(c.ids.at(0), c.ids.at(1));
  return {"jackpot contact " + std::to_string(c.ids.at(0)) + " " + std::to_string(c.ids.at(1))};
}

}  // namespace quillow::host
