// Everything a node can run: include this one header to use any action.
#pragma once

#include "engine/actions/action.h"
#include "engine/actions/action_chain.h"
#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_manager.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_speed.h"
#include "engine/actions/action_transform.h"
