// Scene-object transforms use the engine's one affine map type.
#pragma once
#include "engine/core/affine.h"
