/*
 * Makes the painting buffers inside a running application, clears each so that its memory is
 * really written, and sets the growth in resident memory against the size of the texels. Each
 * figure calls the measurement afresh, with an application of its own, so the two sides of the
 * ratio come from separate runs.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <string>

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/files.h"
#include "painter/core/render_texture_buffers_manager.h"

namespace morvaine::bench {
namespace {

namespace Buffers = RenderTextureBuffersManager;

double ResidentBytes() {
  const std::string status = Files::Read("/proc/self/status").value();
  // The 6 skips "VmRSS:"; stod then passes over the blanks and stops at the unit. The kernel
  // counts in units of 1024 bytes, so 5120 kB gives 5242880.
  return std::stod(status.substr(status.find("VmRSS:") + 6)) * 1024;
}

double BytesPerTexel(RenderTextureFormat format) {
  // Any format but Rgba8 counts as 16 bytes: at 2048 x 2048 that is 64 MiB against 16 MiB.
  return format == RenderTextureFormat::Rgba8 ? 4 : 16;
}

struct BuffersCost {
  double resident = 0;
  double needed = 0;
};

/// What the process grows by when the painting buffers of the default side are made and written
/// once (a software driver keeps them in main memory), next to their texels' own bytes.
BuffersCost MeasureBuffers() {
  Application application({.sound = false});
  Buffers::renderBuffersSize = 2048;
  graphics::Clear(Color(0, 0, 0, 1));
  graphics::Finish();
  const double before = ResidentBytes();
  Buffers::InitBrushBuffers();
  double needed = 0;
  for (const auto& buffer :
       {Buffers::bigRtPair[0], Buffers::bigRtPair[1], Buffers::alphaBufferTexture}) {
    graphics::SetTarget(buffer);
    graphics::Clear(Color(0, 0, 0, 0), false);
    needed +=
        static_cast<double>(buffer->Width()) * buffer->Height() * BytesPerTexel(buffer->Format());
  }
  graphics::SetTarget(nullptr);
  // Waits for the clears to be carried out, so that the pages they write are in the second
  // reading.
  graphics::Finish();
  const BuffersCost cost{ResidentBytes() - before, needed};
  Buffers::Disable();
  return cost;
}

const Comparison kBuffersMemory = Figure("painting_buffers_memory", "MiB",
                                         [] { return MeasureBuffers().resident / (1024 * 1024); });

const Comparison kBuffersOverhead = AtMost(
    "painting_buffers_memory_ratio", 3, [] { return MeasureBuffers().resident; },
    [] { return MeasureBuffers().needed; });

}  // namespace
}  // namespace morvaine::bench
