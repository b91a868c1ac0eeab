// Audio, headless: nothing sounds, but every call is recorded so that tests
// and the host can see what the game played. Ids count up from 0 and are never
// reused; a file missing from the search paths gives -1.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Audio final {
 public:
  struct Record {
    std::string file;
    bool loop = false;
    bool music = false;
    int id = -1;
  };

  static Audio* getInstance();

  int playEffect(const std::string& file, bool loop = false, float volume = 1.0f);
  int playMusic(const std::string& file, bool loop = true);
  void stop(int id);
  void stopAll();
  // Pauses what plays; resumeAll brings back only what pauseAll paused.
  void pauseAll();
  void resumeAll();
  bool isPlaying(int id) const;

  // The director calls this after each tick: one-shots are done after the tick they started in.
  void endTick();

  const std::vector<Record>& played() const { return played_; }
  // One watcher hears every play as it is recorded (the host's journal); returns the previous one.
  using PlayWatcher = std::function<void(const Record&)>;
  PlayWatcher setPlayWatcher(PlayWatcher watcher);
  void clearRecord() { played_.clear(); }
  // Starts afresh: nothing plays and ids count from 0 again (tests only).
  void reset();

 private:
  enum class State { Playing, Paused, PausedByAll };
  struct Voice {
    Record record;
    State state = State::Playing;
  };
  int start(const std::string& file, bool loop, bool music);
  void recordPlay(const Record& record);

  int nextId_ = 0;
  std::map<int, Voice> voices_;
  std::vector<Record> played_;
  PlayWatcher playWatcher_;
};

}  // namespace engine
