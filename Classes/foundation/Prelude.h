#pragma once

#include "engine/Format.h"
#include "engine/Geometry.h"
#include "engine/Handles.h"

/// The game speaks the engine's vocabulary without a prefix.
namespace kickvolt {
using namespace engine;
} // namespace kickvolt
