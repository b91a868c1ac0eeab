/*
 * Builds the entry table on first use and shares it afterwards.
 */
#include "platform/game_entry_points.h"

namespace platform {

GameEntryPoints& gameEntryPoints() {
  static GameEntryPoints entries;
  return entries;
}

}  // namespace platform
