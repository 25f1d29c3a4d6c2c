#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation_ui/click_detector.h"
#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "serialisation/cfg/cfg_interfaces.h"
#include "utilities/interfaces.h"

namespace morvaine {

class RoundedButtonModuleBase;
class Shader;

/// An image whose mesh feeds the shaders of assets/shaders/rounded.shader, which lists what each
/// channel holds. It starts with the shared material of "Box" and square corners.
///
/// A corner's value runs from 0, square, to 1, a radius of half the shorter side. For a radius in
/// canvas units, see `RoundedPanel`.
class RoundedGraphic : public Image, public ClickDetector, public virtual IKeepMyCfg, public IKRIN {
 public:
  enum class Corner { Down_Left, Up_Left, Up_Right, Down_Right };
  enum class PositionDataType { ScreenPosition, AtlasPosition, FadeOutPosition };

  static constexpr std::string_view UNLINKED_VERTICES = "_UNLINKED";
  static constexpr std::string_view EDGE_SOFTNESS_FLOAT = "_Edges";

  /// The graphic whose inspector ran last.
  inline static Ref<RoundedGraphic> inspected;

  RoundedGraphic();

  static const std::vector<std::shared_ptr<Shader>>& CompatibleShaders();
  /// The one material of a compatible shader, which goes by the last part of its name, such as
  /// "Outline". Graphics that share it batch. Throws for an unknown name.
  static const std::shared_ptr<Material>& SharedMaterial(std::string_view shortName);

  /// An index wraps around, so while the corners are linked any of them stands for all.
  float GetCorner(int index) const { return _roundedCorners[Wrapped(index)]; }
  float GetCorner(Corner corner) const { return GetCorner(static_cast<int>(corner)); }
  float GetCorner(bool upper, bool right) const { return GetCorner(CornerAt(upper, right)); }
  void SetCorner(int index, float value);
  void SetCorner(Corner corner, float value) { SetCorner(static_cast<int>(corner), value); }
  void SetCorner(bool upper, bool right, float value) { SetCorner(CornerAt(upper, right), value); }
  void SetAllCorners(float value);

  bool LinkedCorners() const { return _roundedCorners.size() == 1; }
  /// A switch gives all corners the first one's value. It shows when the mesh is next rebuilt.
  void SetLinkedCorners(bool linked);

  /// The edges of `faeOutUvPosition`.
  void SetFadeFromX(float value);
  void SetFadeFromY(float value);
  void SetFadeToX(float value);
  void SetFadeToY(float value);

  /// The sprite's place in its texture; 100 units square without one.
  Rect SpriteRect() const;
  bool IsOverlay() const;

  /// The stored text of the modules, which replaces them whenever the graphic is enabled.
  std::string ConfigStd() const override { return _modulesStd; }
  void SetConfigStd(std::string text) override { _modulesStd = std::move(text); }
  CfgEncoder Encode() override;
  using ICfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  bool Inspect() override;

  /// While this is on, every move rebuilds the mesh.
  bool feedPositionData = true;
  PositionDataType _positionDataType = PositionDataType::ScreenPosition;
  /// In fractions of the rectangle.
  Rect faeOutUvPosition{0, 0, 1, 1};
  /// Null stands for a module of an unknown class.
  std::vector<std::shared_ptr<RoundedButtonModuleBase>> _modules;

 protected:
  /// The radius, in canvas units, that a corner value of 1 stands for.
  virtual float FullRadius() const;
  /// What all vertices have in common; pass it to `VertexAt`.
  Vertex2D CommonVertex() const;
  /// The vertex at `uv`, in fractions of the rectangle, that belongs to `corner`.
  Vertex2D VertexAt(Vertex2D common, Vec2 uv, int corner) const;

  void PopulateMesh(UiMesh& mesh) override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  friend class RoundedGraphicInspector;

  static Corner CornerAt(bool upper, bool right);
  std::size_t Wrapped(int index) const {
    return static_cast<unsigned>(index) % _roundedCorners.size();
  }
  void SetFadeArea(Vec2 min, Vec2 max);
  /// Channel 2 in x and y, channel 3 in z and w.
  Vec4 PositionData() const;

  inline static std::vector<std::shared_ptr<Shader>> _compatibleShaders;

  /// One value or four; never none.
  std::vector<float> _roundedCorners{0};
  Vec3 _previousPos{0};
  /// Only compared, never followed.
  const Transform* _previousParent = nullptr;
  std::string _modulesStd;
  bool _showModules = false;
  int _inspectedModule = -1;
};

MORVAINE_ENUM_NAMES(RoundedGraphic::Corner, Down_Left, Up_Left, Up_Right, Down_Right);
MORVAINE_ENUM_NAMES(RoundedGraphic::PositionDataType, ScreenPosition, AtlasPosition,
                    FadeOutPosition);

namespace RoundedUiExtensions {

inline void AddFull(TriangleList& mesh, const Vertex2D& vertex) { mesh.vertices.push_back(vertex); }
/// A copy with texture coordinate 0 at (uvX, uvY), and placed at the x of `posX` and the y of
/// `posY`.
Vertex2D Set(Vertex2D vertex, float uvX, float uvY, Vec2 posX, Vec2 posY);

}  // namespace RoundedUiExtensions
}  // namespace morvaine
