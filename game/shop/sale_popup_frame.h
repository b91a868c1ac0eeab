// What the timed sales' popups share: the title shown as a picture in the
// first language and as a csv text elsewhere, and the close that replays the
// closing frames and hands the home map back to the popup chooser.
#pragma once

#include <string>

namespace engine {
class Node;
class Timeline;
}  // namespace engine

// In content: the title picture (slot 300) in the first language, else the title text (slot 395) with the csv row.
void showSaleTitle(engine::Node* content, const std::string& csvFile, int row);
// Frames first..last, the closing sound, and a third of a second later "check_show_layer" and the popup's removal.
void closeSalePopup(engine::Node* popup, engine::Timeline* timeline, int firstFrame, int lastFrame);
