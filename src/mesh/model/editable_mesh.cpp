/*
 * Makes, drops, writes and reads the elements of an editable mesh, and shows its settings in the
 * inspector. Elements come from the mesh's pools and are linked by plain pointers, so taking one
 * out of a list goes with clearing the editing state that points at it. Writing numbers the
 * vertices first, then stores points, triangles and the remaining fields under short tags. Reading
 * rebuilds the lists tag by tag, finding triangle corners through `uvsByFinalIndex`, and ends in a
 * validation pass that clamps numbers and drops incomplete triangles. `EditFrom` chooses between
 * the stored text and a fresh conversion of the engine mesh.
 */
#include "mesh/model/editable_mesh.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "inspector_gui/krin.h"
#include "mesh/model/mesh_edit_context.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/format.h"

namespace morvaine::PainterMesh {
namespace {

/// Asks for the first three cache lines of a record, from which its text is written.
inline void PrefetchRecord(const void* record) {
  const auto* bytes = static_cast<const char*>(record);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + 64);
  __builtin_prefetch(bytes + 128);
}

using DecodeExtensions::ToInt;

// Linear search by address; -1 when the element is not listed.
template <class T>
int IndexOf(const std::vector<T*>& list, const T* element) {
  const auto found = std::ranges::find(list, element);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Clamps a value that a text gave, logging the change.
int Clamped(int value, int min, int max, std::string_view what) {
  // `std::clamp` needs min <= max, so a caller that computes its upper bound must keep it from
  // falling below the lower one.
  const int clamped = std::clamp(value, min, max);
  if (clamped != value)
    Log::Warning(fmt::format("Editable mesh text: {} {} taken as {}", what, value, clamped));
  return clamped;
}

}  // namespace

// Making elements.

MeshPoint* EditableMesh::NewPoint(Vec3 position, bool editing) {
  return pointPool_.Make(this, position, editing);
}

MeshPoint* EditableMesh::NewPoint(const MeshPoint& copyFrom, Vec3 position) {
  return pointPool_.Make(this, copyFrom, position);
}

Triangle* EditableMesh::NewTriangle() { return trianglePool_.Make(this); }

Triangle* EditableMesh::NewTriangle(std::span<Vertex* const> corners) {
  return trianglePool_.Make(this, corners);
}

void EditableMesh::RegisterDecoded(Vertex* vertex) {
  const int index = vertex->finalIndex;
  // Each vertex takes at least a byte of text, so an index above the text's length cannot be
  // sound. In a text of 500 bytes an index of 2000000 is left out here, before the resize below
  // could allocate for it.
  if (index < 0 || static_cast<std::size_t>(index) > decodeLimit_) return;
  if (uvsByFinalIndex.size() <= static_cast<std::size_t>(index))
    uvsByFinalIndex.resize(index + 1, nullptr);
  // When two vertices give the same index, the later one takes the slot.
  uvsByFinalIndex[index] = vertex;
}

Vertex* EditableMesh::DecodedVertex(int finalIndex) const {
  if (finalIndex < 0 || static_cast<std::size_t>(finalIndex) >= uvsByFinalIndex.size())
    return nullptr;
  // May still be null: slots skipped over by the resize in `RegisterDecoded` stay empty.
  return uvsByFinalIndex[finalIndex];
}

// Keeping references sound.

void EditableMesh::Forget(const Vertex* vertex) {
  if (!vertex) return;
  if (selectedUv == vertex) selectedUv = nullptr;
  if (pointedUv == vertex) pointedUv = nullptr;
  if (lastFramePointedUv == vertex) lastFramePointedUv = nullptr;
  for (std::optional<LineData>* line : {&selectedLine, &pointedLine, &lastFramePointedLine}) {
    if (*line && (*line)->Includes(vertex)) line->reset();
  }
  // Tested before the slots are cleared, while the vertex can still be found in the set. A count
  // of 0 discards the whole set, although the other slots keep their pointers.
  if (IsInTriangleSet(vertex)) triVertices = 0;
  for (Vertex*& slot : triangleSet) {
    if (slot == vertex) slot = nullptr;
  }
}

void EditableMesh::Forget(const MeshPoint* point) {
  if (!point) return;
  // A point that another took over still lists the vertices it gave away; those live on.
  for (const Vertex* vertex : point->vertices) {
    if (vertex->meshPoint == point) Forget(vertex);
  }
  for (Vertex** slot : {&selectedUv, &pointedUv, &lastFramePointedUv}) {
    // Catches a vertex that names this point without being in its list, which the loop above
    // cannot reach.
    if (*slot && (*slot)->meshPoint == point) *slot = nullptr;
  }
  for (std::optional<LineData>* line : {&selectedLine, &pointedLine, &lastFramePointedLine}) {
    if (*line && (*line)->Includes(point)) line->reset();
  }
  if (IsInTriangleSet(point)) triVertices = 0;
  // Erases every occurrence, so a point dragged under several entries leaves none behind.
  std::erase(_draggedVertices, point);
}

void EditableMesh::Forget(const Triangle* triangle) {
  if (!triangle) return;
  if (selectedTriangle == triangle) selectedTriangle = nullptr;
  if (pointedTriangle == triangle) pointedTriangle = nullptr;
  if (lastFramePointedTriangle == triangle) lastFramePointedTriangle = nullptr;
  for (std::optional<LineData>* line : {&selectedLine, &pointedLine, &lastFramePointedLine}) {
    // The line itself stays selected or pointed at; only its link to the triangle is cut.
    if (*line && (*line)->triangle == triangle) (*line)->triangle = nullptr;
  }
}

void EditableMesh::RemovePoint(MeshPoint* point) {
  // Only the list entry goes. The record stays in the pool, so the pointer is still good for
  // `Forget` and for callers that hold it.
  std::erase(meshPoints, point);
  Forget(point);
}

void EditableMesh::RemoveTriangle(Triangle* triangle) {
  std::erase(triangles, triangle);
  Forget(triangle);
}

bool EditableMesh::HasTriangle(const Triangle* triangle) const {
  return std::ranges::find(triangles, triangle) != triangles.end();
}

void EditableMesh::RemoveVertex(Vertex* vertex) {
  MeshPoint* point = vertex->meshPoint;
  Forget(vertex);
  // A vertex without a point is in no list, so clearing the references to it is all there is to
  // do.
  if (!point) return;
  erase(point->vertices, vertex);
  if (point->vertices.empty()) RemovePoint(point);
}

// Cfg text.

CfgEncoder EditableMesh::Encode() {
  // The text names corners by final index, so the numbering must be current for every write,
  // also while a rebuild is pending.
  AssignIndexes();

  CfgEncoder cody;
  // A group maximum of 0 is not written at all.
  cody.Add_String("n", meshName).Add_IfNotZero("grM", maxGroupIndex);
  // The lists of points and triangles, most of the text, are written into it in place. A large
  // mesh's records are out of the caches: each is asked for some records ahead, with the
  // vertices of its point.
  constexpr std::size_t kAhead = 16;
  if (!meshPoints.empty()) {
    cody.Add_Nested("vrt", [&](CfgEncoder& list) {
      for (std::size_t i = 0; i < meshPoints.size(); ++i) {
        // Points are asked for 16 records ahead and their vertices 8 ahead, because the vertex
        // list can only be walked once the point itself has arrived. At i = 0 that means point 16
        // and the vertices of point 8.
        if (i + kAhead < meshPoints.size()) PrefetchRecord(meshPoints[i + kAhead]);
        if (i + kAhead / 2 < meshPoints.size()) {
          for (const Vertex* vertex : meshPoints[i + kAhead / 2]->vertices) PrefetchRecord(vertex);
        }
        list.Add("e", meshPoints[i]->Encode());
      }
    });
  }
  // Triangles follow the points because their corners are looked up by final index on reading,
  // which works only once the vertices are registered.
  if (!triangles.empty()) {
    cody.Add_Nested("tri", [&](CfgEncoder& list) {
      for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (i + kAhead < triangles.size()) PrefetchRecord(triangles[i + kAhead]);
        if (i + kAhead / 2 < triangles.size()) {
          for (const Vertex* corner : triangles[i + kAhead / 2]->vertexes) {
            // Only the corner's index is fetched, as that is what a triangle's text refers to.
            if (corner) __builtin_prefetch(&corner->finalIndex);
          }
        }
        list.Add("e", triangles[i]->Encode());
      }
    });
  }
  cody.Add("sub", static_cast<std::int32_t>(subMeshCount));
  if (gotBoneWeights) cody.Add_String("wei", CfgEncoder::IsTrueTag);
  {
    CfgEncoder list;
    for (const std::uint32_t v : baseVertex) list.Add("e", v);
    cody.Add("bv", list);
  }
  {
    CfgEncoder colours;
    for (const auto& [group, colour] : groupColors) colours.Add(fmt::to_string(group), colour);
    cody.Add("gcls", colours);
  }
  if (bindPoses) cody.Add_Array("biP", *bindPoses);
  // The two UV2 numbers are written together or not at all; a row of 0 leaves out the current cell
  // too.
  if (uv2DistributeRow > 0) {
    cody.Add("UV2dR", static_cast<std::int32_t>(uv2DistributeRow))
        .Add("UV2cur", static_cast<std::int32_t>(uv2DistributeCurrent));
  }
  if (selectedUv) {
    // The selection is stored as the place of its point in the list, and reading takes that
    // point's first vertex. If the second vertex of point 7 is selected, 7 is written and the
    // first vertex of point 7 comes back. The tag must follow "vrt", since the index is resolved
    // on the spot.
    const int index = IndexOf(meshPoints, selectedUv->meshPoint);
    if (index >= 0) cody.Add("sctdUV", static_cast<std::int32_t>(index));
  }
  if (selectedTriangle) {
    const int index = IndexOf(triangles, selectedTriangle);
    if (index >= 0) cody.Add("sctdTris", static_cast<std::int32_t>(index));
  }
  if (MeshEditContext::perMeshTools) {
    for (IPerMeshToolData* tool : MeshEditContext::perMeshTools()) {
      if (!tool) continue;
      // A tool that returns no text adds no tag.
      if (std::optional<std::string> text = tool->EncodePerMeshData())
        cody.Add_String(tool->StdTag(), *text);
    }
  }
  return cody;
}

void EditableMesh::Decode(std::string_view data) {
  // One static pointer serves all meshes, so texts must not be read on two threads at once. The
  // earlier value is put back on both ways out, which lets a read nested in another leave the
  // outer one's pointer intact.
  EditableMesh* const previous = std::exchange(decodedEditableMesh, this);
  decodeLimit_ = data.size();
  // Entries of an earlier read would otherwise let a corner resolve to a vertex of the old text.
  uvsByFinalIndex.clear();
  try {
    PainterSystemCfg::Decode(data);
  } catch (...) {
    decodedEditableMesh = previous;
    // A failed read can leave some fields already replaced, so they are brought into range before
    // the exception goes on to a caller that may keep the mesh.
    ValidateDecoded();
    throw;
  }
  decodedEditableMesh = previous;
  ValidateDecoded();
}

// Handles one tag and returns whether anything recognised it.
bool EditableMesh::Decode(std::string_view tag, std::string_view data) {
  if (tag == "n") {
    meshName = data;
  } else if (tag == "grM") {
    maxGroupIndex = ToInt(data);
  } else if (tag == "sub") {
    subMeshCount = ToInt(data);
  } else if (tag == "UV2dR") {
    uv2DistributeRow = ToInt(data);
  } else if (tag == "UV2cur") {
    uv2DistributeCurrent = ToInt(data);
  } else if (tag == "wei") {
    gotBoneWeights = data == CfgEncoder::IsTrueTag;
  } else if (tag == "vrt") {
    std::vector<MeshPoint*> read;
    read.reserve(CfgDecoder::CountRecords(data));
    // The new points gather in `read` and are moved in at the end, so a record that throws leaves
    // the list empty.
    meshPoints.clear();
    CfgDecoder cody(data);
    for (const std::string_view element : cody) {
      (void)element;
      MeshPoint* point = NewPoint();
      read.push_back(point);
      point->Decode(cody.GetData());
    }
    meshPoints = std::move(read);
  } else if (tag == "tri") {
    std::vector<Triangle*> read;
    read.reserve(CfgDecoder::CountRecords(data));
    CfgDecoder cody(data);
    for (const std::string_view element : cody) {
      (void)element;
      Triangle* triangle = NewTriangle();
      read.push_back(triangle);
      // A corner whose index has no registered vertex stays null here; `ValidateDecoded` later
      // removes such triangles.
      triangle->Decode(cody.GetData());
    }
    triangles = std::move(read);
  } else if (tag == "bv") {
    std::vector<std::uint32_t> read;
    CfgDecoder cody(data);
    for (const std::string_view element : cody) {
      (void)element;
      read.push_back(DecodeExtensions::ToUInt(cody.GetData()));
    }
    baseVertex = std::move(read);
  } else if (tag == "gcls") {
    std::map<int, Color> read;
    CfgDecoder cody(data);
    // The tag of each record is the group number itself; if a group appears twice, the last colour
    // wins.
    for (const std::string_view group : cody)
      read[ToInt(group)] = DecodeExtensions::ToColor(cody.GetData());
    groupColors = std::move(read);
  } else if (tag == "biP") {
    std::vector<Mat4> read;
    DecodeExtensions::Decode_Array(data, read);
    bindPoses = std::move(read);
  } else if (tag == "sctdUV") {
    // An index that names no point, or a point without vertices, reads as no selection.
    const int index = ToInt(data);
    selectedUv =
        index >= 0 && index < std::ssize(meshPoints) && !meshPoints[index]->vertices.empty()
            ? meshPoints[index]->vertices.front()
            : nullptr;
  } else if (tag == "sctdTris") {
    // Resolved against the triangles as read, before validation drops any, so the index still
    // matches the list that was written.
    const int index = ToInt(data);
    selectedTriangle = index >= 0 && index < std::ssize(triangles) ? triangles[index] : nullptr;
  } else {
    // Tags not known above are offered to the tools, and the first with a matching tag takes the
    // data. A tool's tag must differ from the mesh's own, which are tested first.
    if (!MeshEditContext::perMeshTools) return false;
    for (IPerMeshToolData* tool : MeshEditContext::perMeshTools()) {
      if (tool && tool->StdTag() == tag) {
        tool->DecodePerMeshData(data);
        return true;
      }
    }
    return false;
  }
  return true;
}

