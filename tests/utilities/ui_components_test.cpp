/*
 * Exercises interface components on live scene objects: the tilt of a card, a size copier and two
 * holders of shared material copies. The tilt and copier tests change an input, step frames and
 * then read the result. The material tests need no frames, since the copy is made and assigned
 * within the call that asks for it.
 */
#include <gtest/gtest.h>

#include "engine/graphics/material.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/mesh_renderer.h"
#include "support/test_environment.h"
#include "utilities/bw_engine/ui.h"
#include "utilities/material_instancers.h"
#include "utilities/rect_transform_size_copier.h"
#include "utilities/rect_transform_tilt.h"

namespace morvaine {
namespace {

RectTransform& NewRect() { return RectTransform::Of(SceneObject::Create<RectTransform>("Card")); }

class TiltTest : public testing::Test {
 protected:
  TiltTest() { Screen::SetSize({800, 800}); }  // the pointer reaches 600 pixels

  // The frame runs first, so that posted input and the frame's duration are in place when the tilt
  // is updated.
  Vec2 Step(bool dontTilt = false) {
    test::StepFrames(1, 0.25f);
    tilt.UpdateTilt(card, nullptr, dontTilt);
    return tilt.Tilt();
  }

  RectTransform& card = NewRect();
  BwEngine::RectTransformTiltMgmt tilt;
};

TEST_F(TiltTest, SwaysWithMovementUpToFiveDegreesAndThenLeavesTheRotationAlone) {
  card.SetLocalPosition({300, 0, 0});
  // The first update has no earlier position to compare with, so standing at 300 is not taken for
  // a movement.
  EXPECT_EQ(Step(), Vec2(0));
  card.SetLocalPosition({310, 0, 0});
  // Ten pixels to the right give about -1.11.
  EXPECT_NEAR(Step().y, -10 * 50 / 600.0 * 800 / 600, 1e-4);
  // By the same formula a jump of 500 would give about 55 degrees, so this step meets the limit of
  // five.
  card.SetLocalPosition({310, 500, 0});
  Step();
  EXPECT_NEAR(ToEuler(card.Rotation()).x, 5, 0.05);

  EXPECT_EQ(Step(), Vec2(0));
  // A card at rest with no tilt left must not have its rotation written, or the turn set here by
  // other code would be lost.
  card.SetRotation(AngleAxis(30, kForward));
  Step();
  EXPECT_NEAR(ToEuler(card.Rotation()).z, 30, 0.01);
}

TEST_F(TiltTest, LeansFromAPressWithinReach) {
  Input::PostPointer({0, 300});
  EXPECT_EQ(Step(), Vec2(0));
  Input::PostButton(MouseButton::Left, true);
  // The press lies 300 pixels from the card, half of the 600 within reach, and gives about 2.67.
  // At 600 the lean is gone, though the button is still held.
  EXPECT_NEAR(Step().x, 2 * 800 / 600.0, 1e-4);
  EXPECT_EQ(Step(true), Vec2(0));
  Input::PostPointer({0, 600});
  EXPECT_EQ(Step(), Vec2(0));
}

TEST(RectTransformSizeCopier, FollowsTheSourceOnceBothAreSet) {
  auto& copier = SceneObject::Create("Copier").Add<RectTransformSizeCopier>();
  copier.sourceRectTransform = NewRect();
  copier.sourceRectTransform->SetSize({30, 40});
  // This frame runs with a source but no target, which the copier has to tolerate.
  test::StepFrames();
  copier.targetRectTransform = NewRect();
  test::StepFrames();
  EXPECT_EQ(copier.targetRectTransform->SizeDelta(), Vec2(30, 40));
}

TEST(MaterialInstancers, GraphicsShareOneCopyWhileItLives) {
  BwUtils::MaterialTintwrightInstancer instancer;
  EXPECT_EQ(instancer.MaterialInstance(), nullptr);
  // The empty entry in the middle must be skipped, and the user after it must still get the copy.
  instancer.materialUsers = {BwEngine::CreateUiElement<Graphic>(), nullptr,
                             BwEngine::CreateUiElement<Graphic>()};
  const auto copy = instancer.MaterialInstance();
  EXPECT_NE(copy, Material::DefaultSprite());
  EXPECT_EQ(instancer.materialUsers[2]->GetMaterial(), copy);
  EXPECT_EQ(instancer.MaterialInstance(), copy);

  // The pointer held here stays non-null after the destruction, so the instancer has to test
  // whether its copy is alive, not just whether it has one.
  DestroyNow(*copy);
  EXPECT_TRUE(IsAlive(instancer.MaterialInstance()));
}

TEST(MaterialInstancers, TheFirstRendererGetsANamedCopy) {
  const auto original = std::make_shared<Material>();
  auto& hull = SceneObject::Create("Hull").Add<MeshRenderer>(original);
  auto& mast = SceneObject::Create("Mast").Add<MeshRenderer>(original);
  BwUtils::MeshMaterialTintwrightInstancer instancer;
  const auto copy = instancer.GetMaterialInstance(hull);
  EXPECT_EQ(copy->Name(), "Instanced material of Hull");
  EXPECT_EQ(hull.SharedMaterial(), copy);
  // A later renderer is handed the same copy but keeps its own material; assigning it is left to
  // the caller.
  EXPECT_EQ(instancer.GetMaterialInstance(mast), copy);
  EXPECT_EQ(mast.SharedMaterial(), original);
}

}  // namespace
}  // namespace morvaine
