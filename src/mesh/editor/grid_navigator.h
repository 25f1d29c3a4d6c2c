#pragma once

// The editing grid: an axis-aligned plane and a snap dot that follow the pointer, and the point on
// that plane which the mesh tools move points onto. It also holds the vertex markers that the mesh
// editor places on the points under the pointer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "mesh/editor/mesh_tool_base.h"
#include "mesh/model/mesh_edit_context.h"
#include "painter/core/painter_system.h"
#include "shader_properties/shader_property.h"

namespace morvaine {

class Material;
class MeshRenderer;
class Renderer;

using PainterMesh::Gridside;

class GridNavigator final : public PainterSystemComponent {
 public:
  /// The names of the two templates: the grid with its markers, and one vertex marker.
  static constexpr std::string_view GridTemplateName = "grid";
  static constexpr std::string_view VertexTemplateName = "vertex";

  std::shared_ptr<Material> vertexPointMaterial;
  Template<SceneObject> vertTemplate;
  std::vector<MarkerWithText> vertices;
  MarkerWithText pointedVertex;
  MarkerWithText selectedVertex;
  Gridside gSide = Gridside::xz;
  Ref<MeshRenderer> dot;
  Ref<MeshRenderer> rendy;

  /// Z turns the grid upright, X lays it flat.
  static constexpr Key verticalPlanesKey = Key::Z;
  static constexpr Key horisontalPlaneKey = Key::X;

  /// The last point where the pointer hit a surface, and the point on the grid; world space.
  static inline Vec3 collisionPos{0};
  static inline Vec3 onGridPos{0};
  static const std::string& ToolTip();

  static const Quat& XGrid();
  static const Quat& ZGrid();
  static const Quat& YGrid();

  /// The singleton; found under the painter camera or made from the "grid" template. Null while
  /// the painter is quitting or when the template cannot be made.
  static GridNavigator* Inst();
  /// The grid and its markers as the painter makes them; a scene may register its own.
  static const Template<GridNavigator>& GridTemplate();
  /// One vertex marker: tagged "VertexEd", with a collider, a renderer and a child label.
  static const Template<SceneObject>& VertexTemplate();

  // Per plane; a plane outside the three gives zero.

  Vec3 GetGridPerpendicularVector() const;
  Vec3 GetGridMaskVector() const;
  Vec3 ProjectToGrid(Vec3 v) const;
  Vec2 InPlaneVector(Vec3 v) const;
  Vec3 PlaneToWorldVector(Vec2 w) const;
  float PerpendicularToPlaneVector(Vec3 v) const;

  /// The ray through the pointer from the painter's main camera, against every collider.
  static std::optional<RaycastHit> RaycastMouse();
  static bool RaycastMouse(RaycastHit& hit);
  /// Both positions to the surface point under the pointer; nothing on a miss.
  static void MoveToPointedPosition();
  /// Where the pointer ray meets the plane; zero when it meets it nowhere in front.
  static Vec3 MouseToPlane(const Plane& plane);

  /// Degrees between the view's rotation and the given one, folded into 0..90.
  float AngleClamp(const Quat& rotation) const;
  /// Degrees between the grid's normal and the view's direction to the point, folded into 0..90.
  float AngGridToCamera(Vec3 worldPoint) const;
  /// Turns to the upright plane that faces the view best.
  void ClosestAxis();
  /// Up turns the grid upright (or to the other upright plane), down lays it flat.
  void ScrollsProcess(float delta);
  /// Follows the pointer on the current plane and refreshes what the grid shows.
  void UpdatePositions();
  static void EnabledUpdate(Renderer* renderer, bool enabled);
  using Component::SetEnabled;
  void SetEnabled(bool gridEnabled, bool dotEnabled);
  /// Hides every vertex marker, and the pointed and selected ones.
  void DeactivateVertices();
  /// For a host that forwards its view's events rather than running frames.
  enum class FedEvent { MouseMove, MouseDown, MouseDrag, KeyDown };
  /// True when the event was used.
  bool FeedEvent(FedEvent event, Key key = Key::None);

 protected:
  void OnFrame() override;
  void OnEnable() override;

 private:
  static inline Ref<GridNavigator> _inst;
  static inline Plane _xzPlane{Vec3(0, 1, 0), Vec3(0)};
  static inline Plane _zyPlane{Vec3(1, 0, 0), Vec3(0)};
  static inline Plane _xyPlane{Vec3(0, 0, 1), Vec3(0)};

  ShaderProperty::VectorValue _dotPositionProperty{"_GridDotPosition"};
  ShaderProperty::FloatValue _dxProp{"_dx"};
  ShaderProperty::FloatValue _dyProp{"_dy"};
  ShaderProperty::FloatValue _sizeProp{"_Size"};
};

}  // namespace morvaine
