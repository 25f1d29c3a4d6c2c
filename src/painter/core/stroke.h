#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "serialisation/cfg/abstract_cfg.h"

namespace morvaine {

class Brush;
class TintwrightPainter;
struct RaycastHit;

/// One stroke segment and the stroke that it belongs to: where the segment starts and ends in
/// texture space (0 to 1 after wrapping) and in world space, the pointer events of this step, and
/// what the brush types keep from the previous segment. Every painter component owns one.
class Stroke : public AbstractCfg {
 public:
  /// Pauses the playback of recorded strokes.
  static inline bool pausePlayback = false;

  /// Each constructor starts a stroke: pressed, held, first segment.
  Stroke();
  Stroke(const RaycastHit& hit, bool texcoord2);
  explicit Stroke(const Vec3& position);
  explicit Stroke(const Vec2& uv);
  /// Takes the positions, the previous delta and the average speed, but not the normal.
  Stroke(const Stroke& other);
  Stroke& operator=(const Stroke&) = default;

  bool MouseDownEvent() const { return _mouseDownEvent; }
  /// Setting it also clears the release.
  void SetMouseDownEvent(bool value);
  bool MouseUpEvent() const { return _mouseUpEvent; }
  /// Setting it also clears the press.
  void SetMouseUpEvent(bool value);

  Vec2 DeltaUv() const { return uvTo - uvFrom; }
  Vec3 DeltaWorldPos() const { return posTo - posFrom; }
  Vec3 BrushWorldPosition() const { return BrushWorldPositionFrom(uvTo); }

  // Pointer steps.

  void Down(const Vec2& uv);
  void Down(const Vec3& position);
  void Down(const Vec3& position, const Vec2& uv);
  /// With the hit's texture coordinate of set 0, or of set 1 for `texcoord2`, wrapped into 0..1.
  void Down(const RaycastHit& hit, bool texcoord2);
  /// Starts a stroke and leaves the positions.
  void Down_Internal();
  /// While held the segment moves on from the old end; otherwise a stroke starts here.
  void OnMousePressed(const Vec2& uv);
  void OnMousePressed(const Vec3& position);
  void OnMousePressed(const RaycastHit& hit, bool texcoord2);
  /// Reports a release only when the button was held.
  void OnMouseUnPressed();
  /// Both ends at the hit; the flags stay.
  void From(const RaycastHit& hit, bool useTexcoord2);
  /// After a painted segment: its end becomes the next start.
  void SetPreviousValues();
  /// Paints the segment through the painter's command with its brush.
  void Paint(TintwrightPainter& painter, Brush& brush);

  // Queries.

  /// Whether the segment is a jump across a texture seam rather than movement. Never on a press.
  bool CrossedASeam() const;
  /// The brush's place in the painter camera's plane: texture space 0..1 spans -128..128, at depth
  /// 10.
  static Vec3 BrushWorldPositionFrom(const Vec2& uv);
  /// Pushes both world positions to the brush shaders.
  void SetWorldPosInShader() const;
  std::string ToString() const;

  // Cfg text.

  /// Every coordinate: "fU" and "fP" on the press, "tU" and "tP", "Up" on the release.
  CfgEncoder Encode() override;
  /// Only what a playback in that space needs.
  CfgEncoder Encode(bool worldSpace) const;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  Vec2 uvFrom{};
  Vec3 posFrom{};
  Vec2 uvTo{};
  Vec3 posTo{};
  Vec3 collisionNormal{};
  /// The hit's texture coordinate after tiling and offset, before wrapping: its whole part tells
  /// the tile.
  Vec2 unRepeatedUv{};
  /// The previous segment's UV movement; zero at a press.
  Vec2 previousDelta{};
  /// The running average of the UV segment length, kept by the CPU brush loop.
  float avgBrushSpeed = 0;
  bool _mouseDownEvent = false;
  bool _mouseUpEvent = false;
  bool firstStroke = false;
  bool mouseHeld = false;

 private:
  void Start();
};

}  // namespace morvaine