void EditableMesh::ValidateDecoded() {
  maxGroupIndex = Clamped(maxGroupIndex, 0, kMaxGroupIndex, "group index");
  // At least one submesh always remains: a text giving 0 reads as 1.
  subMeshCount = Clamped(subMeshCount, 1, kMaxSubMeshes, "submesh count");
  for (MeshPoint* point : meshPoints) {
    for (Vertex* vertex : point->vertices) {
      vertex->groupIndex = Clamped(vertex->groupIndex, 0, kMaxGroupIndex, "vertex group");
      // A point without UV pairs gets a zero pair, so that the upper bound below is never -1. With
      // two pairs, a `uvIndex` of 5 becomes 1.
      if (point->sharedV2S.empty()) point->sharedV2S.push_back({Vec2(0), Vec2(0)});
      vertex->uvIndex = Clamped(vertex->uvIndex, 0, static_cast<int>(point->sharedV2S.size()) - 1,
                                "UV pair index");
    }
  }
  std::vector<Triangle*> kept;
  kept.reserve(triangles.size());
  for (Triangle* triangle : triangles) {
    if (std::ranges::any_of(triangle->vertexes, [](const Vertex* v) { return v == nullptr; })) {
      Log::Warning(
          "Editable mesh text: a triangle names a vertex that the text lacks; it is left out");
      // The selection may already name this triangle, and it is about to leave the list.
      Forget(triangle);
      continue;
    }
    // The bound is the fixed ceiling, not `subMeshCount`: 300 becomes 255 whatever the count is.
    triangle->subMeshIndex = Clamped(triangle->subMeshIndex, 0, kMaxSubMeshes - 1, "submesh index");
    kept.push_back(triangle);
  }
  triangles = std::move(kept);
  // The point list may have been replaced after the selection was set, as when a new text has
  // points but no selection tag.
  if (selectedUv && IndexOf(meshPoints, selectedUv->meshPoint) < 0) selectedUv = nullptr;
}

