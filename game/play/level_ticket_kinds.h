// The events whose bubbles carry level tickets, registered with the board's
// ticket registry before a level is played. An event with new level tickets
// adds its kind here; the board itself does not change.
#pragma once

// Registers the merge, magic-pair, wish-wheel and treasure-express tickets, in
// this order (the order of their placement draws). Registering again changes nothing.
void registerLevelTicketKinds();
