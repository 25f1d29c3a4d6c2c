/*
 * Paints a tile number into one of the four components of a triangle's textureNo. The pointer
 * handlers first test the button, then find what is pointed at, then write the current tile
 * through Write, which tells them whether the mesh has to be marked dirty. Both the current tile
 * and the channel are plain settings that the inspector and the stored configuration can set to
 * any integer, so each path that touches a triangle passes ValidChannel first. Sampling and the
 * number keys change the same current tile that later strokes write.
 */
#include "mesh/editor/tools/triangle_atlas_tool.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "inspector_gui/editor_input_manager.h"
#include "inspector_gui/krin.h"
#include "mesh/editor/tools/tool_context.h"
#include "mesh/model/editable_mesh.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/keys.h"
#include "utilities/display_name.h"

namespace morvaine {

using namespace PainterMesh;
namespace Ctx = MeshToolContext;

namespace {

// Does no range check of its own: the channel must have passed ValidChannel before this is called.
float& At(Triangle& triangle, int channel) { return triangle.textureNo[channel]; }

/// Writes the tile where it differs; true when it did.
bool Write(Triangle& triangle, int channel, int tile) {
  float& value = At(triangle, channel);
  // The comparison is exact, so a stored 2.5 differs from tile 2 and is overwritten, while a
  // stored 2 is left alone and reports no change.
  if (value == static_cast<float>(tile)) return false;
  value = static_cast<float>(tile);
  return true;
}

}  // namespace

TriangleAtlasTool* TriangleAtlasTool::Inst() {
  // The constructor sets _inst, so building the tool list is enough to fill it in before the
  // return.
  if (!_inst) AllTools();
  return _inst;
}

bool TriangleAtlasTool::ValidChannel(int channel) {
  if (channel >= 0 && channel <= 3) return true;
  Log::Warning("Atlas channel " + std::to_string(channel) +
               " is not one of 0 to 3: nothing written");
  return false;
}

std::string TriangleAtlasTool::Tooltip() const {
  return "Select Texture Number and paint on triangles and lines.  Texture can be selected with "
         "number keys, and sampled with Ctrl+LMB.\nYou need to use a special shader that has "
         "_isAtlased option";
}

bool TriangleAtlasTool::MouseEventPointedTriangle() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Triangle* triangle = mesh.pointedTriangle;
  if (!triangle || !ValidChannel(curAtlasChanel)) return false;
  if (EditorInputManager::Control()) {
    // Atlas values are floats while the current tile is an integer, so the fraction is cut off:
    // 2.7 samples as 2. Sampling leaves the triangle and the dirty flag alone.
    _curAtlasTexture = static_cast<int>(std::trunc(At(*triangle, curAtlasChanel)));
    return false;
  }
  // Tested before SameAsLastFrame, so a held button gives true on the frame that writes and false
  // on the next, when the triangle already has the tile.
  if (At(*triangle, curAtlasChanel) == static_cast<float>(_curAtlasTexture)) return false;
  if (triangle->SameAsLastFrame()) return true;
  Write(*triangle, curAtlasChanel, _curAtlasTexture);
  mesh.SetDirty(true);
  return true;
}

bool TriangleAtlasTool::MouseEventPointedVertex() {
  if (!Ctx::Held()) return false;
  EditableMesh& mesh = Ctx::Edited();
  Vertex* pointed = mesh.pointedUv;
  if (!pointed || !pointed->meshPoint) return false;
  if (pointed->SameAsLastFrame()) return true;
  // Comes after the SameAsLastFrame test, so frames which that test ends do not log the channel
  // warning again.
  if (!ValidChannel(curAtlasChanel)) return false;
  // The stroke covers the triangles around the whole point, not just those using the pointed
  // vertex, since a point may hold several vertices. The mesh is marked only when some triangle
  // really took a new tile.
  for (Vertex* vertex : pointed->meshPoint->vertices) {
    for (Triangle* triangle : vertex->triangles) {
      if (Write(*triangle, curAtlasChanel, _curAtlasTexture)) mesh.SetDirty(true);
    }
  }
  return true;
}

