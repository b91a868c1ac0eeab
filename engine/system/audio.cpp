/*
 * Tracks playback as bookkeeping: each play request is logged and passed to the watcher, and a
 * found file also gets a voice under a new id. Voices change state or leave through the calls
 * below, and endTick finishes the one-shot ones.
 */
#include "engine/system/audio.h"

#include <utility>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

Audio* Audio::getInstance() {
  static Audio instance;
  return &instance;
}

int Audio::start(const std::string& file, bool loop, bool music) {
  if (!FileUtils::getInstance()->isFileExist(file)) {
    ENGINE_LOG_WARN("audio: %s not found", file.c_str());
    // Missing files are logged too, with id -1.
    recordPlay(Record{file, loop, music, -1});
    return -1;
  }
  const int id = nextId_++;
  Record r{file, loop, music, id};
  // Stored before the watcher runs, so isPlaying(id) is already true there.
  voices_[id] = Voice{r, State::Playing};
  recordPlay(r);
  return id;
}

void Audio::recordPlay(const Record& record) {
  played_.push_back(record);
  if (playWatcher_) playWatcher_(record);
}

Audio::PlayWatcher Audio::setPlayWatcher(PlayWatcher watcher) {
  // Hands back the previous watcher so the caller can restore it.
  return std::exchange(playWatcher_, std::move(watcher));
}

int Audio::playEffect(const std::string& file, bool loop, float) { return start(file, loop, false); }

int Audio::playMusic(const std::string& file, bool loop) { return start(file, loop, true); }

void Audio::stop(int id) {
  if (id < 0) return;
  voices_.erase(id);
}

void Audio::stopAll() { voices_.clear(); }

void Audio::pauseAll() {
  for (auto& [id, v] : voices_)
    if (v.state == State::Playing) v.state = State::PausedByAll;
}

void Audio::resumeAll() {
  for (auto& [id, v] : voices_)
    if (v.state == State::PausedByAll) v.state = State::Playing;
}

bool Audio::isPlaying(int id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && it->second.state == State::Playing;
}

void Audio::endTick() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    // A paused one-shot survives until it is resumed and a tick ends.
    if (!it->second.record.loop && it->second.state == State::Playing)
      it = voices_.erase(it);
    else
      ++it;
  }
}

void Audio::reset() {
  voices_.clear();
  played_.clear();
  // Ids start over, so an id kept from before may match a new voice. The watcher stays.
  nextId_ = 0;
}

}  // namespace engine
