// The calls of the Java side's game activity into the game. They may come on
// the Java side's own thread, so they only raise a flag or a stored counter;
// the scenes act on them later on the main thread (the video watcher's check,
// the base scene's delivery). The same functions are exported to Java as the
// activity's native methods and registered in the platform's entry table,
// through which the host calls them.
#pragma once

// A rewarded video was watched to its end.
void onVideoWatched();
// 1: a rewarded video is ready; anything else: none is.
void onVideoStatus(int status);
// A product was bought: one more pending unit of it. Ids outside
// 1..kMaxProductId are refused with a log line, so that no stray report
// creates a counter that nothing delivers.
void onItemBought(int productId);
// Notices of the Java side that the game does not use.
void onOfferwallStatus();
void onShowOwnAd();

inline constexpr int kMaxProductId = 999;

// Puts the five calls into the platform's entry table.
void registerGameEntryPoints();
