/*
 * Turns pointer samples into consecutive segments, kept in texture space and in world space. A
 * press marks a new start, further samples while held move the old end to the start and store a
 * new end, and a release changes only the flags. Once a segment is painted, SetPreviousValues has
 * to run before the press flag is cleared, because that flag decides whether the segment counts as
 * movement for the next seam test. The same state can be written as tagged text and read back one
 * tag at a time.
 */
#include "painter/core/stroke.h"

#include "engine/physics/mesh_collider.h"
#include "painter/core/painter_shader_variables.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_math.h"
#include "utilities/format.h"

namespace morvaine {

namespace {

Vec2 WrappedUv(const RaycastHit& hit, bool texcoord2) {
  return BwMath::To01Space(texcoord2 ? hit.textureCoord2 : hit.textureCoord);
}

}  // namespace

Stroke::Stroke() { Start(); }

Stroke::Stroke(const RaycastHit& hit, bool texcoord2) {
  From(hit, texcoord2);
  Start();
}

Stroke::Stroke(const Vec3& position) : posFrom(position), posTo(position) { Start(); }

Stroke::Stroke(const Vec2& uv) : uvFrom(uv), uvTo(uv) { Start(); }

// A copy taken in the middle of a stroke reports a press again, whatever the source's flags were;
// the defaulted assignment carries the flags over instead.
Stroke::Stroke(const Stroke& other)
    : AbstractCfg(other),
      uvFrom(other.uvFrom),
      posFrom(other.posFrom),
      uvTo(other.uvTo),
      posTo(other.posTo),
      unRepeatedUv(other.unRepeatedUv),
      previousDelta(other.previousDelta),
      avgBrushSpeed(other.avgBrushSpeed) {
  Start();
}

void Stroke::Start() {
  _mouseDownEvent = true;
  _mouseUpEvent = false;
  firstStroke = true;
  mouseHeld = true;
}

void Stroke::SetMouseDownEvent(bool value) {
  _mouseDownEvent = value;
  if (value) _mouseUpEvent = false;
}

void Stroke::SetMouseUpEvent(bool value) {
  _mouseUpEvent = value;
  if (value) _mouseDownEvent = false;
}

// Only the start is set. Until the caller also writes uvTo, as OnMousePressed does, DeltaUv still
// measures to the end of the stroke before.
void Stroke::Down(const Vec2& uv) {
  Start();
  uvFrom = uv;
}

void Stroke::Down(const Vec3& position) {
  Start();
  posFrom = position;
}

void Stroke::Down(const Vec3& position, const Vec2& uv) {
  Start();
  posFrom = position;
  uvFrom = uv;
}

void Stroke::Down(const RaycastHit& hit, bool texcoord2) {
  Start();
  uvFrom = WrappedUv(hit, texcoord2);
  posFrom = hit.point;
}

void Stroke::Down_Internal() { Start(); }

void Stroke::OnMousePressed(const Vec2& uv) {
  if (mouseHeld) {
    // With uvTo at (0.2, 0.5) and a new sample at (0.3, 0.5), the segment runs from 0.2 to 0.3, so
    // successive segments join without a gap.
    uvFrom = uvTo;
    _mouseDownEvent = false;
  } else {
    Down(uv);
  }
  uvTo = uv;
}

void Stroke::OnMousePressed(const Vec3& position) {
  if (mouseHeld) {
    posFrom = posTo;
    _mouseDownEvent = false;
  } else {
    Down(position);
  }
  posTo = position;
}

void Stroke::OnMousePressed(const RaycastHit& hit, bool texcoord2) {
  const Vec2 uv = WrappedUv(hit, texcoord2);
  if (mouseHeld) {
    uvFrom = uvTo;
    posFrom = posTo;
    _mouseDownEvent = false;
  } else {
    Down(hit.point, uv);
  }
  uvTo = uv;
  posTo = hit.point;
}

void Stroke::OnMouseUnPressed() {
  // Read before mouseHeld is cleared; a second call without a new press therefore turns the
  // release off again.
  _mouseUpEvent = mouseHeld;
  mouseHeld = false;
  _mouseDownEvent = false;
}

void Stroke::From(const RaycastHit& hit, bool useTexcoord2) {
  uvFrom = uvTo = WrappedUv(hit, useTexcoord2);
  posFrom = posTo = hit.point;
}

void Stroke::SetPreviousValues() {
  // Taken before the start moves, since DeltaUv is zero once both ends are equal.
  previousDelta = _mouseDownEvent ? Vec2{} : DeltaUv();
  uvFrom = uvTo;
  posFrom = posTo;
}

bool Stroke::CrossedASeam() const {
  if (_mouseDownEvent) return false;
  const Vec2 delta = DeltaUv();
  const float length = glm::length(delta);
  // Example: after a step of +0.03 in x, a step of -0.15 points backwards, exceeds 0.1 and is more
  // than 4 * 0.03 = 0.12, so it counts as a jump although it is below 0.2.
  const float previousLength = glm::length(previousDelta);
  // A long step back against the previous one is a jump over the seam, however short.
  if (glm::dot(Normalized(delta), Normalized(previousDelta)) < 0 && length > 0.1f &&
      length > 4 * previousLength)
    return true;
  return length > 0.2f;
}

Vec3 Stroke::BrushWorldPositionFrom(const Vec2& uv) {
  // For uv (0.5, 0.75) this gives (0, 64, 10).
  return {(uv.x * 2 - 1) * 128, (uv.y * 2 - 1) * 128, 10};
}

void Stroke::SetWorldPosInShader() const {
  PainterShaderVariables::BRUSH_WORLD_POS_FROM.SetGlobal(Vec4(posFrom, 0));
  // The fourth component carries the segment's world length.
  PainterShaderVariables::BRUSH_WORLD_POS_TO.SetGlobal(Vec4(posTo, glm::length(DeltaWorldPos())));
}

std::string Stroke::ToString() const {
  return BwUtils::F("Pos: {0} UV: {1}", DeltaWorldPos(), DeltaUv());
}

CfgEncoder Stroke::Encode() {
  CfgEncoder cody;
  // Later segments omit their start, and Decode then leaves it as it was, so the reader must have
  // moved it to the previous end.
  if (_mouseDownEvent) cody.Add("fU", uvFrom, 4).Add("fP", posFrom, 4);
  cody.Add("tU", uvTo, 4).Add("tP", posTo, 4);
  if (_mouseUpEvent) cody.Add("Up", "_");
  return cody;
}

CfgEncoder Stroke::Encode(bool worldSpace) const {
  CfgEncoder cody;
  if (_mouseDownEvent) {
    if (worldSpace)
      cody.Add("fP", posFrom, 4);
    else
      cody.Add("fU", uvFrom, 4);
  }
  if (worldSpace)
    cody.Add("tP", posTo, 4);
  else
    cody.Add("tU", uvTo, 4);
  if (_mouseUpEvent) cody.Add("Up", "_");
  return cody;
}

bool Stroke::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  if (tag == "fU") {
    uvFrom = ToVector2(data);
    Start();
  } else if (tag == "fP") {
    posFrom = ToVector3(data);
    Start();
  } else if (tag == "tU") {
    uvTo = ToVector2(data);
  } else if (tag == "tP") {
    posTo = ToVector3(data);
  } else if (tag == "Up") {
    // Has to come after the start tags, as Encode writes it: they call Start, which would erase
    // the release.
    _mouseDownEvent = false;
    _mouseUpEvent = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine
