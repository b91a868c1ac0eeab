/*
 * Small helpers with no state of their own: a counter is reached through its get and set
 * functions, so a step needn't know where it is stored.
 */
#include "game/guide/guide_steps.h"

#include "engine/core/node.h"
#include "engine/system/log.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"

std::string guideText(const GuideText& text) {
  if (text.csv == nullptr) return getStringById(text.id);
  std::string cell = CsvText::getString(text.csv, text.id);
  if (cell.empty()) ENGINE_LOG_WARN("guide: row %d of %s is missing or empty", text.id, text.csv);
  return cell;
}

GuideCounter keyCounter(const char* key) {
  // Both functions keep the bare key pointer, so the key must outlive the counter.
  return GuideCounter{key, [key] { return getIntSetting(key, 0); }, [key](int value) { setIntSetting(key, value); }};
}

bool advanceGuideCounter(const LayerGuide& guide, const GuideCounter& counter, int from, bool due,
                         const engine::Node* target) {
  // Nothing is written until the target check has passed, so a refused step can be tried again
  // later.
  if (!due || counter.get() != from) return false;
  if (!guide.canShowOver(target)) {
    ENGINE_LOG_INFO("guide: %s %d not shown, its target is not on the screen", counter.name, from + 1);
    return false;
  }
  counter.set(from + 1);
  return true;
}

engine::Vec2 anchorInWorld(const engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2{}); }
