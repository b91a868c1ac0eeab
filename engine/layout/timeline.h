// The animation of a layout: keyframed tracks (position, scale, rotation,
// opacity, colour, visibility, sprite frame) of nodes named by their path
// below the node it runs on, played at 60 frames per second. A Timeline is a
// per-node player, not an action: it advances in the animation phase while
// its node runs, stopping the node's actions leaves it alone, and the node's
// cleanup stops it. The node it runs on retains it; the keyframe data is
// shared, read-only, by every timeline loaded from one file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace engine {

// Timeline frames per second of tick time.
inline constexpr double kTimelineFramesPerSecond = 60;

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

struct TimelineKey {
  int frame = 0;
  // Position (x, y), scale (x, y), rotation (x), opacity (x), colour (x, y, z).
  float values[3] = {0, 0, 0};
  bool flag = false;  // visibility
  std::string text;   // sprite frame name
};

struct TimelineTrack {
  // Child names from the node the timeline runs on; empty for that node itself.
  std::vector<std::string> path;
  TimelineProperty property = TimelineProperty::Position;
  // Sorted by frame.
  std::vector<TimelineKey> keys;
};

struct TimelineData {
  int duration = 0;
  std::vector<TimelineTrack> tracks;
};

class Timeline final : public Component {
 public:
  Timeline();
  static Timeline* create(std::shared_ptr<const TimelineData> data);
  bool init(std::shared_ptr<const TimelineData> data);
  // A fresh, unattached timeline of the same data.
  Timeline* clone() const;

  // Binds the timeline to a node (leaving any earlier one). Attached but not
  // played, it changes nothing and reads frame 0.
  void runOn(Node* node);
  Node* getTarget() const { return getOwner(); }

  // Sets the current frame to from at once, then advances one frame per tick
  // at speed 1 up to to: a once-play stays on to and calls the last-frame
  // callback once; a loop goes back to from after to.
  void play(int from, int to, bool loop);
  void gotoFrameAndPlay(int from, int to, bool loop) { play(from, to, loop); }
  // From a frame to the end of the timeline.
  void gotoFrameAndPlay(int from, bool loop) { play(from, getDuration(), loop); }
  // Shows a frame and holds it.
  void gotoFrameAndPause(int frame);
  void pause() { playing_ = false; }
  void resume();
  bool isPlaying() const { return playing_; }

  // Negative speeds count as 0.
  void setTimeSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
  float getTimeSpeed() const { return speed_; }
  int getCurrentFrame() const { return current_; }
  int getStartFrame() const { return start_; }
  // The to of the last play.
  int getEndFrame() const { return end_; }
  // The length the file gives, in frames.
  int getDuration() const { return data_ ? data_->duration : 0; }
  const TimelineData* getData() const { return data_.get(); }

  // Called when a play reaches its last frame (each round of a loop).
  void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
  void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }

  void onUpdate(float dt) override;
  void onCleanup() override { playing_ = false; }
  void onAttach() override;
  void describe(std::string& out) const override;

 private:
  // Puts every track's value at the frame onto the nodes it names.
  void apply(int frame) const;
  void reachedLastFrame();

  std::shared_ptr<const TimelineData> data_;
  bool playing_ = false;
  bool loop_ = false;
  bool played_ = false;
  int start_ = 0;
  int end_ = 0;
  int current_ = 0;
  double counter_ = 0;
  float speed_ = 1;
  // The director frame in which play() ran: the first advance is on the next tick.
  std::uint64_t playStamp_ = 0;
  bool stampValid_ = false;
  std::function<void()> lastFrameCallback_;
};

}  // namespace engine
