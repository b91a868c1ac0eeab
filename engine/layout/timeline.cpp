/*
 * Plays keyframe data onto a node tree. play and gotoFrameAndPause set the position, onUpdate
 * moves a fractional counter by tick time and speed, and all of them hand a whole frame to apply,
 * which finds the node of each track and writes the value there. The data is shared and never
 * changed here; position, range and speed belong to the single timeline. played_ separates a
 * timeline that was merely attached, which leaves its nodes alone, from one that has a frame to
 * show.
 */
#include "engine/layout/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace engine {

namespace {

// Frame counters are doubles; a hair of slack keeps N ticks on frame N.
constexpr double kFrameSlack = 1e-6;

// An empty path gives the root itself, and a missing name anywhere gives null. Paths are looked up
// anew on each apply, so children added or replaced later are picked up.
Node* resolve(Node* root, const std::vector<std::string>& path) {
  Node* node = root;
  for (const std::string& name : path) {
    if (node == nullptr) return nullptr;
    node = node->getChildByName(name);
  }
  return node;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds before clamping: 254.6 gives 255 and -3 gives 0, where a bare cast could wrap.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// The key at or before the frame (the first key before them all), and the
// share of the way to the next key for linear tracks.
const TimelineKey& keyAt(const std::vector<TimelineKey>& keys, int frame, const TimelineKey*& next, float& t) {
  // Needs sorted, non-empty keys; apply skips empty tracks. upper_bound finds the first key after
  // the frame, so with keys at 0 and 10, frame 4 gives key 0 and t = 0.4, while frame 10 gives the
  // last key and no next. Of several keys on one frame the last wins.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const TimelineKey& k) { return f < k.frame; });
  next = nullptr;
  t = 0;
  if (after == keys.begin()) return keys.front();
  const TimelineKey& key = *(after - 1);
  if (after != keys.end() && after->frame > key.frame) {
    next = &*after;
    t = static_cast<float>(frame - key.frame) / static_cast<float>(after->frame - key.frame);
  }
  return key;
}

void applyTrack(Node* node, const TimelineTrack& track, int frame) {
  const TimelineKey* next = nullptr;
  float t = 0;
  const TimelineKey& key = keyAt(track.keys, frame, next, t);
  // Without a next key the value holds. Visible and Frame bypass this and read the key directly,
  // so they switch at their keys and never blend.
  const auto value = [&](int i) { return next ? lerp(key.values[i], next->values[i], t) : key.values[i]; };
  switch (track.property) {
    case TimelineProperty::Position: node->setPosition(value(0), value(1)); break;
    case TimelineProperty::Scale:
      node->setScaleX(value(0));
      node->setScaleY(value(1));
      break;
    case TimelineProperty::Rotation: node->setRotation(value(0)); break;
    case TimelineProperty::Opacity: node->setOpacity(toByte(value(0))); break;
    case TimelineProperty::Color: node->setColor(Color3B(toByte(value(0)), toByte(value(1)), toByte(value(2)))); break;
    case TimelineProperty::Visible: node->setVisible(key.flag); break;
    case TimelineProperty::Frame:
      if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setSpriteFrame(key.text);
      } else if (auto* image = dynamic_cast<ui::ImageView*>(node)) {
        image->loadTexture(key.text, ui::TextureResType::PLIST);
      } else if (auto* button = dynamic_cast<ui::Button*>(node)) {
        button->loadTextureNormal(key.text, ui::TextureResType::PLIST);
      }
      break;
  }
}

}  // namespace

Timeline::Timeline() : Component(TickPhase::Timelines) {}

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
  return createAutoreleased<Timeline>(std::move(data));
}

bool Timeline::init(std::shared_ptr<const TimelineData> data) {
  if (!data) return false;
  data_ = std::move(data);
  // Until the first play the range covers the whole file, so resuming after gotoFrameAndPause has
  // an end to run to.
  end_ = data_->duration;
  return true;
}