// Filling the model.

void EditableMesh::Reset() {
  // Elements made earlier live on in the pools, though no list names them any more. The working
  // numbers of the proximity sort, such as `_distanceLimit`, also carry over.
  meshName = "unnamed";
  SetDirty(false);
  vertexCount = maxGroupIndex = uv2DistributeRow = uv2DistributeCurrent = 0;
  firstBuildRun = gotBoneWeights = false;
  subMeshCount = 1;
  baseVertex.clear();
  groupColors.clear();
  shapes.clear();
  blendWeights.clear();
  bindPoses.reset();
  meshPoints.clear();
  triangles.clear();
  averageSize = 0;
  _draggedVertices.clear();
  _sortVerticesClose.clear();
  _sortVerticesFar.clear();
  uvsByFinalIndex.clear();
  selectedUv = pointedUv = lastFramePointedUv = nullptr;
  selectedLine.reset();
  pointedLine.reset();
  lastFramePointedLine.reset();
  selectedTriangle = pointedTriangle = lastFramePointedTriangle = nullptr;
  triangleSet = {};
  triVertices = 0;
}

bool EditableMesh::EditFrom(const std::shared_ptr<Mesh>& mesh, std::string_view storedText) {
  // Without an engine mesh nothing is read, not even a stored text, and the model stays as it was.
  if (!mesh) return false;
  if (!storedText.empty()) {
    try {
      Decode(storedText);
      // A text that reads without error but yields no triangles counts as unusable, and the mesh
      // is converted instead.
      if (!triangles.empty()) {
        // The text holds no blend-shape names or weights: they come from the mesh it was made of.
        CarryBlendShapesFrom(*mesh);
        return true;
      }
    } catch (const std::exception& e) {
      Log::Warning(fmt::format(
          "The stored editable mesh could not be read ({}); the mesh is converted afresh",
          e.what()));
      // Removes whatever was read before the failure, so that the conversion starts from an empty
      // model.
      Reset();
    }
  }
  BreakMesh(mesh);
  return false;
}

