#pragma once

// Every animated value. `LerpData` shows how a group of them is stepped.

#include "animation_ui/lerp_data.h"
#include "animation_ui/linked_lerp/plain_values.h"
#include "animation_ui/linked_lerp/scene_values.h"
#include "animation_ui/linked_lerp/shader_values.h"
#include "animation_ui/linked_lerp/texture_transitions.h"
