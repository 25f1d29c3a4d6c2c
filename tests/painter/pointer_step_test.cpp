// The road from the pointer to a paint call: buttons, keys and the pointer over a painted quad.

#include <gtest/gtest.h>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "painter/brush_fixture.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/ui_image_module.h"
#include "painter/painting/brush.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using test::Filled;

class PointerStep : public test::BrushScene {
 protected:
  void SetUp() override {
    BrushScene::SetUp();
    Input::PostPointer({32, 32});  // the middle of the window, over the quad
    test::StepFrames(1);
  }

  /// Posts the events, lets a frame take them, and gives the painter its pointer step.
  void Frame(TintwrightPainter& painter, const std::function<void()>& events = {}) {
    if (events) events();
    test::StepFrames(1);
    painter.PointerOverStep();
  }

  static bool Painted(TintwrightPainter& painter, Color before) {
    for (const Color& pixel : painter.TexMeta()->Pixels())
      if (pixel != before) return true;
    return false;
  }
};

TEST_F(PointerStep, AShortSecondaryClickFocuses) {
  const struct {
    float held;
    bool focuses;
  } cases[] = {{0.1f, true}, {0.3f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    TintwrightPainter& painter = Quad(Filled(16, Color::White()));
    TintwrightPainter::selectedInTintwright = nullptr;
    Frame(painter, [] { Input::PostButton(MouseButton::Right, true); });
    test::StepFrames(1, c.held);
    Frame(painter, [] { Input::PostButton(MouseButton::Right, false); });
    EXPECT_EQ(TintwrightPainter::selectedInTintwright.Get() == &painter, c.focuses);
    DestroyNow(painter.GetObject());
  }
}

TEST_F(PointerStep, AnInvertedRayComesBackFromBehindTheObject) {
  TintwrightPainter& painter = Quad(Filled(16, Color::White()));
  painter.invertRayCast = true;
  const Ray ray{{0, 0, -5}, {0, 0, 1}};
  const float size =
      glm::length(dynamic_cast<MeshRenderer&>(*painter.meshRenderer.Get()).GetBounds().Size());
  const Ray inverted = painter.PrepareRay(ray);
  EXPECT_NEAR(inverted.origin.z, -5 + 1.5f * size, 1e-4f);
  EXPECT_EQ(inverted.direction, Vec3(0, 0, -1));
}

TEST_F(PointerStep, AControlClickTakesTheMaskedChannelsAndStartsNoStroke) {
  TintwrightPainter& painter = Quad(Filled(16, Color{0.2f, 0.4f, 0.6f, 0.8f}));
  Brush& brush = PainterSystem::GlobalBrush();
  brush.Color = Color{1, 1, 1, 1};
  brush.mask = ColorMask::R | ColorMask::A;
  TintwrightPainter::currentlyPaintedObjectPainter = nullptr;
  Frame(painter, [] {
    Input::PostKey(Key::LeftControl, true);
    Input::PostButton(MouseButton::Left, true);
  });
  EXPECT_NEAR(brush.Color.r, 0.2f, 0.01f);
  EXPECT_EQ(brush.Color.g, 1);
  EXPECT_EQ(brush.Color.b, 1);
  EXPECT_NEAR(brush.Color.a, 0.8f, 0.01f);
  EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
  EXPECT_FALSE(Painted(painter, Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(PointerStep, AHitOnAnotherSubmeshPaintsItsMaterialWhenSoChosen) {
  const struct {
    const char* name;
    bool autoSelect;
    int triangle, selected;
  } cases[] = {
      {"the second submesh's triangle", true, 1, 1},
      {"without the automatic choice", false, 1, 0},
      // A collider of another mesh (the inspector warns of it) may name a triangle that the
      // painted mesh lacks: its submesh cannot be told, and the hit paints where it is.
      {"a triangle only the collider has", true, 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto first = Filled(8, Color::White()), second = Filled(8, Color::Black());
    const std::shared_ptr<Mesh> mesh = Mesh::Quad()->Clone();
    const std::vector<std::uint32_t> all = mesh->Triangles();
    mesh->SetSubmeshCount(2);
    mesh->SetTriangles({all.begin(), all.begin() + 3}, 0);
    mesh->SetTriangles({all.begin() + 3, all.end()}, 1);
    TintwrightPainter& painter = Quad(first);
    painter.GetObject().Get<MeshFilter>()->SetSharedMesh(mesh);
    auto material = Material::Create("Painter/Default");
    material->SetMainTexture(second);
    painter.meshRenderer->SetSharedMaterials({painter.Material(), material});
    painter.autoSelectMaterialByNumberOfPointedSubMesh = c.autoSelect;

    RaycastHit hit;
    hit.textureCoord = {0.25f, 0.75f};
    hit.triangleIndex = c.triangle;
    hit.collider = painter.meshCollider.Get();
    EXPECT_TRUE(painter.ProcessHit(hit, painter.stroke));
    EXPECT_EQ(painter.selectedSubMesh, c.selected);
    EXPECT_EQ(painter.TexMeta()->texture2D, c.selected ? second : first);
    EXPECT_EQ(painter.stroke.uvTo, Vec2(0.25f, 0.75f));
    DestroyNow(painter.GetObject());
  }
}

/// A raw image of 20 units under the pointer, painting its texture through the image module.
TintwrightPainter& Image(Rect uvRect) {
  SceneObject& object = SceneObject::Create<RectTransform>("Raw");
  auto& rect = static_cast<RectTransform&>(object.GetTransform());
  rect.SetSize({20, 20});
  rect.SetLocalPosition({32, 32, 0});
  auto& raw = object.Add<RawImage>();
  raw.SetTexture(Filled(16, Color::White()));
  raw.SetUvRect(uvRect);
  auto& painter = object.Add<TintwrightPainter>();
  painter.InitIfNotInitialized();
  const auto& names = painter.GetAllTextureNames();
  for (int i = 0; i < std::ssize(names); ++i)
    if (*names[i] == PainterComponentUiModule::textureName()) painter.SetSelectedTexture(i);
  return painter;
}

TEST_F(PointerStep, APressOnAnImageFocusesItAndPaintsItsPartOfTheTexture) {
  TintwrightPainter& painter = Image({0.25f, 0, 2, 2});
  ASSERT_NE(painter.TexMeta(), nullptr);
  TintwrightPainter::selectedInTintwright = nullptr;

  PointerEvent press;
  press.position = {32, 32};
  painter.OnPointerDown(press);
  EXPECT_EQ(TintwrightPainter::selectedInTintwright.Get(), &painter);
  Input::PostButton(MouseButton::Left, true);
  test::StepFrames(1);  // the focused step follows the pointer on the image
  EXPECT_EQ(painter.stroke.unRepeatedUv, Vec2(1.25f, 1));
  EXPECT_EQ(painter.stroke.uvTo, Vec2(0.25f, 0));
  EXPECT_TRUE(Painted(painter, Color::White()));

  Input::PostButton(MouseButton::Left, false);
  test::StepFrames(1);
  EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
  // The image lets the pointer go, and a quad under it paints again.
  TintwrightPainter& quad = Quad(Filled(16, Color::White()));
  Frame(quad, [] { Input::PostButton(MouseButton::Left, true); });
  EXPECT_TRUE(Painted(quad, Color::White()));
}

// Dragged off the image, the pointer is over none of it: its place wrapped into the texture would
// be on the far side of the picture.
TEST_F(PointerStep, AStrokeDraggedOffAnImagePaintsNothingBeyondIt) {
  TintwrightPainter& painter = Image({0, 0, 1, 1});
  ASSERT_NE(painter.TexMeta(), nullptr);
  Brush& brush = PainterSystem::GlobalBrush();
  brush.brush2DRadius = 1;
  brush.Color = Color(1, 0, 0, 1);
  PointerEvent press;
  press.position = {32, 32};
  painter.OnPointerDown(press);
  Input::PostButton(MouseButton::Left, true);
  test::StepFrames(1);
  ASSERT_TRUE(Painted(painter, Color::White()));

  for (float x : {40.0f, 44.0f, 46.0f}) {  // the image ends at 42
    Input::PostPointer({x, 32});
    test::StepFrames(1);
  }
  const std::vector<Color>& pixels = painter.TexMeta()->Pixels();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixels[y * 16 + x], Color::White()) << x << ", " << y;

  Input::PostButton(MouseButton::Left, false);
  test::StepFrames(2);
  EXPECT_EQ(TintwrightPainter::currentlyPaintedObjectPainter.Get(), nullptr);
}

}  // namespace
}  // namespace morvaine
