/*
 * Paints one segment of a line that lags behind the pointer. A call measures how far the pointer
 * is ahead of the line, returns while that is within the slack, and otherwise chooses a shorter
 * step with a damped turn, writes it to the stroke's uvTo and draws it as a streak mesh. The last
 * drawn step, the smoothed turn and the speed carry over between calls, so segments have to come
 * in stroke order.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "painter/core/brush_mesh_generator.h"
#include "painter/core/painter_camera.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_type_geometry.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "utilities/bw_math.h"

namespace morvaine::BrushTypes {

namespace {

Vec3 PlanePoint(Vec2 uv) { return {Base::UvToPosition(uv), 0}; }

/// The streak's points are already in the camera's plane.
void PlaceAtOrigin(Transform& brushTransform) {
  // The brush transform is shared with the other types, which leave their own scale and rotation
  // on it, so all three values are set for each streak.
  brushTransform.SetLocalScale({1, 1, 1});
  brushTransform.SetLocalRotation(Quat{1, 0, 0, 0});
  brushTransform.SetLocalPosition({0, 0, 10});
}

}  // namespace

void Lazy::PaintRenderTextureUvSpace(PaintCommand::UV& command) {
  const auto segment = BeginGpuSegment(command);
  if (!segment) return;
  auto& [camera, brushTransform] = *segment;
  Stroke& st = command.Stroke();
  Brush& br = command.Brush();
  const auto& meta = command.TextureData();
  const float width = meta ? static_cast<float>(meta->width) : 256.0f;
  const float size = br.Size(false);

  Vec2 delta = st.DeltaUv();
  const float length = glm::length(delta);
  // A quarter of how far the pointer is more than a brush diameter ahead of the line.
  const float portion = (length - 2 * size / width) * 0.25f;
  // The closing segment goes on even when the pointer is near, because it draws the line's end.
  // With size 32 on a width of 1024 the slack is 0.0625, so a length of 0.1 gives a portion of
  // 0.009375.
  if (portion <= 0 && !st.MouseUpEvent()) return;

  // Equal deltas make the angle below 0, so a first segment is always smooth, and the seam test
  // cannot pass, as a length never exceeds eight times itself.
  if (st.firstStroke) {
    st.previousDelta = delta;
    previousDirectionLazy = delta;
    _lazySpeedDynamic = length;
    _lazyAngleSmoothed = 0;
  }

  const float angle = AngleBetween(st.previousDelta, delta) * std::numbers::pi_v<float> / 180;
  bool smooth = angle < 1.5707964f;

  if (st.CrossedASeam() && length > 8 * glm::length(previousDirectionLazy)) {
    // A jump over a seam ends the line rather than draw it across the texture.
    st.SetMouseUpEvent(true);
    st.uvTo = st.uvFrom;
    delta = {};
    smooth = false;
  }
  previousDirectionLazy = delta;

  if (!st.MouseUpEvent()) {
    const Vec2 previousDirection = Normalized(st.previousDelta);
    if (smooth) {
      const float cross = st.previousDelta.x * delta.y - st.previousDelta.y * delta.x;
      const float side = cross > 0 ? 1.0f : -1.0f;
      // The sine serves directly as a turn in radians: 30 degrees to the left gives 0.5. From a
      // smoothed turn of 0 the next line but one lowers that to 0.1, and a repeat gives 0.18.
      float turn = side * std::sin(angle);
      // A growing turn is followed at a fifth a step, a shrinking one at once.
      if (std::abs(_lazyAngleSmoothed) <= std::abs(turn))
        turn = _lazyAngleSmoothed + (turn - _lazyAngleSmoothed) * 0.2f;
      _lazyAngleSmoothed = turn;
      if (turn > 0) {
        _lazySpeedDynamic = std::max(
            portion, std::min(length * 0.5f,
                              _lazySpeedDynamic + (length * 0.5f - _lazySpeedDynamic) * 0.001f));
        st.uvTo = st.uvFrom + _lazySpeedDynamic * BwMath::Rotate_Radians(previousDirection, turn);
      } else {
        st.uvTo =
            st.uvFrom + portion * BwMath::Rotate_Radians(previousDirection, side * std::abs(turn));
        _lazySpeedDynamic = portion;
      }
    } else {
      _lazySpeedDynamic = length;
      _lazyAngleSmoothed = 0;
      st.uvTo = st.uvFrom + portion * Normalized(delta);
    }
  }

  const float strokeWidth = TextureEditorExtensionFunctions::StrokeWidth(br, width, false);
  // Taken before a sharp turn moves uvFrom, so that the next call compares against the whole step.
  const Vec2 drawn = st.DeltaUv();
  bool tail = st.firstStroke;
  BrushMeshGenerator& generator = PainterCamera::GetBrushMeshGenerator();

  if (!smooth && !st.firstStroke) {
    // A sharp turn: close the previous line with a short end piece, and start the new one capped.
    camera.SHADER_STROKE_SEGMENT_UPDATE(command);
    const Vec2 closed = st.uvFrom + st.previousDelta * 0.01f;
    SetBrushMesh(
        generator.GetStreak(PlanePoint(st.uvFrom), PlanePoint(closed), strokeWidth, true, false));
    PlaceAtOrigin(brushTransform);
    camera.Render();
    st.uvFrom = closed;
    tail = true;
  }

  command.strokeAlphaPortion = std::clamp(br.Flow() * 0.05f, 0.0f, 1.0f);
  camera.SHADER_STROKE_SEGMENT_UPDATE(command);
  SetBrushMesh(generator.GetStreak(PlanePoint(st.uvFrom), PlanePoint(st.uvTo), strokeWidth,
                                   st.MouseUpEvent(), tail));
  PlaceAtOrigin(brushTransform);
  // Stored this late because the closing piece above still needs the direction of the previous
  // step.
  st.previousDelta = drawn;
  camera.Render();
  AfterStroke(command);
}

}  // namespace morvaine::BrushTypes
