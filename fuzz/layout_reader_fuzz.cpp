// Feeds arbitrary bytes to the layout reader, as a tree and as a timeline,
// and runs any timeline it accepts over a tree for a few steps, so that a
// crash or a hang anywhere in reading or applying shows. The same bytes read
// as a file must give the same tree (a file of plain nodes is built from its
// settings read once), or none when the text gives none.
// Run with -dict=fuzz/layout_reader.dict to start from the format's keys.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/ref.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/file_utils.h"
#include "fuzz/engine_fuzz_support.h"

namespace {

// A file of the run's own, in a folder made once and gone at exit.
const std::string& layoutFile() {
  static const std::string* file = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillow-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static std::string folder = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return new std::string(pattern + "/fuzz.csb");
  }();
  return *file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    engine::RefPtr<engine::Node> root(engine::LayoutReader::createNodeFromText(text, "fuzz.csb"));
    // Taken before a timeline runs on the tree.
    const std::string textTree = root ? engine::dumpNodeTree(root.get()) : std::string();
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
    std::ofstream(layoutFile(), std::ios::binary | std::ios::trunc) << text;
    engine::FileUtils::getInstance()->purgeCachedEntries();
    for (int load = 0; load < 2; ++load) {
      engine::RefPtr<engine::Node> fromFile(engine::LayoutReader::createNode(layoutFile()));
      if ((fromFile == nullptr) != (root == nullptr) || (fromFile && engine::dumpNodeTree(fromFile.get()) != textTree))
        std::abort();
    }
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
