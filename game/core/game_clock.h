// The game clock and the calendar on local time. Every stored time of the game
// (first start, last win, event end times, refill times) is a game-clock value.
#pragma once

#include <cstdint>
#include <string>

// Seconds on a calendar of 366-day years counted from local 1 January 2000,
// in wrapping 32-bit arithmetic. Not Unix time: stored data depends on this scale.
std::int32_t getNowSecs();

int getYear();        // e.g. 2026
int getMonth();       // 1..12
int getDayOfMonth();  // 1..31
int getDayOfYear();   // 0..365
int getHour();        // 0..23
int getMinute();      // 0..59
int getSec();         // 0..60
// Days of the current month, with the Gregorian leap rule for February.
int getDaysInMonth();
// Today's local date as days from 1 January 1970: dates of different years compare in order.
int getLocalDayNumber();
// The current month counted from year 0 (year x 12 + month - 1): months of different years compare in order.
int getMonthNumber();

// "Nd HH:MM:SS" from one day on, else "HH:MM:SS". Negative seconds count as 0.
std::string formatCountdown(int seconds);
// The time of day of the seconds as "HH:MM:SS", or "MM:SS" under one hour; whole days are dropped.
std::string formatCountdownShort(int seconds);
