#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "painter/core/brush_mesh_generator.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_type_geometry.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "utilities/bw_math.h"

namespace morvaine::BrushTypes {

namespace {

/// The decal that the brush selects, or null.
const VolumetricDecal* SelectedDecal(const Brush& brush) {
  const PainterDataAndConfig* cfg = PainterSystem::Cfg();
  if (!cfg) return nullptr;
  const int index = brush.selectedDecal;
  if (index < 0 || index >= static_cast<int>(cfg->decals.size())) return nullptr;
  return cfg->decals[index].get();
}

}  // namespace

void Decal::OnShaderBrushUpdate(Brush& brush) {
  const VolumetricDecal* decal = SelectedDecal(brush);
  if (!decal) return;
  _decalHeightProperty.SetGlobal(decal->heightMap);
  _decalOverlayProperty.SetGlobal(decal->overlay);
  _decalParametersProperty.SetGlobal(Vec4{brush.decalAngle * 0.017453292f,
                                          decal->type == VolumetricDecalType::Add ? 1.0f : -1.0f,
                                          std::clamp(brush.Flow() / 10, 0.0f, 1.0f), 0});
}

void Decal::PaintRenderTextureUvSpace(PaintCommand::UV& command) {
  const auto segment = BeginGpuSegment(command);
  if (!segment) return;
  auto& [camera, brushTransform] = *segment;
  Stroke& st = command.Stroke();
  Brush& br = command.Brush();
  // One decal a press, unless it is continuous.
  if (!st.firstStroke && !br.decalContentious) {
    command.OnStrokeComplete();
    return;
  }

  const auto& meta = command.TextureData();
  const float width = meta ? static_cast<float>(meta->width) : 256.0f;
  const float size = br.Size(false);
  const bool facesStroke = br.rotationMethod == RotationMethod::FaceStrokeDirection;
  if (facesStroke) {
    const Vec2 moved = st.uvTo - _previousUv;
    // A short movement turns the decal only partly, so that it does not jitter.
    const float portion = std::clamp(glm::length(moved) * width * 4 / size, 0.0f, 1.0f);
    br.decalAngle =
        LerpAngle(br.decalAngle, SignedAngle({0, 1}, moved) + br.decalAngleModifier, portion);
    _previousUv = st.uvTo;
  }

  command.strokeAlphaPortion = 1;
  camera.SHADER_STROKE_SEGMENT_UPDATE(command);

  // The decal's scale is the brush size in the camera's own units.
  Vec3 scale{size, size, size};
  brushTransform.SetLocalRotation(FromEuler({0, 0, br.decalAngle}));
  SetBrushMesh(PainterCamera::GetBrushMeshGenerator().GetQuad());

  st.uvTo = BwMath::To01Space(st.uvTo);
  Vec2 position = st.uvTo;
  const Vec2 delta = st.DeltaUv();
  if (facesStroke && !st.firstStroke) {
    // Stretched along the movement, so that it covers the segment and ends where it goes.
    const float stretch = std::max(2 * glm::length(delta) * width / size, 1.0f);
    if (std::abs(std::abs(br.decalAngleModifier) - 90) < 40)
      scale.x *= stretch;
    else
      scale.y *= stretch;
    position -= delta * (stretch - 1) * 0.5f / stretch;
  }
  brushTransform.SetLocalScale(scale);
  brushTransform.SetLocalPosition(Stroke::BrushWorldPositionFrom(position));
  camera.Render();
  AfterStroke(command);
}

void Decal::AfterStroke(PaintCommand::UV& command) {
  Base::AfterStroke(command);
  Brush& br = command.Brush();
  if (br.rotationMethod != RotationMethod::Random) return;
  // The next segment's angle, chosen once this one is drawn.
  br.decalAngle = Random::Range(-90.0f, 450.0f);
  if (PainterDataAndConfig* cfg = Cfg(); cfg && cfg->Brush) OnShaderBrushUpdate(*cfg->Brush);
}

}  // namespace morvaine::BrushTypes
