// The home scene's popup chooser: opens at most one popup, guide or event
// screen per run. For now it makes only its last choice, the level-start popup
// after a won level; its own work completes it.
#pragma once

class SceneHome;

// Lets the map be touched, then opens the next level's start popup when the
// player comes from a won level and no guide is showing.
void chooseHomePopup(SceneHome& home);
