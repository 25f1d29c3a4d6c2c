/*
 * Builds a scene of a fogged sea bed that the pointer can heap up. The heights, two tiled layers
 * and a map of their shares are computed into one TerrainData, which the terrain, its collider and
 * the camera's component share. Each frame that component circles the camera, casts a ray through
 * the pointer, moves the marker to the hit and, while the button is held, writes raised samples
 * back into the data. The map is worked out once from the first shape, so heaping sand leaves the
 * weed where it was.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/physics/terrain_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/lighting.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "engine/scene/transform.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

// Samples along each side, so there are 64 cells between them and a place from 0 to 1 is scaled by
// 64, not 65.
constexpr int kResolution = 65;
constexpr Vec3 kSize{60, 7, 60};

/// A number in 0..1 that looks random but is the same for the same cell every run.
float Speckle(int x, int y) {
  // Unsigned, so that the products wrap round on overflow instead of being undefined. Cell (0, 0)
  // hashes to 0 and gives 0.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

/// A square texture of `size` pixels drawn by `color` (x, y in 0..1), which repeats.
template <class Paint>
std::shared_ptr<Texture2D> Painted(const char* name, int size, Paint color) {
  std::vector<Color> pixels;
  // The painter gets whole pixel indices, 0 to size - 1, row by row.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) pixels.push_back(color(x, y));
  }
  auto texture = std::make_shared<Texture2D>(size, size, TextureFormat::Rgba32, true);
  texture->SetName(name);
  texture->SetPixels(pixels);
  texture->SetWrap(WrapMode::Repeat);
  texture->SetFilter(FilterMode::Trilinear);
  texture->Apply();
  return texture;
}

std::shared_ptr<TerrainLayer> Layer(std::shared_ptr<Texture2D> texture, Vec2 tile, Vec2 offset) {
  auto layer = std::make_shared<TerrainLayer>();
  // Read the name before the next line moves the pointer away.
  layer->SetName(texture->Name());
  layer->SetDiffuseTexture(std::move(texture));
  layer->SetTileSize(tile);
  layer->SetTileOffset(offset);
  return layer;
}

/// Dunes of sand with ridges of weed along their crests.
std::shared_ptr<TerrainData> SeaBed() {
  auto data = std::make_shared<TerrainData>();
  data->SetName("Sea bed");
  data->SetHeightmapResolution(kResolution);
  data->SetSize(kSize);
  std::vector<float> heights;
  for (int y = 0; y < kResolution; ++y) {
    for (int x = 0; x < kResolution; ++x) {
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      // A share of kSize.y. The terms keep it between 0.06 and 0.77, that is 0.42 to 5.39 units,
      // so nothing needs clamping.
      heights.push_back(0.4f + 0.22f * std::sin(fx * 0.21f) * std::cos(fy * 0.17f) +
                        0.12f * std::sin(0.09f * fx + 0.13f * fy) + 0.03f * Speckle(x, y));
    }
  }
  data->SetHeights(0, 0, kResolution, heights);

  const auto sand = Painted("Sand", 32, [](int x, int y) {
    return Lerp(Color::Hex(0xC8B27A), Color::Hex(0xE9D9A6), Speckle(x, y));
  });
  const auto weed = Painted("Weed", 32, [](int x, int y) {
    const float stripe = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.8f + 0.3f * y);
    return Lerp(Color::Hex(0x1F5E4B), Color::Hex(0x4FA36B), 0.6f * stripe + 0.4f * Speckle(y, x));
  });
  data->SetLayers({Layer(sand, {6, 6}, {0, 0}), Layer(weed, {4, 4}, {1, 2})});

  // Weed grows where the bed is high and flat; sand fills the rest.
  constexpr int kMapSize = 64;
  std::vector<Color> shares;
  for (int y = 0; y < kMapSize; ++y) {
    for (int x = 0; x < kMapSize; ++x) {
      // Half a pixel in, so each pixel asks about its own centre. The heights must already be set,
      // as these calls read them back.
      const Vec2 place((x + 0.5f) / kMapSize, (y + 0.5f) / kMapSize);
      const float height = data->GetInterpolatedHeight(place.x, place.y) / kSize.y;
      const float flat = data->GetInterpolatedNormal(place.x, place.y).y;
      // On level ground weed starts at 0.48 of the height and is full from about 0.65: height 0.56
      // gives 0.08 * 6 = 0.48. Where the normal's y is 0.8, that falls to 0.31.
      const float weedShare = std::clamp((height - 0.48f) * 6 * flat * flat, 0.0f, 1.0f);
      shares.emplace_back(1 - weedShare, weedShare, 0, 0);
    }
  }
  auto map = std::make_shared<Texture2D>(kMapSize, kMapSize);
  map->SetName("Shore");
  map->SetPixels(shares);
  map->SetWrap(WrapMode::Clamp);
  map->Apply();
  data->SetAlphaMaps({map});
  return data;
}

/// Circles the camera round the bed, puts a marker where the pointer meets it, and heaps sand
/// there while the button is held.
class Diver final : public Component {
 public:
  Ref<Transform> marker;
  std::shared_ptr<TerrainData> bed;

 private:
  void OnFrame() override {
    angle_ += 6 * Time::Delta();
    const Vec3 centre = kSize * Vec3(0.5f, 0.3f, 0.5f);
    const Vec3 eye = centre + AngleAxis(angle_, kUp) * Vec3(0, 30, -52);
    GetTransform().SetPosition(eye);
    GetTransform().SetRotation(LookRotation(centre - eye));

    const Camera& camera = *GetObject().Get<Camera>();
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(Input::PointerPosition()));
    marker->GetObject().SetActive(hit.has_value());
    if (!hit) return;
    marker->SetPosition(hit->point + Vec3(0, 0.4f, 0));
    if (Input::IsHeld(MouseButton::Left)) Heap(hit->textureCoord);
  }

  /// Raises the samples within a few cells of a place on the bed.
  void Heap(Vec2 place) {
    constexpr int kReach = 3;
    const int cx = static_cast<int>(std::round(place.x * (kResolution - 1)));
    const int cy = static_cast<int>(std::round(place.y * (kResolution - 1)));
    // Cut the window off at the bed's edges: with cx = 1 it runs from 0 to 4, five columns instead
    // of seven.
    const int x0 = std::max(cx - kReach, 0), x1 = std::min(cx + kReach, kResolution - 1);
    const int y0 = std::max(cy - kReach, 0), y1 = std::min(cy + kReach, kResolution - 1);
    std::vector<float> heights = bed->GetHeights(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
        // The centre gains 0.25 of the height a second, a neighbour two thirds of that, and
        // samples three cells away nothing. Without the max, the window's corners, 4.2 cells off,
        // would sink.
        heights[std::size_t(y - y0) * (x1 - x0 + 1) + (x - x0)] +=
            0.25f * Time::Delta() * std::max(0.0f, 1 - d / kReach);
      }
    }
    bed->SetHeights(x0, y0, x1 - x0 + 1, heights);
  }

  float angle_ = 0;
};

}  // namespace

void BuildTerrainScene() {
  SceneLighting::fog = true;
  SceneLighting::fogMode = FogMode::ExponentialSquared;
  SceneLighting::fogColor = theme::kDeep;
  SceneLighting::fogDensity = 0.013f;
  SceneLighting::ambientSkyColor = Color::Hex(0x2A4D5C);

  auto& sun = SceneObject::Create("Sun").Add<Light>();
  sun.GetTransform().SetRotation(FromEuler({55, -35, 0}));
  sun.color = Color(1, 0.93f, 0.8f);
  sun.intensity = 1.1f;

  const auto bed = SeaBed();
  SceneObject& terrain = SceneObject::Create("Sea bed");
  terrain.Add<Terrain>(bed);
  terrain.Add<TerrainCollider>(bed);

  SceneObject& marker = SceneObject::Create("Marker");
  marker.GetTransform().SetLocalScale(Vec3(0.6f));
  marker.Add<MeshFilter>(Mesh::Cube());
  auto& look = marker.Add<MeshRenderer>(Material::Create("Lit"));
  look.SharedMaterial()->SetColor("_Color", theme::kAmber);

  SceneObject& eye = SceneObject::Create("Camera");
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 45;
  // The fog's colour too, so the far bed fades into the background.
  camera.backgroundColor = theme::kDeep;
  auto& diver = eye.Add<Diver>();
  // Diver uses both without a check, so they must be set before its first frame.
  diver.marker = &marker.GetTransform();
  diver.bed = bed;
}

}  // namespace morvaine::workshop