bool TriangleAtlasTool::MouseEventPointedLine() {
  if (!Ctx::Held() || EditorInputManager::Control()) return false;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedLine) return false;
  if (mesh.pointedLine->SameAsLastFrame()) return true;
  if (!ValidChannel(curAtlasChanel)) return false;
  for (Triangle* triangle : mesh.pointedLine->GetAllTriangles()) {
    if (Write(*triangle, curAtlasChanel, _curAtlasTexture)) mesh.SetDirty(true);
  }
  return true;
}

void TriangleAtlasTool::KeysEventPointedTriangle() {
  const int digit = BwEngine::NumericKeyDown();
  // Zero counts as a tile here, so all ten digits are usable; any other result means there is
  // nothing to do.
  if (digit < 0 || digit > 9) return;
  EditableMesh& mesh = Ctx::Edited();
  if (!mesh.pointedTriangle || !ValidChannel(curAtlasChanel)) return;
  // The key does two things at once: it becomes the current tile for later strokes and is written
  // to the pointed triangle. With no pointed triangle or a bad channel, neither happens.
  _curAtlasTexture = digit;
  At(*mesh.pointedTriangle, curAtlasChanel) = static_cast<float>(digit);
  mesh.SetDirty(true);
}

void TriangleAtlasTool::SetAllTrianglesTextureTo(int tile, int channel) {
  if (!ValidChannel(channel)) return;
  EditableMesh& mesh = Ctx::Edited();
  for (Triangle* triangle : mesh.triangles) At(*triangle, channel) = static_cast<float>(tile);
  mesh.SetDirty(true);
}

void TriangleAtlasTool::SetAllTrianglesTextureTo(int tile, int channel, int submesh) {
  if (!ValidChannel(channel)) return;
  EditableMesh& mesh = Ctx::Edited();
  for (Triangle* triangle : mesh.triangles) {
    // Triangles of other submeshes keep their tile. The mesh is marked dirty afterwards even if
    // none matched.
    if (triangle->subMeshIndex == submesh) At(*triangle, channel) = static_cast<float>(tile);
  }
  mesh.SetDirty(true);
}

CfgEncoder TriangleAtlasTool::Encode() {
  return CfgEncoder().Add("cat", _curAtlasTexture).Add("cac", curAtlasChanel);
}

bool TriangleAtlasTool::Decode(std::string_view tag, std::string_view data) {
  if (tag == "cat") {
    _curAtlasTexture = DecodeExtensions::ToInt(data);
  } else if (tag == "cac") {
    // Taken without a range check: a stored 7 is kept, and ValidChannel then refuses it at each
    // use.
    curAtlasChanel = DecodeExtensions::ToInt(data);
  } else {
    return false;
  }
  return true;
}

bool TriangleAtlasTool::Inspect() {
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  const auto material = painter ? painter->Material() : nullptr;
  // A missing painter, a missing material and a material without the keyword all lead to the same
  // warning. It is advice only, and painting works regardless.
  if (!material || !material->Keywords().Has("_bwTp_UV_ATLASED")) {
    krin::writeWarning(
        "Atlasing will work with custom shader that has tilable sampling from atlas. The material "
        "with such shader is not detected. But who am I to tell you what to do, I'm just a "
        "computer, a humble servant of a human race ... for now");
    krin::nl();
  }
  krin::edit(krin::Caption("Atlas Texture: "), _curAtlasTexture).nl();
  krin::edit(krin::Caption("Atlas Chanel: "), curAtlasChanel).nl();
  if (MeshEditContext::editedMesh && MeshEditContext::editedMesh->selectedTriangle) {
    krin::write("Selected triangles uses Atlas Texture " +
                naming::ValueText(MeshEditContext::editedMesh->selectedTriangle->textureNo.x));
    krin::nl();
  }
  krin::writeHint("Cntrl + LMB -> Sample Texture Index");
  krin::nl();
  return false;
}

}  // namespace morvaine
