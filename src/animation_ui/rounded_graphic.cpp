#include "animation_ui/rounded_graphic.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "animation_ui/rounded/modules.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine {
namespace {

constexpr std::array<std::string_view, 17> kShaderNames = {
    "Tintwright Painter/UI/Rounded/Lit Button",
    "Tintwright Painter/UI/Rounded/Box",
    "Tintwright Painter/UI/Rounded/Unlinked/Box Unlinked",
    "Tintwright Painter/UI/Rounded/Pixel Perfect",
    "Tintwright Painter/UI/Rounded/Outline",
    "Tintwright Painter/UI/Rounded/Unlinked/Outline Unlinked",
    "Tintwright Painter/UI/Rounded/Button With Shadow",
    "Tintwright Painter/UI/Rounded/Shadow",
    "Tintwright Painter/UI/Rounded/Glow",
    "Tintwright Painter/UI/Rounded/Gradient",
    "Tintwright Painter/UI/Rounded/Unlinked/Gradient Unlinked",
    "Tintwright Painter/UI/Rounded/Preserve Aspect",
    "Tintwright Painter/UI/Rounded/SubtractiveGraphic",
    "Tintwright Painter/UI/Rounded/Image",
    "Tintwright Painter/UI/Primitives/Pixel Line",
    "Tintwright Painter/UI/Primitives/Pixel Line With Shadow",
    "Tintwright Painter/UI/Rounded/Pixel Perfect Screen Space",
};

struct MeshPoint {
  float u, v;
  int corner;
};

/// Linked corners use the first four. Unlinked, each quarter is a quad with its own corner's value.
// clang-format off
constexpr MeshPoint kPoints[] = {
    {0, 0, 0}, {0, 1, 1}, {1, 1, 2}, {1, 0, 3},
    {0, 0.5f, 0}, {0.5f, 0, 0}, {0.5f, 1, 1}, {0, 0.5f, 1},
    {1, 0.5f, 2}, {0.5f, 1, 2}, {0.5f, 0, 3}, {1, 0.5f, 3},
    {0.5f, 0.5f, 0}, {0.5f, 0.5f, 1}, {0.5f, 0.5f, 2}, {0.5f, 0.5f, 3},
};
constexpr std::initializer_list<std::uint32_t> kLinkedTriangles = {0, 1, 2,  2, 3, 0};
constexpr std::initializer_list<std::uint32_t> kUnlinkedTriangles = {
    0, 4, 5,  1, 6, 7,  2, 8, 9,  3, 10, 11,  12, 5, 4,  13, 7, 6,  14, 9, 8,  15, 11, 10};
// clang-format on

/// From -1 for the tallest rectangle, through 0 for a square, to 1 for the widest.
float AspectTerm(Vec2 size) {
  const auto excess = [](float side, float other) {
    return side == 0 ? 0 : std::max(0.0f, (side - other) / side);
  };
  return excess(size.x, size.y) - excess(size.y, size.x);
}

}  // namespace

RoundedGraphic::RoundedGraphic() { SetMaterial(SharedMaterial("Box")); }

const std::vector<std::shared_ptr<Shader>>& RoundedGraphic::CompatibleShaders() {
  if (_compatibleShaders.empty()) {
    for (const std::string_view name : kShaderNames) {
      if (auto shader = Shader::Find(name)) _compatibleShaders.push_back(std::move(shader));
    }
  }
  return _compatibleShaders;
}

const std::shared_ptr<Material>& RoundedGraphic::SharedMaterial(std::string_view shortName) {
  static std::array<std::shared_ptr<Material>, kShaderNames.size()> materials;
  const auto name = std::ranges::find(kShaderNames, shortName, [](std::string_view path) {
    return path.substr(path.rfind('/') + 1);
  });
  if (name == kShaderNames.end()) {
    throw std::invalid_argument("No rounded shader is called " + std::string(shortName));
  }
  auto& material = materials[name - kShaderNames.begin()];
  if (!IsAlive(material)) {
    material = Material::Create(*name);
    material->SetName(std::string(shortName));
  }
  return material;
}

RoundedGraphic::Corner RoundedGraphic::CornerAt(bool upper, bool right) {
  if (upper) return right ? Corner::Up_Right : Corner::Up_Left;
  return right ? Corner::Down_Right : Corner::Down_Left;
}

void RoundedGraphic::SetCorner(int index, float value) {
  if (Change(_roundedCorners[Wrapped(index)], value)) SetVerticesDirty();
}

void RoundedGraphic::SetAllCorners(float value) {
  for (int i = 0; i < std::ssize(_roundedCorners); ++i) SetCorner(i, value);
}

void RoundedGraphic::SetLinkedCorners(bool linked) {
  if (linked == LinkedCorners()) return;
  BwEngine::SetShaderKeyword(GetMaterial(), UNLINKED_VERTICES, !linked);
  _roundedCorners.assign(linked ? 1 : 4, GetCorner(0));
}

void RoundedGraphic::SetFadeFromX(float value) {
  SetFadeArea({value, faeOutUvPosition.y}, faeOutUvPosition.Max());
}

