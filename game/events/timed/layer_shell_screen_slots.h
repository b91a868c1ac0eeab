// Name-table slots of the shell tower screen and its dialogs, shared by the
// screen's two sources.
#pragma once

#include <array>

namespace shell_screen {

// The inline keyword gives each constant one definition across every source that includes this
// header. The numbers are keys into the name table and follow no order here, so none can be worked
// out from its neighbour, and a change to one has to go with a change to the table.
inline constexpr int kSlotRoot = 3148;
inline constexpr int kSlotBackdrop = 286;
inline constexpr int kSlotMain = 444;
inline constexpr int kSlotStartPanel = 3154;
inline constexpr int kSlotGamePanel = 3158;
// The two tournament popups also use 290 for their close button, through constants of their own,
// so a change to that table entry reaches them too.
inline constexpr int kSlotClose = 290;
inline constexpr int kSlotAction = 385;
inline constexpr int kSlotTower = 3188;
inline constexpr int kSlotDecoration = 3152;
inline constexpr int kSlotDecorationLayout = 3153;
// Not a run of numbers: the third entry breaks the sequence, so these can't be replaced by a first
// slot plus an index.
inline constexpr std::array<int, 3> kStartTextSlots{3155, 3156, 2180};
inline constexpr int kSlotShellRow = 3159;
inline constexpr int kSlotGhostPanel = 3171;
inline constexpr int kSlotTopPanel = 3177;
inline constexpr int kSlotBarHolder = 3180;
inline constexpr int kSlotShellPrefix = 3160;
inline constexpr int kSlotShellHidden = 1931;
inline constexpr int kSlotShellHolder = 254;
inline constexpr int kSlotShellLayout = 3164;
inline constexpr int kSlotShellSign = 842;
inline constexpr int kSlotShellBody = 3166;
inline constexpr int kSlotShellContent = 3167;
inline constexpr int kSlotShellTint = 3169;
// The same number as the second entry of kStartTextSlots. A change to that table entry changes
// what both constants find.
inline constexpr int kSlotGhostText = 3156;
inline constexpr int kSlotTreat = 3173;
inline constexpr int kSlotTreatLabel = 3174;
inline constexpr int kSlotTreatPrice = 3221;
inline constexpr int kSlotTreatCoin = 3220;
inline constexpr int kSlotGiveUp = 1750;
inline constexpr int kSlotGiveUpLabel = 1754;
inline constexpr int kSlotTopLightHolder = 96;
inline constexpr int kSlotTopLight = 1096;
inline constexpr int kSlotStartLabel = 411;
inline constexpr int kSlotEnabledLabel = 1330;
inline constexpr int kSlotDisabledLabel = 3185;
inline constexpr int kSlotPriceGroup = 24;
inline constexpr int kSlotTicketGroup = 3187;
inline constexpr int kSlotClimber = 3189;
inline constexpr int kSlotFloorHighlight = 35;
inline constexpr int kSlotPrizeIcon = 3222;
inline constexpr int kSlotPrizeAmount = 3208;
inline constexpr int kSlotFloorUp = 3216;
inline constexpr int kSlotBurst = 3218;
// The dialogs.
inline constexpr int kSlotStopDialog = 3191;
inline constexpr int kSlotGiveUpDialog = 3199;
inline constexpr int kSlotRewardDialog = 3209;
inline constexpr int kSlotDialogTitle = 487;
inline constexpr int kSlotDialogBody = 2174;
inline constexpr int kSlotDialogYes = 3197;
inline constexpr int kSlotDialogNo = 3198;
inline constexpr int kSlotDialogCollect = 3214;
// The tag of a prize icon's shown kind, and the first tag of a dialog's prize list.
inline constexpr int kPrizeTag = 100;

}  // namespace shell_screen
