#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/ui_component.h"
#include "engine/ui/ui_mesh.h"

namespace morvaine {

class Canvas;
class PlacedMesh;

/// Something that a canvas draws and that the pointer can hit. Parents draw before their children
/// and earlier siblings before later ones. The plain graphic is a rectangle of its colour.
class Graphic : public UiComponent {
 public:
  Graphic();
  ~Graphic() override;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }

  /// `Material::DefaultSprite()` unless another is set. Graphics batch only when they share one.
  const std::shared_ptr<Material>& GetMaterial() const;
  void SetMaterial(std::shared_ptr<Material> material);

  /// Whether the pointer hits the rectangle, even when nothing shows in it.
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target);
  /// Whether a `ClipMask` cuts it.
  bool IsMaskable() const { return maskable_; }
  void SetMaskable(bool maskable);

  /// The nearest canvas above, or null.
  Canvas* GetCanvas() const;

  /// Has the mesh rebuilt before it is next drawn. Resizing the rectangle or the screen does too.
  void SetVerticesDirty();
  bool AreVerticesDirty() const { return verticesDirty_; }
  /// The mesh and the layout.
  void SetAllDirty();
  /// Rebuilds the mesh first if it is dirty.
  const UiMesh& GetMesh();

  /// Decides a hit at a world point that the rectangle covers. The base obeys masks and groups.
  virtual bool RayTest(Vec2 worldPoint, const InheritedState& state) const;
  /// The picture that it shows, if it shows one.
  virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
  /// Whether all that it draws lies near its rectangle, so that a canvas may leave it out, and
  /// build no mesh for it, while the rectangle is far from what shows.
  virtual bool StaysNearItsRect() const { return true; }

  Graphic* AsGraphic() final { return this; }

 protected:
  /// Fills the empty `mesh`, in the rect transform's local space, with the colour applied.
  virtual void PopulateMesh(UiMesh& mesh);
  /// Whether the local origin is moved onto a pixel's corner, to keep fine detail crisp.
  virtual bool SnapsToPixels() const { return false; }
  /// Whether the mesh's textures have no translucent texel, so that blending can be skipped.
  virtual bool HasOpaqueTextures() const { return false; }

  void OnEnable() override;
  void OnRectChanged() override { SetVerticesDirty(); }

 private:
  friend class PlacedMesh;

  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  bool maskable_ = true;

  UiMesh mesh_;
  std::uint32_t meshVersion_ = 0;
  bool verticesDirty_ = true;
  std::unique_ptr<PlacedMesh> placed_;
};

}  // namespace morvaine
