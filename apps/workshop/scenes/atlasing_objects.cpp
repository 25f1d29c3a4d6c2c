// An atlased strip in the painter scene: two squares that show two tiles of one 2 x 2 atlas.
// Painting across the squares' shared border keeps each dab inside the tile under the pointer,
// and a dab that crosses a tile's edge comes back in at the opposite edge of the same tile.

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "mesh/model/editable_mesh.h"
#include "mesh/model/painter_mesh.h"
#include "painter/modules/tileable_atlasing.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

constexpr int kRows = 2;
constexpr int kTile = 128;
/// The atlas tiles of the strip's two squares.
constexpr int kTiles[] = {0, 3};

/// Four tiles of stripes in four colours, each repeating seamlessly across its own edges.
std::shared_ptr<Texture2D> StripedAtlas() {
  const Color colours[] = {{0.85f, 0.55f, 0.2f, 1},
                           {0.2f, 0.6f, 0.75f, 1},
                           {0.55f, 0.75f, 0.3f, 1},
                           {0.75f, 0.35f, 0.55f, 1}};
  const int side = kTile * kRows;
  auto texture =
      KeptWithScene(std::make_shared<Texture2D>(side, side, TextureFormat::Rgba32, true));
  std::vector<Color> pixels(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Color base = colours[(y / kTile) * kRows + x / kTile];
      const bool stripe = ((x % kTile) / 16 + (y % kTile) / 16) % 2 == 0;
      pixels[static_cast<std::size_t>(y) * side + x] =
          stripe ? base : Color(base.r * 0.7f, base.g * 0.7f, base.b * 0.7f, 1);
    }
  }
  texture->SetPixels(pixels);
  texture->Apply();
  texture->SetName("Striped atlas");
  return texture;
}

/// Two unit squares side by side facing the camera, on tiles 0 and 3, with the tile number in
/// the third component of the first UVs.
std::shared_ptr<Mesh> TwoTileStrip() {
  std::vector<Vec3> vertices;
  std::vector<Vec4> uvs;
  std::vector<std::uint32_t> indices;
  for (int square = 0; square < 2; ++square) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + corner);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.emplace_back(static_cast<float>(square) - 1 + uv.x, uv.y - 0.5f, 0);
      uvs.emplace_back(uv.x, uv.y, static_cast<float>(kTiles[square]), 0);
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("Atlased strip");
  mesh->SetVertices(std::move(vertices));
  mesh->SetUvs(0, std::move(uvs));
  mesh->SetTriangles(std::move(indices));
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

void AddAtlasingObjects(SceneObject& stage) {
  SceneObject& strip = SceneObject::Create("Atlased Strip", &stage);
  strip.GetTransform().SetLocalPosition({-1.0f, 0.55f, 0});
  strip.GetTransform().SetLocalScale(Vec3(0.9f));
  const std::shared_ptr<Mesh> mesh = TwoTileStrip();
  strip.Add<MeshFilter>(mesh);
  auto material = KeptWithScene(Material::Create("Painter/Atlased"));
  material->SetName("Atlased Strip");
  material->SetTexture(PropertyId("_MainTex_ATL"), StripedAtlas());
  material->SetFloat(PropertyId("_bwTp_AtlasTextures"), kRows);
  material->Keywords().Set("_bwTp_UV_ATLASED", true);
  strip.Add<MeshRenderer>(material);
  auto& painter = strip.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  if (auto* module = painter.GetModule<TileableAtlasingComponentModule>())
    module->atlasRows = kRows;
  // An editable mesh keeps a triangle's tile, which the atlased profile packs into the third UV
  // component; one made of the engine mesh would put every triangle of an edited copy on tile 0.
  PainterMesh::EditableMesh editable(painter);
  for (PainterMesh::Triangle* triangle : editable.triangles) {
    float x = 0;
    for (const PainterMesh::Vertex* corner : triangle->vertexes) x += corner->meshPoint->localPos.x;
    triangle->textureNo = Vec4(static_cast<float>(kTiles[x > 0 ? 1 : 0]), 0, 0, 0);
  }
  painter.selectedMeshProfile = "Standard_Atlased";
  painter.SetSavedEditableMesh(editable.Encode().ToString());
}

}  // namespace morvaine::workshop
