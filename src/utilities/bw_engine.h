#pragma once

// All of `BwEngine`: tolerant ways to touch engine objects. A header should include only the part
// that it needs.

#include "utilities/bw_engine/audio_clips.h"
#include "utilities/bw_engine/byte_streams.h"
#include "utilities/bw_engine/colors.h"
#include "utilities/bw_engine/editor_services.h"
#include "utilities/bw_engine/keys.h"
#include "utilities/bw_engine/links.h"
#include "utilities/bw_engine/materials.h"
#include "utilities/bw_engine/meshes.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/bw_engine/textures.h"
#include "utilities/bw_engine/ui.h"
#include "utilities/chill_logger.h"