void RoundedGraphic::SetFadeFromY(float value) {
  SetFadeArea({faeOutUvPosition.x, value}, faeOutUvPosition.Max());
}

void RoundedGraphic::SetFadeToX(float value) {
  SetFadeArea(faeOutUvPosition.Min(), {value, faeOutUvPosition.Max().y});
}

void RoundedGraphic::SetFadeToY(float value) {
  SetFadeArea(faeOutUvPosition.Min(), {faeOutUvPosition.Max().x, value});
}

void RoundedGraphic::SetFadeArea(Vec2 min, Vec2 max) {
  if (min == faeOutUvPosition.Min() && max == faeOutUvPosition.Max()) return;
  if (Change(faeOutUvPosition, Rect::FromMinMax(min, max))) SetVerticesDirty();
}

Rect RoundedGraphic::SpriteRect() const {
  return IsAlive(GetSprite()) ? GetSprite()->TextureRect() : Rect{0, 0, 100, 100};
}

bool RoundedGraphic::IsOverlay() const {
  const Canvas* canvas = GetCanvas();
  return canvas &&
         (canvas->GetRenderMode() == Canvas::RenderMode::ScreenOverlay || !canvas->GetCamera());
}

CfgEncoder RoundedGraphic::Encode() { return CfgEncoder().Add_Abstract("mdls", _modules); }

bool RoundedGraphic::Decode(std::string_view tag, std::string_view data) {
  if (tag == "mdls") DecodeExtensions::Decode_List(data, _modules, RoundedButtonModuleBase::all());
  return tag == "mdls";
}

float RoundedGraphic::FullRadius() const {
  const Vec2 size = glm::abs(GetRectTransform().Size());
  return std::min(size.x, size.y) / 2;
}

Vec4 RoundedGraphic::PositionData() const {
  if (!feedPositionData) return Vec4(0);
  switch (_positionDataType) {
    case PositionDataType::ScreenPosition: {
      const Vec3 world = GetRectTransform().Position();
      const Canvas* canvas = GetCanvas();
      const Vec2 pixel = canvas ? canvas->WorldToScreen(world) : Vec2(world);
      return {pixel / Vec2(Screen::Size()), 0, 0};
    }
    case PositionDataType::AtlasPosition: {
      if (!IsAlive(GetSprite()) || !IsAlive(GetSprite()->GetTexture())) return Vec4(0);
      const Rect uv = GetSprite()->Uv();
      return {uv.Center(), uv.Size()};
    }
    case PositionDataType::FadeOutPosition:
      return {faeOutUvPosition.Min(), faeOutUvPosition.Max()};
  }
  return Vec4(0);
}

Vertex2D RoundedGraphic::CommonVertex() const {
  const Vec2 size = GetRectTransform().Size();
  const Vec4 position = PositionData();
  return {.color = ToColor32(GetColor()),
          .uv = {Vec4(0, 0, FullRadius(), 0), Vec4(AspectTerm(size), 0, glm::abs(size)),
                 Vec4(position.x, position.y, 0, 0), Vec4(position.z, position.w, 0, 0)}};
}

Vertex2D RoundedGraphic::VertexAt(Vertex2D common, Vec2 uv, int corner) const {
  const RectTransform& rect = GetRectTransform();
  const Vec2 position = rect.Size() * (uv - rect.Pivot());
  common.uv[1].y = GetCorner(corner);
  return RoundedUiExtensions::Set(common, uv.x, uv.y, position, position);
}

void RoundedGraphic::PopulateMesh(UiMesh& mesh) {
  if (!IsObjectActiveInHierarchy()) return;
  TriangleList& list = mesh.Use(MainTexture());
  const Vertex2D common = CommonVertex();
  for (const MeshPoint& point : std::span(kPoints).first(LinkedCorners() ? 4 : 16)) {
    RoundedUiExtensions::AddFull(list, VertexAt(common, {point.u, point.v}, point.corner));
  }
  list.indices = LinkedCorners() ? kLinkedTriangles : kUnlinkedTriangles;
}

void RoundedGraphic::OnEnable() {
  Image::OnEnable();
  StdExtensions::LoadCfgData(*this);
}

void RoundedGraphic::OnFrame() {
  bool changed = false;
  // By index, and holding each: a module may change the list.
  for (std::size_t i = 0; i < _modules.size(); ++i) {
    if (const auto module = _modules[i]) changed |= module->ManagedUpdate(*this);
  }
  const RectTransform& rect = GetRectTransform();
  const bool moved = feedPositionData && !Approximately(rect.Position(), _previousPos);
  if (!changed && !moved && rect.Parent() == _previousParent) return;
  SetAllDirty();
  _previousPos = rect.Position();
  _previousParent = rect.Parent();
}

Vertex2D RoundedUiExtensions::Set(Vertex2D vertex, float uvX, float uvY, Vec2 posX, Vec2 posY) {
  vertex.uv[0].x = uvX;
  vertex.uv[0].y = uvY;
  vertex.position = {posX.x, posY.y, 0};
  return vertex;
}

}  // namespace morvaine
