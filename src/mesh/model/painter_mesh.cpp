/*
 * Implements the points of an editable mesh, the vertices that hang on them, and the blend frames
 * a point carries. A point keeps the position and a table of UV pairs. Its vertices hold only an
 * index into that table, beside their own colour, bone weight and triangle list, so reading a UV
 * goes through the point and giving one vertex a new UV means finding or appending a pair. An
 * index has meaning for one point only, so code that moves a vertex reads its pair first and looks
 * it up again afterwards. Decoding passes the point being read to its new vertices through the
 * shared `currentlyDecoded`.
 */
#include "mesh/model/painter_mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/mesh_edit_context.h"
#include "mesh/model/mesh_settings.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_math.h"

namespace morvaine::PainterMesh {
namespace {

using DecodeExtensions::ToColor;
using DecodeExtensions::ToFloat;
using DecodeExtensions::ToInt;
using DecodeExtensions::ToVector2;
using DecodeExtensions::ToVector3;
using DecodeExtensions::ToVector4;

/// Wraps into [0, 1), with a remainder that keeps the sign of the dividend: 1 maps to 0.
float Wrap01(float v) { return std::fmod(std::fmod(v, 1.0f) + 1.0f, 1.0f); }
Vec2 Wrap01(Vec2 v) { return {Wrap01(v.x), Wrap01(v.y)}; }

// Values of `editedUV` other than 1 mean channel 0, so the result can index a `UvPair` directly.
int EditedChannel() { return MeshEditContext::editedUV == 1 ? 1 : 0; }

EditableMesh* ContextMesh() { return MeshEditContext::editedMesh.get(); }

// An index outside 0 to 2 reads alpha.
float Channel(const Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

}  // namespace

// The three equalities.

bool Same::Uv(Vec2 a, Vec2 b) {
  // Compares the squared distance with about 1e-10, so UVs less than about 1e-5 apart are equal:
  // an offset of 0.000005 gives 2.5e-11 and matches, 0.00002 gives 4e-10 and does not.
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < 9.9999994e-11f;
}
bool Same::Pair(const UvPair& pair, Vec2 uv0, Vec2 uv1) {
  return Uv(pair[0], uv0) && Uv(pair[1], uv1);
}
// A hundred times tighter than `Uv`: an offset of 0.000001 is equal there and different here.
bool Same::Near(Vec2 a, Vec2 b) { return glm::length(a - b) <= 1e-7f; }

// Blend frames.

CfgEncoder BlendFrame::Encode() {
  return CfgEncoder()
      .Add_IfNotZero("p", deltaPosition)
      .Add_IfNotZero("t", deltaTangent)
      .Add_IfNotZero("n", deltaNormal);
}

bool BlendFrame::Decode(std::string_view tag, std::string_view data) {
  if (tag == "p") {
    deltaPosition = ToVector3(data);
  } else if (tag == "t") {
    deltaTangent = ToVector3(data);
  } else if (tag == "n") {
    deltaNormal = ToVector3(data);
  }
  return true;  // the frame ignores what it does not know
}

// Vertices.

namespace {
// Takes the vertex from the pool of the mesh that owns the point, and throws when there is no
// point or the point has no owner. The vertex is not yet in the point's list; that is left to the
// caller.
Vertex* NewIn(MeshPoint* point) {
  EditableMesh* mesh = point ? point->owner : nullptr;
  if (!mesh) throw std::invalid_argument("A vertex needs a point of a mesh");
  return mesh->VertexPool().Make();
}
}  // namespace

// Works only while `MeshPoint::Decode` reads its "uvs" record, which sets `currentlyDecoded`. The
// vertex knows its point at once, but enters the point's list only when the whole record has been
// read.
Vertex* Vertex::MakeDecoded() {
  Vertex* vertex = NewIn(MeshPoint::currentlyDecoded);
  vertex->meshPoint = MeshPoint::currentlyDecoded;
  return vertex;
}

// Takes the point's first UV pair when it has one; otherwise a pair with 0.5 in all coordinates is
// added, so the index refers to a real entry either way.
Vertex* Vertex::Make(MeshPoint* point) {
  Vertex* vertex = NewIn(point);
  const bool hadPairs = !point->sharedV2S.empty();
  vertex->AssignToPoint(point, nullptr);
  if (hadPairs) {
    vertex->uvIndex = 0;
  } else {
    vertex->SetUvIndexBy(Vec2(0.5f), Vec2(0.5f));
  }
  return vertex;
}

// `other` may sit on another point, so its UV values are carried over and looked up here, not its
// index. It must not be null.
Vertex* Vertex::Make(MeshPoint* point, Vertex* other) {
  Vertex* vertex = NewIn(point);
  vertex->AssignToPoint(point, other);
  vertex->SetUvIndexBy(other->GetUv(0), other->GetUv(1));
  return vertex;
}

// The copy stays on the same point, so the index can be taken as it is, without a lookup.
Vertex* Vertex::MakeCopy(Vertex* other) {
  Vertex* vertex = NewIn(other->meshPoint);
  vertex->AssignToPoint(other->meshPoint, other);
  vertex->uvIndex = other->uvIndex;
  return vertex;
}

Vertex* Vertex::Make(MeshPoint* point, Vec2 uv0) { return Make(point, uv0, Vec2(0)); }

Vertex* Vertex::Make(MeshPoint* point, Vec2 uv0, Vec2 uv1) {
  Vertex* vertex = NewIn(point);
  vertex->AssignToPoint(point, nullptr);
  vertex->SetUvIndexBy(uv0, uv1);
  return vertex;
}

// Decoding comes last so that the records override what was copied from the point's first vertex.
Vertex* Vertex::Make(MeshPoint* point, std::string_view data) {
  Vertex* vertex = NewIn(point);
  vertex->AssignToPoint(point, nullptr);
  vertex->Decode(data);
  return vertex;
}

// Without a source, the point's first vertex serves as one, and a point with no vertices gives
// white. The vertex must join the list only after that choice, or on an empty point it would find
// itself as the source. `uvIndex` is left for the caller to set.
void Vertex::AssignToPoint(MeshPoint* point, Vertex* toCopyFrom) {
  meshPoint = point;
  if (!toCopyFrom && !point->vertices.empty()) toCopyFrom = point->vertices.front();
  if (toCopyFrom) {
    boneWeight = toCopyFrom->boneWeight;
    color = toCopyFrom->color;
    groupIndex = toCopyFrom->groupIndex;
  } else {
    color = Color::White();
  }
  point->vertices.push_back(this);
}

// The pair has to be read before `meshPoint` changes, because the old index refers to the old
// point's table: entry 2 there may be entry 0 here. Colour, bone weight and group stay as they
// were, unlike in `AssignToPoint`.
void Vertex::AssignToNewVertex(MeshPoint* point) {
  const UvPair pair = Pair();
  if (meshPoint) erase(meshPoint->vertices, this);
  meshPoint = point;
  point->vertices.push_back(this);
  SetUvIndexBy(pair);
}

TintwrightPainter* Vertex::Painter() { return MeshEditContext::target; }
Vec3 Vertex::LocalPos() const { return meshPoint ? meshPoint->localPos : Vec3(0); }
bool Vertex::SameAsLastFrame() const {
  const EditableMesh* mesh = ContextMesh();
  return mesh && mesh->lastFramePointedUv == this;
}

// Gives zero when the vertex has no point or its index lies outside the table.
Vec2 Vertex::GetUv(int channel) const {
  if (!meshPoint || uvIndex < 0 || uvIndex >= std::ssize(meshPoint->sharedV2S)) return Vec2(0);
  return meshPoint->sharedV2S[uvIndex][channel == 1 ? 1 : 0];
}

UvPair Vertex::Pair() const { return {GetUv(0), GetUv(1)}; }
void Vertex::SetUvIndexBy(const UvPair& pair) { SetUvIndexBy(pair[0], pair[1]); }
// Needs a point. The lookup may append to the table, so references into `sharedV2S` must not be
// held across this call.
void Vertex::SetUvIndexBy(Vec2 uv0, Vec2 uv1) { uvIndex = meshPoint->GetIndexFor(uv0, uv1); }

// Replaces the edited channel and keeps the other one. Other vertices that used the old pair are
// not moved. The result is false when the lookup ends at the same entry, which also happens for a
// change within the tolerance of `Same::Uv`.
bool Vertex::SetUvIndexBy(Vec2 uvEdited) {
  UvPair pair = Pair();
  pair[EditedChannel()] = uvEdited;
  const int before = uvIndex;
  SetUvIndexBy(pair);
  return before != uvIndex;
}

Vec2 Vertex::EditedUv() const { return GetUv(EditedChannel()); }

// Writes into the table entry itself, so all vertices of the point with this index move together;
// `SetUvIndexBy` moves this one alone.
void Vertex::SetSharedEditedUv(Vec2 value) {
  if (!meshPoint || uvIndex < 0 || uvIndex >= std::ssize(meshPoint->sharedV2S)) return;
  meshPoint->sharedV2S[uvIndex][EditedChannel()] = value;
}

bool Vertex::SameUv(Vec2 uv0, Vec2 uv1) const {
  return Same::Near(GetUv(0), uv0) && Same::Near(GetUv(1), uv1);
}
void Vertex::UVto01Space() { SetUvIndexBy(Wrap01(EditedUv())); }

// Tiles are whole-number cells: 0.2 and 0.9 share tile 0, while 1.0 lies in tile 1 and -0.1 in
// tile -1.
bool Vertex::SameTileAs(const Vertex& other) const {
  const Vec2 a = glm::floor(EditedUv());
  const Vec2 b = glm::floor(other.EditedUv());
  return a.x == b.x && a.y == b.y;
}

bool Vertex::ConnectedTo(const MeshPoint* point) const {
  return std::ranges::any_of(triangles, [&](const Triangle* t) { return t->Includes(point); });
}
bool Vertex::ConnectedTo(const Vertex* vertex) const {
  return std::ranges::any_of(triangles, [&](const Triangle* t) { return t->Includes(vertex); });
}

// The first match in triangle order wins. Where the triangles of this vertex meet the point at
// different vertices, as on a UV seam, the others are not reported.
Vertex* Vertex::GetConnectedUVinVertex(const MeshPoint* point) const {
  for (const Triangle* t : triangles) {
    for (Vertex* corner : t->vertexes) {
      if (corner && corner->meshPoint == point) return corner;
    }
  }
  return nullptr;
}

std::vector<Triangle*> Vertex::GetTrianglesFromLine(const Vertex* vertex) const {
  std::vector<Triangle*> found;
  for (Triangle* t : triangles) {
    if (t->Includes(vertex)) found.push_back(t);
  }
  return found;
}

bool Vertex::SetColor(const Color& col) {
  if (color.r == col.r && color.g == col.g && color.b == col.b && color.a == col.a) return false;
  color = col;
  return true;
}

// Channel 1 gives the values 1, 0, 1 to channels 0 to 2; a channel outside that range gives 1 to
// all three.
void Vertex::SetColor_OppositeTo(ColorChanel chan) {
  for (int i = 0; i < 3; ++i) {
    BwMath::SetValueOn(static_cast<ColorChanel>(i), color,
                       static_cast<int>(chan) == i ? 0.0f : 1.0f);
  }
}

// Above 0.9 counts as on, so 0.95 turns to 0 and 0.5 turns to 1.
void Vertex::FlipChanel(ColorChanel chan) {
  BwMath::SetValueOn(chan, color, BwMath::GetValueFrom(chan, color) > 0.9f ? 0.0f : 1.0f);
}

// Counts the channels among red, green and blue that are above 0.9 and returns the last one that
// is not, or 3 when all are. The answer is unambiguous only for a count of 2: (1, 1, 0) gives
// count 2 and channel 2, but (1, 0, 0) gives count 1 and also channel 2.
int Vertex::GetZeroChanelIfOne(int& count) const {
  count = 0;
  int zero = 3;
  for (int i = 0; i < 3; ++i) {
    if (Channel(color, i) > 0.9f) {
      ++count;
    } else {
      zero = i;
    }
  }
  return zero;
}

// Prefers this vertex's own colour, then the first other vertex of the point with exactly two
// channels on. 3 means that none qualifies.
int Vertex::GetZeroChanel_AifNotOne() const {
  int count = 0;
  const int own = GetZeroChanelIfOne(count);
  if (count == 2) return own;
  if (!meshPoint) return 3;
  for (const Vertex* other : meshPoint->vertices) {
    if (other == this) continue;
    const int zero = other->GetZeroChanelIfOne(count);
    if (count == 2) return zero;
  }
  return 3;
}

CfgEncoder Vertex::Encode() {
  CfgEncoder cody;
  // "uvi" is a position in the point's pair table, so it reads back correctly only with the pairs
  // that `MeshPoint::Encode` writes in the same order.
  cody.Add("i", static_cast<std::int32_t>(finalIndex))
      .Add_IfNotZero("cg", groupIndex)
      .Add_IfNotZero("uvi", uvIndex)
      .Add_IfNotWhite("col", color)
      .Add("bw", boneWeight);
  return cody;
}

bool Vertex::Decode(std::string_view tag, std::string_view data) {
  if (tag == "i") {
    finalIndex = ToInt(data);
    // Registration follows the assignment so that the mesh sees the index just read. Outside the
    // decoding of a mesh there is nothing to register with.
    if (EditableMesh* mesh = EditableMesh::decodedEditableMesh) mesh->RegisterDecoded(this);
  } else if (tag == "cg") {
    groupIndex = ToInt(data);
  } else if (tag == "uvi") {
    uvIndex = ToInt(data);
  } else if (tag == "col") {
    color = ToColor(data);
  } else if (tag == "bw") {
    boneWeight = DecodeExtensions::ToBoneWeight(data);
  } else {
    return false;
  }
  return true;
}

// Points.

MeshPoint::MeshPoint(EditableMesh* mesh, Vec3 position, bool editing)
    : owner(mesh), localPos(position) {
  // Only points made while editing follow the painter's setting.
  if (editing) smoothNormal = MeshSettings::Read().newVerticesSmooth;
}

MeshPoint::MeshPoint(EditableMesh* mesh, const MeshPoint& other, Vec3 position)
    : owner(mesh), localPos(position) {
  CopyFrom(other);
}

// Copies just the shading and edge settings; UV pairs, vertices and blend shapes stay with the
// other point.
void MeshPoint::CopyFrom(const MeshPoint& other) {
  smoothNormal = other.smoothNormal;
  edgeStrength = other.edgeStrength;
}

// Only the vertex list is emptied: the UV pairs remain, and the vertices taken off it still name
// this point.
void MeshPoint::Reboot(Vec3 position) {
  localPos = position;
  vertices.clear();
}

Vec3 MeshPoint::WorldPos() const { return MeshEditContext::ToWorldPoint(localPos); }
void MeshPoint::SetWorldPos(Vec3 world) { localPos = MeshEditContext::ToLocalPoint(world); }

// Sums the sharp normals of the triangles around the point and normalises the sum. It is worked
// out anew on each call, and `normal` keeps the latest result.
Vec3 MeshPoint::GetNormal() {
  normal = Vec3(0);
  for (Vertex* vertex : vertices) {
    for (Triangle* t : vertex->triangles) normal += t->GetSharpNormal();
  }
  normal = Normalized(normal);
  return normal;
}

Vec3 MeshPoint::GetWorldNormal() { return MeshEditContext::ToWorldDirection(GetNormal()); }

bool MeshPoint::SameAsLastFrame() const {
  const EditableMesh* mesh = ContextMesh();
  return mesh && mesh->lastFramePointedUv && mesh->lastFramePointedUv->meshPoint == this;
}

bool MeshPoint::SetSmoothNormal(bool to) {
  if (smoothNormal == to) return false;
  smoothNormal = to;
  return true;
}

float MeshPoint::DistanceTo(const MeshPoint& other) const {
  return glm::length(localPos - other.localPos);
}

// Returns the first pair within tolerance, else appends one. As entries are only added at the end,
// indexes already held by vertices stay valid. With one pair of zeros in the table, asking for
// (0.000001, 0) and (0, 0) returns 0, while (1, 0) and (0, 0) is added as 1.
int MeshPoint::GetIndexFor(Vec2 uv0, Vec2 uv1) {
  for (std::size_t i = 0; i < sharedV2S.size(); ++i) {
    if (Same::Pair(sharedV2S[i], uv0, uv1)) return static_cast<int>(i);
  }
  sharedV2S.push_back({uv0, uv1});
  return static_cast<int>(sharedV2S.size()) - 1;
}

void MeshPoint::CleanEmptyIndexes() {
  std::vector<bool> used(sharedV2S.size(), false);
  for (const Vertex* vertex : vertices) {
    if (vertex->uvIndex >= 0 && vertex->uvIndex < std::ssize(used)) used[vertex->uvIndex] = true;
  }
  // Also leaves here for an empty table.
  if (std::ranges::all_of(used, [](bool u) { return u; })) return;
  std::vector<int> newIndex(used.size(), 0);
  int next = 0;
  for (std::size_t i = 0; i < used.size(); ++i) {
    // Each entry's new place is the number of used entries before it. With entries 0 and 2 used
    // out of three, the map is 0, 1, 1, so a vertex at 2 moves to 1; the value for the unused
    // entry is never looked up.
    newIndex[i] = next;
    if (used[i]) ++next;
  }
  InlineList<UvPair, 1> kept;
  kept.reserve(next);
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (used[i]) kept.push_back(sharedV2S[i]);
  }
  sharedV2S = std::move(kept);
  for (Vertex* vertex : vertices) {
    if (vertex->uvIndex >= 0 && vertex->uvIndex < std::ssize(newIndex))
      vertex->uvIndex = newIndex[vertex->uvIndex];
  }
}

// Wraps the table in place, so indexes stay as they are. Pairs that become equal, such as 0.25 and
// 1.25, remain separate entries.
void MeshPoint::UVto01Space() {
  const int channel = EditedChannel();
  for (UvPair& pair : sharedV2S) pair[channel] = Wrap01(pair[channel]);
}

void MeshPoint::PixPerfect() {
  const std::optional<Vec2Int> size = MeshSettings::Read().targetTextureSize;
  if (!size) return;
  const float w = 2.0f * static_cast<float>(size->x);
  const float h = 2.0f * static_cast<float>(size->y);
  for (UvPair& pair : sharedV2S) {
    for (Vec2& uv : pair) uv = {std::nearbyint(uv.x * w) / w, std::nearbyint(uv.y * h) / h};
  }
}

std::vector<Triangle*> MeshPoint::Triangles() const {
  std::vector<Triangle*> all;
  for (const Vertex* vertex : vertices)
    all.insert(all.end(), vertex->triangles.begin(), vertex->triangles.end());
  return all;
}

// Compares the number of vertices with the number of triangle corners they serve: four corners on
// three vertices give false, on four give true. A point without triangles gives true.
bool MeshPoint::AllPointsUnique() const {
  std::size_t count = 0;
  for (const Vertex* vertex : vertices) count += vertex->triangles.size();
  return vertices.size() >= count;
}

Triangle* MeshPoint::GetTriangleFromLine(const MeshPoint* other) const {
  for (const Vertex* vertex : vertices) {
    for (Triangle* t : vertex->triangles) {
      if (t->Includes(other)) return t;
    }
  }
  return nullptr;
}

std::vector<Triangle*> MeshPoint::GetTrianglesFromLine(const MeshPoint* other) const {
  std::vector<Triangle*> found;
  for (const Vertex* vertex : vertices) {
    for (Triangle* t : vertex->triangles) {
      if (t->Includes(other)) found.push_back(t);
    }
  }
  return found;
}

std::vector<LineData> MeshPoint::GetAllLines_USES_Tris_Listing() const {
  // Every line around the point starts or ends here, so its far point names the edge: the first
  // line met for a far point keeps its place and counts the ones met after it.
  std::vector<LineData> lines;
  // Holds positions in `lines` rather than pointers, which would dangle when the vector grows.
  std::unordered_map<const MeshPoint*, std::size_t> byFarPoint;
  for (const Vertex* vertex : vertices) {
    for (Triangle* t : vertex->triangles) {
      if (t->NumberOf(vertex) < 0) continue;  // a stale entry: the corner has moved on
      for (LineData& line : t->GetLinesFor(vertex)) {
        const MeshPoint* farPoint = line[0] == this ? line[1] : line[0];
        // `lines.size()` is the place a new line is about to take, so it must be read before the
        // push.
        const auto [found, added] = byFarPoint.try_emplace(farPoint, lines.size());
        if (added) {
          lines.push_back(line);
        } else {
          ++lines[found->second].trianglesCount;
        }
      }
    }
  }
  return lines;
}

void MeshPoint::ClearColor(ColorMask bm) {
  for (Vertex* vertex : vertices) BwMath::SetValuesOn(bm, vertex->color, Color(0, 0, 0, 1));
}

// Touches only the vertices that share a triangle with `other`, and only at this end of the line;
// `FlipChanelOnLine` calls it once from each end.
void MeshPoint::SetChanel(ColorChanel chan, const MeshPoint* other, float value) {
  for (Vertex* vertex : vertices) {
    if (vertex->ConnectedTo(other)) BwMath::SetValueOn(chan, vertex->color, value);
  }
}

void MeshPoint::SetColorOnLine(const Color& col, ColorMask bm, const MeshPoint* other) {
  for (Vertex* vertex : vertices) {
    if (vertex->ConnectedTo(other)) BwMath::SetValuesOn(bm, vertex->color, col);
  }
}

bool MeshPoint::FlipChanelOnLine(ColorChanel chan, MeshPoint* other) {
  EditableMesh* mesh = ContextMesh();
  if (mesh && MeshSettings::Read().makeVerticesUniqueOnEdgeColoring && !vertices.empty() &&
      !other->vertices.empty()) {
    // Done before the colours are read, so that the product and the new value both apply to the
    // vertices the line has afterwards.
    mesh->GiveLineUniqueVerticesRefreshTriangleListing(LineData(this, other));
  }
  // The line counts as on only if the product over both ends exceeds 0.9. Values 1, 1, 1, 1 switch
  // it off; a single 0 among them switches it on, and so do two values of 0.94, whose product is
  // about 0.88.
  float product = 1;
  for (Vertex* vertex : vertices) {
    if (!vertex->ConnectedTo(other)) continue;
    product *= BwMath::GetValueFrom(chan, vertex->color);
    if (Vertex* partner = vertex->GetConnectedUVinVertex(other))
      product *= BwMath::GetValueFrom(chan, partner->color);
  }
  const float value = product > 0.9f ? 0.0f : 1.0f;
  SetChanel(chan, other, value);
  other->SetChanel(chan, this, value);
  if (mesh) mesh->SetDirty(true);
  return value == 1.0f;
}

// Clears a channel at both ends where the two values multiply to more than 0.9: 1 and 1 are
// cleared, 1 and 0.5 are kept. All four channels are tested, alpha included.
void MeshPoint::RemoveBorderFromLine(const MeshPoint* other) {
  for (Vertex* vertex : vertices) {
    if (!vertex->ConnectedTo(other)) continue;
    Vertex* partner = vertex->GetConnectedUVinVertex(other);
    if (!partner) continue;
    for (int i = 0; i < 4; ++i) {
      const auto chan = static_cast<ColorChanel>(i);
      if (BwMath::GetValueFrom(chan, vertex->color) * BwMath::GetValueFrom(chan, partner->color) >
          0.9f) {
        BwMath::SetValueOn(chan, vertex->color, 0);
        BwMath::SetValueOn(chan, partner->color, 0);
      }
    }
  }
}

// Searches all points of the mesh; of equally near ones the first in the list wins. A mesh with no
// other point is left alone.
void MeshPoint::MergeWithNearest(EditableMesh& mesh) {
  MeshPoint* nearest = nullptr;
  float best = 0;
  for (MeshPoint* point : mesh.meshPoints) {
    if (point == this) continue;
    const float d = DistanceTo(*point);
    if (!nearest || d < best) {
      nearest = point;
      best = d;
    }
  }
  if (nearest) mesh.Merge(this, nearest);
}

// Each pair is read while the vertex still belongs to `pointB`, then looked up in this point's
// table. `pointB` must be another point, since this list grows while the other is walked. `pointB`
// keeps its own list and is only flagged.
void MeshPoint::StripPointData_StageForDeleteFrom(MeshPoint* pointB) {
  for (Vertex* vertex : pointB->vertices) {
    const UvPair pair = vertex->Pair();
    vertices.push_back(vertex);
    vertex->meshPoint = this;
    vertex->SetUvIndexBy(pair);
  }
  pointB->stagedForDeletion = true;
}

void MeshPoint::RunDebug() {
  std::vector<Vertex*> kept;
  for (Vertex* vertex : vertices) {
    if (vertex->triangles.empty()) {
      if (owner) owner->Forget(vertex);
    } else {
      kept.push_back(vertex);
    }
  }
  // The list is replaced before the cleanup below, so that pairs used only by forgotten vertices
  // count as unused and are removed.
  vertices.assign(kept.begin(), kept.end());
  for (Vertex* vertex : vertices) vertex->RunDebug();
  CleanEmptyIndexes();
}

CfgEncoder MeshPoint::Encode() {
  CfgEncoder cody;
  // "u0" must come before its "u1": on reading, "u0" opens a new pair and "u1" fills in the last
  // one opened.
  for (const UvPair& pair : sharedV2S) cody.Add("u0", pair[0]).Add("u1", pair[1]);
  if (!vertices.empty()) {
    CfgEncoder list;
    for (Vertex* vertex : vertices) list.Add("e", vertex->Encode());
    cody.Add("uvs", list);
  }
  cody.Add("pos", localPos)
      .Add_IfTrue("smth", smoothNormal)
      .Add_IfNotZero("shad", shadowBake)
      .Add_IfNotEpsilon("edge", edgeStrength);
  if (!shapes.empty()) {
    // Two levels of "e" records: the outer ones are shapes, the inner ones the frames of a shape.
    CfgEncoder outer;
    for (std::vector<BlendFrame>& frames : shapes) {
      if (frames.empty()) continue;
      CfgEncoder inner;
      for (BlendFrame& frame : frames) inner.Add("e", frame.Encode());
      outer.Add("e", inner);
    }
    cody.Add("bs", outer);
  }
  return cody;
}

bool MeshPoint::Decode(std::string_view tag, std::string_view data) {
  if (tag == "u0") {
    // The second UV stays zero unless a "u1" follows. Pairs are appended to those the point
    // already has.
    sharedV2S.push_back({ToVector2(data), Vec2(0)});
  } else if (tag == "u1") {
    // Nothing to apply it to: the record is reported and the rest of the point is read.
    if (sharedV2S.empty()) {
      Log::Error(fmt::format("u1|{}\nA second UV with no pair before it", data));
    } else {
      sharedV2S.back()[1] = ToVector2(data);
    }
  } else if (tag == "uvs") {
    // The previous value is put back on both ways out. If it were not restored after an exception,
    // later decoded vertices could be tied to this point.
    MeshPoint* const previous = std::exchange(currentlyDecoded, this);
    std::vector<Vertex*> read;
    try {
      CfgDecoder cody(data);
      for (const std::string_view element : cody) {
        (void)element;
        Vertex* vertex = Vertex::MakeDecoded();
        read.push_back(vertex);
        vertex->Decode(cody.GetData());
      }
    } catch (...) {
      currentlyDecoded = previous;
      throw;
    }
    currentlyDecoded = previous;
    // Reached only when all vertices were read, so a failure part way leaves the point's list as
    // it was.
    vertices.assign(read.begin(), read.end());
  } else if (tag == "pos") {
    localPos = ToVector3(data);
  } else if (tag == "smth") {
    smoothNormal = data == CfgEncoder::IsTrueTag;
  } else if (tag == "shad") {
    shadowBake = ToVector4(data);
  } else if (tag == "edge") {
    edgeStrength = ToFloat(data);
  } else if (tag == "bs") {
    // Read into a local list first, so an exception leaves the existing shapes in place.
    std::vector<std::vector<BlendFrame>> read;
    CfgDecoder outer(data);
    for (const std::string_view shapeTag : outer) {
      (void)shapeTag;
      std::vector<BlendFrame>& frames = read.emplace_back();
      CfgDecoder inner(outer.GetData());
      for (const std::string_view frameTag : inner) {
        (void)frameTag;
        frames.emplace_back().Decode(inner.GetData());
      }
    }
    shapes = std::move(read);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine::PainterMesh
