// A mail of the inbox: a coin prize the game sends the player (the star
// tournament's prize for a top-ten rank), and the stored form of the list:
// four decimal numbers per mail (rank, coins, claimed 0 or 1, time) joined by
// "*" in list order, under "inbox_mails".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kMailsKey = "inbox_mails";
inline constexpr const char* kNotificationMailChanged = "mail_changed";
// A claimed mail older than this (in game-clock seconds) is dropped at load.
inline constexpr std::int64_t kClaimedMailLifetime = 2678399;

struct Mail {
  std::int32_t rank = 0;   // the number in the title
  std::int32_t coins = 0;  // paid when claimed
  bool claimed = false;
  std::int32_t time = 0;  // game-clock seconds the mail refers to

  bool operator==(const Mail&) const = default;
};

// The mails of the stored text, oldest first: whole groups of four only, a
// piece without digits reads 0, and claimed mails older than the lifetime at
// `now` are left out.
std::vector<Mail> parseMails(const std::string& text, std::int32_t now);
// The stored text of the list; the empty text for no mails.
std::string formatMails(const std::vector<Mail>& mails);
