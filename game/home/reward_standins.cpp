// The stand-in of the layout effect.
#include "game/home/reward_standins.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"

NodeLayoutTimeline* NodeLayoutTimeline::create() { return engine::createAutoreleased<NodeLayoutTimeline>(); }

// A missing layout leaves an empty node, which still joins the parent and removes itself.
void NodeLayoutTimeline::load(const std::string& layoutFile, engine::Node* parent) {
  if (engine::Node* layout = engine::LayoutReader::createNode(layoutFile)) addChild(layout, 0);
  if (parent) parent->addChild(this);
  // The life is 0.3 s plus one frame of 1/60 s, about 0.317 s, whatever the layout holds.
  runAction(engine::Sequence::create(engine::DelayTime::create(kLifeSeconds), engine::RemoveSelf::create()));
}
