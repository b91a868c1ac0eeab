/*
 * Stores the component's tick phase and supplies an empty default description.
 */
#include "engine/core/component.h"

namespace engine {

Component::Component(TickPhase phase) : phase_(phase) {}

Component::~Component() = default;

void Component::describe(std::string&) const {}

}  // namespace engine
