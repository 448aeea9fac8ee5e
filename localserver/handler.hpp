#pragma once

// What a file of handlers needs: the call, the answer, the registry and the player model.

#include "localserver/frame/answer.hpp"
#include "localserver/frame/call.hpp"
#include "localserver/frame/registry.hpp"
#include "localserver/player/player.hpp"
#include "localserver/player/presents.hpp"
#include "localserver/player/teams.hpp"
#include "localserver/player/unit_records.hpp"
#include "localserver/player/units.hpp"