// Shares the data and copies the speed; range, position, play state and callback start afresh.
Timeline* Timeline::clone() const {
  Timeline* copy = create(data_);
  if (copy) copy->speed_ = speed_;
  return copy;
}

void Timeline::runOn(Node* node) {
  if (node == nullptr || node == getOwner()) return;
  // The old owner may hold the last reference, and removing the component would then destroy this
  // timeline before it reaches the new node.
  RefPtr<Timeline> keep(this);
  if (Node* old = getOwner()) old->removeComponent(this);
  node->addComponent(this);
}

void Timeline::onAttach() {
  // A play or goto made while unattached had no nodes to change; its frame is shown now.
  if (played_) apply(current_);
}

void Timeline::play(int from, int to, bool loop) {
  // A negative from becomes 0 and an end before the start collapses onto it: play(10, 5) runs
  // 10..10. The end is not held to the file's duration.
  start_ = std::max(0, from);
  end_ = std::max(start_, to);
  loop_ = loop;
  playing_ = true;
  played_ = true;
  current_ = start_;
  counter_ = start_;
  Director* director = Director::getInstance();
  // When play runs inside a tick, onUpdate skips the rest of that same director frame, so the
  // first frame stays up for a full tick.
  stampValid_ = director->isInTick();
  playStamp_ = director->getTotalFrames();
  apply(current_);
}

void Timeline::gotoFrameAndPause(int frame) {
  current_ = std::max(0, frame);
  counter_ = current_;
  playing_ = false;
  played_ = true;
  apply(current_);
}

void Timeline::resume() {
  // Does nothing before the first play or goto.
  if (played_) playing_ = true;
}

void Timeline::onUpdate(float dt) {
  if (!playing_ || speed_ <= 0) return;
  if (stampValid_ && Director::getInstance()->getTotalFrames() == playStamp_) return;
  stampValid_ = false;
  // The callback may drop the last outside reference to this timeline.
  RefPtr<Timeline> keep(this);
  const int before = current_;
  counter_ += kTimelineFramesPerSecond * dt * speed_;
  int frame = static_cast<int>(std::floor(counter_ + kFrameSlack));
  if (!loop_) {
    if (frame >= end_) {
      // State is settled before the callback runs, so a play() called from it is not overwritten
      // afterwards.
      current_ = end_;
      counter_ = end_;
      playing_ = false;
      apply(current_);
      reachedLastFrame();
      return;
    }
    current_ = frame;
    apply(current_);
    return;
  }
  // Judged on the unwrapped frame, so a tick that jumps over the end and wraps still reports the
  // end.
  const bool passedEnd = before < end_ && frame >= end_;
  if (frame > end_) {
    // Back to the start of the range, keeping the share of a frame already run.
    const double period = static_cast<double>(end_ - start_ + 1);
    // For range 0..9 the period is 10, since both ends are shown: counter 10.5 becomes 0.5, frame
    // 0. The clamp catches 9.9999999, which the slack would lift to frame 10.
    counter_ = start_ + std::fmod(counter_ - start_, period);
    frame = std::clamp(static_cast<int>(std::floor(counter_ + kFrameSlack)), start_, end_);
  }
  current_ = frame;
  apply(current_);
  if (passedEnd) reachedLastFrame();
}

void Timeline::reachedLastFrame() {
  if (!lastFrameCallback_) return;
  // Calls a copy, because the callback may set or clear lastFrameCallback_ and would otherwise
  // destroy itself while running.
  std::function<void()> callback = lastFrameCallback_;
  callback();
}

void Timeline::apply(int frame) const {
  Node* root = getOwner();
  if (root == nullptr || !data_) return;
  for (const TimelineTrack& track : data_->tracks) {
    if (track.keys.empty()) continue;
    // A track whose node is missing is skipped and the others still apply.
    if (Node* node = resolve(root, track.path)) applyTrack(node, track, frame);
  }
}

void Timeline::describe(std::string& out) const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " timeline=%d range=%d..%d%s%s", current_, start_, end_,
                playing_ ? " playing" : "", loop_ ? " loop" : "");
  out += buffer;
}

}  // namespace engine
