#pragma once

// Compiling what the first stroke draws with before it starts, so that the stroke does not wait
// for the driver.

namespace morvaine {

class Brush;
class PainterDataAndConfig;

/// Compiles, for the brush as it is set now and the global keywords as they stand, the variants a
/// first stroke draws: on a render texture, its blit mode's double- and single-buffer passes, the
/// alpha buffer's output and blit when the brush collects coverage, and the copy into the back
/// buffer, and the copy that moves the texture into the buffers; on a CPU texture and on either,
/// the preview shaders that show where the brush lands. Returns how many of them draw; nothing
/// without a window.
int WarmFirstStroke(const Brush& brush, const PainterDataAndConfig& cfg);

}  // namespace morvaine
