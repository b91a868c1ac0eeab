// Feeds arbitrary bytes to the layout reader, as a tree and as a timeline,
// and runs any timeline it accepts over a tree for a few steps, so that a
// crash or a hang anywhere in reading or applying shows.
// Run with -dict=fuzz/layout_reader.dict to start from the format's keys.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/ref.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "fuzz/engine_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    engine::RefPtr<engine::Node> root(engine::LayoutReader::createNodeFromText(text, "fuzz.csb"));
    auto timelineData = engine::LayoutReader::readTimelineData(text, "fuzz.csb");
    if (root && timelineData) {
      engine::RefPtr<engine::Timeline> timeline(engine::Timeline::create(timelineData));
      timeline->runOn(root.get());
      for (int frame : {0, 1, timelineData->duration / 2, timelineData->duration}) timeline->gotoFrameAndPause(frame);
      // Plays once and looping, at a speed taken from the input, through the last frame and past it.
      const float speed = 0.5f + static_cast<float>(size % 7);
      timeline->setTimeSpeed(speed);
      for (bool loop : {false, true}) {
        timeline->play(timelineData->duration / 3, timelineData->duration, loop);
        for (int step = 0; step < 8; ++step) timeline->onUpdate(0.25f);
      }
    }
    if (root) (void)engine::dumpNodeTree(root.get());
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
