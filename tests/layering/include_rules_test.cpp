// The include table's reading and the check of a file's includes against it.
#include "tests/layering/include_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using quillow::layering::BrokenRule;
using quillow::layering::checkIncludes;
using quillow::layering::IncludeRule;
using quillow::layering::readIncludeRules;

// The prefixes nest on purpose: "game/" holds "game/board/", which holds "game/board/board_rules",
// so a lookup that took the first match would fail the cases below. Backticked words stand before
// and after the markers to show that only the rows between them count.
constexpr const char* kDocument = R"(# Layers
Text before the table, with `game/` in it, is no rule.
<!-- include rules -->
| Files | May include | Why |
|---|---|---|
| `engine/` | `engine/` | the bottom |
| `game/` | `engine/` `game/` | |
| `game/board/` | `engine/` `game/core/` `game/board/` | |
| `game/board/board_rules`, `game/board/drop_rules` | `engine/` `game/board/board_` | pure rules |
<!-- end include rules -->
| `app/` | `app/` | after the table: no rule |
)";

// Parses the table anew on each call. A failed read is reported but does not stop here, so callers
// get whatever was read.
std::vector<IncludeRule> rules() {
  std::istringstream document(kDocument);
  std::vector<IncludeRule> out;
  std::string error;
  EXPECT_TRUE(readIncludeRules(document, out, error)) << error;
  return out;
}

TEST(IncludeRules, TheTableBetweenTheMarkersIsRead) {
  const std::vector<IncludeRule> read = rules();
  // Six rows lie between the markers, but the header and the dashes hold no backticks, which
  // leaves four. The assert stops the test before read[3] could run past the end.
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[3].files, (std::vector<std::string>{"game/board/board_rules", "game/board/drop_rules"}));
  EXPECT_EQ(read[1].allowed, (std::vector<std::string>{"engine/", "game/"}));
}

TEST(IncludeRules, AMissingOrEmptyTableIsAnError) {
  // In turn: no begin marker, a good row whose table is never closed, and a closed table with only
  // a header.
  for (const char* document : {"no markers at all\n", "<!-- include rules -->\n| `a/` | `a/` |\n",
                               "<!-- include rules -->\n| Files | May include |\n<!-- end include rules -->\n"}) {
    SCOPED_TRACE(document);
    std::istringstream in(document);
    std::vector<IncludeRule> read;
    std::string error;
    EXPECT_FALSE(readIncludeRules(in, read, error));
    EXPECT_FALSE(error.empty());
  }
}

// The longest matching prefix decides; quoted includes only; each broken one by its line.
TEST(IncludeRules, EachIncludeIsCheckedAgainstTheFilesOwnRule) {
  const std::vector<IncludeRule> table = rules();
  // The board_state.h case passes through "game/board/board_", a prefix that ends inside a file
  // name, while layer_gameplay.h in the same directory does not match it. The commented include is
  // ignored because its first character is not '#', and the app/ file breaks because no row covers
  // it.
  const struct {
    const char* file;
    const char* line;
    bool broken;
  } cases[] = {
      {"engine/core/node.cpp", "#include \"engine/core/node.h\"", false},
      {"engine/core/node.cpp", "#include \"game/core/sound.h\"", true},
      {"engine/core/node.cpp", "#include <vector>", false},
      {"game/play/scene_game.cpp", "#include \"game/board/layer_gameplay.h\"", false},
      {"game/play/scene_game.cpp", "#include \"platform/application.h\"", true},
      {"game/board/layer_gameplay.cpp", "  #  include \"game/board/board_rules.h\"", false},
      {"game/board/layer_gameplay.cpp", "#include \"game/play/layer_level_hud.h\"", true},
      {"game/board/board_rules.cpp", "#include \"game/board/board_state.h\"", false},
      {"game/board/board_rules.cpp", "#include \"game/board/layer_gameplay.h\"", true},
      {"game/board/drop_rules.h", "#include \"game/core/sound.h\"", true},
      {"game/board/board_rules.cpp", "// #include \"game/play/layer_level_hud.h\"", false},
      {"app/host/host.cpp", "#include \"app/host/host.h\"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.line);
    std::istringstream source(std::string("// a file\n") + c.line + "\n");
    const std::vector<BrokenRule> broken = checkIncludes(table, c.file, source);
    ASSERT_EQ(broken.size(), c.broken ? 1u : 0u);
    if (c.broken) {
      EXPECT_EQ(broken[0].file, c.file);
      EXPECT_EQ(broken[0].line, 2);
      EXPECT_FALSE(broken[0].rule.empty());
    }
  }
}

}  // namespace
