#include "game/play/node_color_charge_jar.h"

#include "engine/core/ref.h"

NodeColorChargeJar* NodeColorChargeJar::create() { return engine::createAutoreleased<NodeColorChargeJar>(); }

bool NodeColorChargeJar::fillBall(BubbleColors /*colour*/, const engine::Vec2& /*from*/, int /*amount*/) { return false; }

bool NodeColorChargeJar::fillBallFull(BubbleColors /*colour*/, const engine::Vec2& /*from*/) { return false; }

void NodeColorChargeJar::addGreenJarFill() {}

void NodeColorChargeJar::fillFireJar(const engine::Vec2& /*from*/) {}