void EditableMesh::CarryBlendShapesFrom(const Mesh& mesh) {
  if (!shapes.empty() || mesh.BlendShapeCount() == 0) return;
  for (const BlendShape& shape : mesh.BlendShapes()) {
    shapes.push_back(shape.name);
    // Name and weight row are appended together, which keeps row s with shape s provided
    // `blendWeights` starts as empty as `shapes`.
    std::vector<float>& weights = blendWeights.emplace_back();
    for (const BlendShapeFrame& frame : shape.frames) weights.push_back(frame.weight);
  }
}

void EditableMesh::CarryBlendShapesFrom(const EditableMesh& replaced) {
  if (!shapes.empty()) return;
  // Copied rather than moved, so the replaced model stays whole.
  shapes = replaced.shapes;
  blendWeights = replaced.blendWeights;
}

}  // namespace morvaine::PainterMesh

namespace morvaine::PainterMesh {

bool EditableMesh::Inspect() {
  // Made before the first widget and read on return, so that it spans every control in between.
  const krin::ChangeWatch changed;
  if (krin::Click("Run Debug").nl()) RunDebug();
  // The point figure is the `vertexCount` field, while triangles are counted from the list.
  krin::nl(BwUtils::F("{0} points; Avg size {1}; {2} sub Meshes; {3} triangles", vertexCount,
                      averageSize, subMeshCount, static_cast<int>(triangles.size())));
  krin::write("Bone Weights");
  if (gotBoneWeights) {
    krin::write(icon::Done, "Got Bone Weights");
    // Clears only the flag, after which `Encode` leaves out the "wei" tag; the points are not
    // touched here.
    if (krin::Click(icon::Delete, "Don't Save Bone Weights")) gotBoneWeights = false;
  } else {
    krin::write(icon::Close, " No Bone Weights");
  }
  krin::nl();
  krin::write("Bind Positions");
  // An empty list of poses is shown the same way as an absent one.
  if (!bindPoses || bindPoses->empty()) {
    krin::write(icon::Close, " No Bind Positions");
  } else {
    krin::write(icon::Done,
                BwUtils::F("Got Bind Positions {0}", static_cast<int>(bindPoses->size())));
    if (krin::Click(icon::Delete, "Remove Bind Positions")) bindPoses.reset();
  }
  krin::nl();
  // The names stand beside the frame weights and every point's frames, by index: a name may be
  // changed, but one taken out, added or moved would hand frames to another shape.
  if (!shapes.empty())
    krin::write_List("Shapes", shapes, [](std::string& name) { return krin::edit(name); });
  return changed;
}

}  // namespace morvaine::PainterMesh
