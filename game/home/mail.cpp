/*
 * Reads the stored inbox text in groups of four pieces and writes it back in the same field order,
 * so a change to one function needs the same change in the other.
 */
#include "game/home/mail.h"

#include "game/core/split_string.h"
#include "game/events/timed/timed_event_state.h"

namespace {

constexpr const char* kSeparator = "*";
constexpr std::size_t kFieldsPerMail = 4;

}  // namespace

std::vector<Mail> parseMails(const std::string& text, std::int32_t now) {
  std::vector<Mail> mails;
  const std::vector<std::string> pieces = splitString(text, kSeparator, false);
  // Nine pieces give two mails: at g = 8 a third would need twelve, so the ninth is dropped.
  for (std::size_t g = 0; g + kFieldsPerMail <= pieces.size(); g += kFieldsPerMail) {
    Mail mail;
    mail.rank = parseStoredInt(pieces[g]);
    mail.coins = parseStoredInt(pieces[g + 1]);
    mail.claimed = parseStoredInt(pieces[g + 2]) != 0;
    mail.time = parseStoredInt(pieces[g + 3]);
    // Subtracted in 64 bits so that no stored time can overflow it. Unclaimed mails stay at any
    // age.
    const std::int64_t age = static_cast<std::int64_t>(now) - mail.time;
    if (mail.claimed && age > kClaimedMailLifetime) continue;
    mails.push_back(mail);
  }
  return mails;
}

std::string formatMails(const std::vector<Mail>& mails) {
  std::string text;
  for (const Mail& mail : mails) {
    if (!text.empty()) text += kSeparator;
    text += std::to_string(mail.rank) + kSeparator + std::to_string(mail.coins) + kSeparator +
            (mail.claimed ? "1" : "0") + kSeparator + std::to_string(mail.time);
  }
  return text;
}
