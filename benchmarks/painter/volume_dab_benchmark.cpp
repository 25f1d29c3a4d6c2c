// CPU dabs of the volume brush into a 64 x 64 x 64 volume (a 512 texture of 8 x 8 slices), against
// a direct loop over the same cube of cells with the same sphere falloff and blend.

#include <cmath>
#include <vector>

#include "comparison.h"
#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "painter/core/painter_camera.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/volume_painting_camera_module.h"
#include "painter/modules/volume_texture.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"

namespace morvaine::bench {
namespace {

constexpr int kSlices = 8;
constexpr int kCells = 64;
constexpr int kSide = kCells * kSlices;  // 512
constexpr float kRadius = 1.5f;          // cells: the CPU brush's own limit for this volume
// Both loops lay this many dabs an iteration, so their times compare directly.
constexpr int kDabsAnIteration = 64;
const Color kColour(0.9f, 0.3f, 0.2f, 1);

/// Cell centres, away from the volume's sides.
std::vector<Vec3> Centres() {
  std::vector<Vec3> centres(4096);
  for (Vec3& c : centres) {
    // The margin of 4 cells is wider than the direct loop's reach of 2, so that loop can index
    // cells without bounds checks or wrapping.
    c = {Random::Range(4.0f, kCells - 4.0f), Random::Range(4.0f, kCells - 4.0f),
         Random::Range(4.0f, kCells - 4.0f)};
  }
  return centres;
}

void OurDabs(benchmark::State& state) {
  // Declared first so that it is destroyed last, after the module, the texture and the record that
  // are made under it.
  Application application({.sound = false});
  RenderTextureBuffersManager::renderBuffersSize = 256;
  // The flag is static and the CPU dab benchmark sets it to true, so it is cleared here before the
  // camera is asked for.
  PainterSystem::applicationIsQuitting = false;
  PainterCamera::Inst();
  VolumePaintingCameraModule module;
  module.Enable();

  SceneObject& object = SceneObject::Create("Bench volume");
  auto& volume = object.Add<VolumeTexture>();
  volume.hSlices = kSlices;
  volume.changePositionOnOffset = 1;
  auto texture = std::make_shared<Texture2D>(kSide, kSide);
  texture->SetPixels(std::vector<Color>(kSide * kSide, Color(0.5f, 0.5f, 0.5f, 1)));
  volume.SetTexture(texture);
  const std::shared_ptr<TextureMeta> record = volume.ImageMeta();
  // Asks for the pixels once before timing, so that whatever the first call costs stays out of the
  // loop.
  record->Pixels();

  Brush brush;
  brush.SetBrushType(true, BrushTypes::Sphere::Inst());
  brush.SetBlitMode(true, *BlitModes::Base::AllModes()[0]);
  brush.brush3DRadius = kRadius;
  brush.mask = ColorMask::All;
  brush.Color = kColour;
  Stroke stroke;
  PaintCommand::UV command(stroke, record, brush);
  const std::vector<Vec3> centres = Centres();
  // World point p is in cell p + (S / 2, 0, S / 2) - 0.5 for a volume at the origin.
  const Vec3 toWorld(-kCells / 2.0f, 0, -kCells / 2.0f);
  std::size_t next = 0;
  for (auto _ : state) {
    // The index runs on across iterations and wraps after 4096 dabs, which is 64 iterations.
    for (int i = 0; i < kDabsAnIteration; ++i, ++next) {
      // Only the position changes between dabs; the command is reused. Centre (40, 10, 20) becomes
      // world point (8, 10, -12), as height has no offset.
      stroke.posFrom = centres[next % centres.size()] + toWorld;
      module.PaintPixelsInRam(command);
    }
    benchmark::DoNotOptimize(record->Pixels().data());
  }
  module.Disable();
}

/// The same cube of cells, sphere falloff and blend, straight into the slices.
void DirectLoop(benchmark::State& state) {
  std::vector<Color> pixels(kSide * kSide, Color(0.5f, 0.5f, 0.5f, 1));
  const std::vector<Vec3> centres = Centres();
  const float half = kRadius;
  // For a radius of 1.5 this is 1 + 1 = 2, so each dab visits a cube of 5 x 5 x 5 cells.
  const int reach = static_cast<int>(half - 0.5f) + 1;
  std::size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < kDabsAnIteration; ++i, ++next) {
      const Vec3 c = centres[next % centres.size()];
      const int cx = static_cast<int>(c.x + 0.5f), cy = static_cast<int>(c.y + 0.5f),
                cz = static_cast<int>(c.z + 0.5f);
      for (int dy = -reach; dy <= reach; ++dy) {
        const int y = cy + dy;
        // Height y picks the slice, and this is the index of that slice's first texel. For y = 19
        // the slice is in row 2, column 3: (2 * 512 + 3) * 64 = 65728, which is texel row 128,
        // column 192.
        const int tile = ((y / kSlices) * kSide + y % kSlices) * kCells;
        for (int dz = -reach; dz <= reach; ++dz) {
          Color* row = pixels.data() + tile + (cz + dz) * kSide + cx;
          for (int dx = -reach; dx <= reach; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz));
            // Full strength up to a distance of 1, then a linear fall to zero at 2.5: a cell 2
            // away gets 0.5 / 1.5, about 0.33.
            const float k = std::fmin(1.0f, (half + 1 - d) / half);
            // The cube's corners lie outside the sphere. A negative k would push the texel away
            // from the brush colour instead of towards it.
            if (k <= 0) continue;
            Color& p = row[dx];
            // Colour is mixed as squares and alpha linearly. With k = 1/3, red 0.5 under 0.9
            // becomes sqrt(0.167 + 0.27), about 0.66, where a linear mix would give 0.63.
            p.r = std::sqrt((1 - k) * p.r * p.r + k * kColour.r * kColour.r);
            p.g = std::sqrt((1 - k) * p.g * p.g + k * kColour.g * kColour.g);
            p.b = std::sqrt((1 - k) * p.b * p.b + k * kColour.b * kColour.b);
            p.a = (1 - k) * p.a + k * kColour.a;
          }
        }
      }
    }
    benchmark::DoNotOptimize(pixels.data());
  }
}

const Comparison kVolumeDab = AtMost("volume_dab", 2, TimeOf(OurDabs), TimeOf(DirectLoop));

}  // namespace
}  // namespace morvaine::bench
