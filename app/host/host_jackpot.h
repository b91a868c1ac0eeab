// The host's seams into the jackpot drop board, for sessions that play it
// replayably: open the board, put its ball at a point of the screen, report a
// contact between two tagged bodies, and put the jackpot icon on the running
// scene as the home map holds it; and print what the level-win popup's
// jackpot row shows.
#pragma once

#include <string>
#include <vector>

#include "app/host/host_script.h"

namespace quillow::host {

// The form of the command, for usage texts.
inline constexpr const char* kJackpotForm =
    "jackpot open | jackpot ball X Y | jackpot contact TAG TAG | jackpot icon X Y | jackpot row";

// Reads the words of a jackpot line into c; an error text or "".
std::string parseJackpot(const std::vector<std::string>& words, ScriptCommand& c);
// Runs it: the journal lines it gives, and an error text when it cannot run.
std::vector<std::string> runJackpot(const ScriptCommand& c, std::string& error);

}  // namespace quillow::host
