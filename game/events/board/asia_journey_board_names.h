// The names the Asia Journey's board and popups share: the board layout's
// nodes that have no name-table slot, the button tags, the names under which
// the popups are added and the journey's text table.
#pragma once

#include <array>

namespace asia_journey {

inline constexpr const char* kJourneyCsv = "painter_asia_journey.csv";
// The timeline of the board's parts (token, dice, ticket and build panels, die), run on each of them.
inline constexpr const char* kPartsTimelineFile = "asia_journey/board_parts.csb";

inline constexpr const char* kScrollView = "ScrollView_map";
inline constexpr const char* kTop = "Node_top";
inline constexpr const char* kDicePanel = "Node_dice_panel";
inline constexpr const char* kTicketPanel = "Node_ticket_panel";
inline constexpr const char* kBuildPanel = "Node_build_panel";
inline constexpr const char* kDie = "Node_dice_panel/Node_die";
inline constexpr const char* kDieFace = "Node_dice_panel/Node_die/Sprite_die_face";
inline constexpr const char* kDiceText = "Node_dice_panel/Text_dice_count";
inline constexpr const char* kTicketBar = "Node_ticket_panel/LoadingBar_tickets";
inline constexpr const char* kTicketText = "Node_ticket_panel/Text_tickets";
inline constexpr const char* kExtraCoinsNode = "Node_top/Node_extra_coins";
inline constexpr const char* kExtraCoinsText0 = "Node_top/Node_extra_coins/Text_extra_coins";
inline constexpr const char* kExtraCoinsText1 = "Node_build_panel/Text_extra_coins";
inline constexpr const char* kTip = "Node_tip";
inline constexpr const char* kBuildingPictures = "Node_build_panel/Node_buildings";
inline constexpr const char* kBuildingPicturePrefix = "Sprite_building_";
inline constexpr const char* kExtraCoinsHolder = "Holder_extra_coins_offer";
inline constexpr const char* kSuperDiceHolder = "Holder_super_dice_offer";
inline constexpr const char* kTaskHolder = "Holder_task_icon";
// On the final tile.
inline constexpr const char* kBonusBar = "LoadingBar_bonus";
inline constexpr const char* kBonusText = "Text_bonus";
inline constexpr const char* kBonusFull = "Sprite_bonus_full";
inline constexpr const char* kBonusHint = "Node_bonus_hint";
inline constexpr const char* kBonusTarget = "Node_bonus_target";

// The board's buttons by tag: 0 close (two of them), 1 roll, 2 level start, 3 building panel, 4 help, 5 guide target.
inline constexpr int kTagClose = 0;
inline constexpr int kTagRoll = 1;
inline constexpr int kTagPlay = 2;
inline constexpr int kTagBuild = 3;
inline constexpr int kTagHelp = 4;
inline constexpr int kTagGuide = 5;
struct BoardButton {
  const char* path;
  int tag;
};
inline constexpr std::array<BoardButton, 7> kBoardButtons{{{"Node_top/Button_close", kTagClose},
                                                           {"Node_ticket_panel/Button_back", kTagClose},
                                                           {"Node_dice_panel/Button_roll", kTagRoll},
                                                           {"Node_ticket_panel/Button_play", kTagPlay},
                                                           {"Node_build_panel/Button_build", kTagBuild},
                                                           {"Node_top/Button_help", kTagHelp},
                                                           {"Button_guide", kTagGuide}}};

// Names under which the board's neighbours are added.
inline constexpr int kSlotBoard = 1207;
inline constexpr int kSlotMainPanel = 1106;
inline constexpr int kSlotResult = 1107;
inline constexpr int kSlotPlainShop = 2979;
inline constexpr const char* kSuperShopName = "LayerAsiaJourneyShopSuperDice";
inline constexpr const char* kChestName = "LayerAsiaJourneyChestOpen";

}  // namespace asia_journey
