/*
 * Covers typed handles that carry a shader property's name and latest value, and write it to
 * materials, property blocks, renderers or the global state. Features add a keyword that is
 * switched along with the value, and textures add a companion vector and tiling. Most tests write
 * through a handle and read the target back.
 */
#include "shader_properties/shader_property.h"

#include <gmock/gmock.h>

#include <unordered_map>

#include "engine/platform/screen.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "serialisation/cfg/cfg.h"
#include "shader_properties/shader_features.h"
#include "shader_properties/texture_value.h"
#include "support/inspector_driver.h"

namespace morvaine::ShaderProperty {
namespace {

TEST(ShaderProperty, WritesToEveryKindOfTarget) {
  FloatValue depth("_Depth");
  const auto material = std::make_shared<Material>();
  PropertyBlock block;
  auto& renderer = SceneObject::Create("Hull").Add<MeshRenderer>(material);

  // Set returns its target, which lets the later lines read from the result directly.
  EXPECT_EQ(Set(material, depth, 1), material);
  EXPECT_EQ(Set(block, depth, 2).GetFloat("_Depth"), 2);
  depth.SetGlobal(3);
  Set(renderer, depth, 4);
  // Writing a second property must not drop _Depth from the renderer's block, which is checked
  // below.
  VectorValue("_Other").SetOn(renderer, Vec4(1));
  EXPECT_EQ(Get(material, depth), 1);
  EXPECT_EQ(depth.GlobalValue(), 3);
  EXPECT_EQ(renderer.GetPropertyBlock().GetFloat("_Depth"), 4);

  // With no target the value is still remembered, so the Set without a value on the next line
  // writes 5.
  depth.SetOn(nullptr, 5);
  EXPECT_EQ(Get(Set(material, depth), depth), 5);
}

// Hash and equality go by name: the two _View handles share an entry, which leaves two keys.
TEST(ShaderProperty, HandlesOfOneNameAreOneKey) {
  std::unordered_map<MatrixValue, int> uses;
  ++uses[MatrixValue("_View")];
  ++uses[MatrixValue("_View")];
  ++uses[MatrixValue("_Model")];
  EXPECT_EQ(uses.size(), 2u);
  EXPECT_EQ(MatrixValue().latestValue, Mat4(0));
}

TEST(ShaderProperty, AColourCanBeWrittenInLinearLight) {
  ColorFloat4Value tint("_Tint", true);
  Material material;
  tint.SetOn(material);
  tint.SetGlobal();
  // Grey's 0.5 becomes ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214. The conversion happens on
  // writing, so latestValue keeps the unconverted colour.
  EXPECT_NEAR(tint.Get(material).g, 0.214, 1e-3);
  EXPECT_EQ(tint.GlobalValue(), tint.Get(material));
  EXPECT_EQ(tint.latestValue, Color::Grey());
}

TEST(ShaderFeature, SwitchesTheGlobalKeywordOnlyWhenItsOwnStateChanges) {
  FloatFeature fog("_Fog", "FOG");
  KeywordSet& keywords = Shader::GlobalKeywords();
  keywords.Set("FOG", true);
  // The feature was off already, so writing 0 changes nothing in its own state, and the keyword
  // that was switched on elsewhere stays.
  fog.SetGlobal(0);
  EXPECT_TRUE(keywords.Has("FOG"));

  fog.SetGlobal(0.5f);
  // Not quite zero, yet it counts as off, so the test for "on" is not a plain comparison with 0.
  fog.SetGlobal(1e-44f);
  EXPECT_FALSE(keywords.Has("FOG"));
  fog.SetGlobal(0.7f);
  EXPECT_TRUE(keywords.Has("FOG"));
  EXPECT_EQ(fog.GlobalValue(), 0.7f);
}

TEST(ShaderFeature, SwitchesAMaterialsKeywordAtEveryWrite) {
  ColorFeature glow("_Glow", "GLOW");
  Material material;
  // The alpha decides: 0.011 switches the keyword on, and 0.01 itself is already off.
  Set(material, glow, Color(1, 1, 1, 0.011f));
  EXPECT_TRUE(BwEngine::GetKeyword(material, "GLOW"));
  glow.SetOn(material, Color(1, 1, 1, 0.01f));
  EXPECT_FALSE(BwEngine::GetKeyword(material, "GLOW"));
}

TEST(ShaderFeature, InspectorsPublishTheirEdits) {
  ShaderKeyword keyword("WAVES");
  EXPECT_TRUE(test::InspectorDriver(keyword).Click("WAVES"));

  ColorFeature glow("_Glow", "GLOW");
  test::InspectorDriver ui(glow);
  ui.Click("Color");
  // Index 3 is the alpha channel; raising it to 0.5 also switches GLOW on.
  EXPECT_TRUE(ui.Slide("Color", 0.5f, 3)) << ui.Text();
  EXPECT_EQ(glow.GlobalValue().a, 0.5f);
  EXPECT_THAT(Shader::GlobalKeywords().Enabled(), testing::ElementsAre("WAVES", "GLOW"));
}

TEST(TextureValue, PublishesTheScaleThatCoversTheScreen) {
  Screen::SetSize({800, 400});
  TextureValue mask("_Mask", true);
  const VectorValue companion("_Mask_ScreenFillAspect");
  mask.SetGlobal(std::make_shared<Texture2D>(16, 4));
  // The screen's aspect is 800 / 400 = 2 and the texture's 16 / 4 = 4, so x shrinks to 2 / 4 =
  // 0.5. For 2 by 4 the aspect is 0.5, so y shrinks to 0.5 / 2 = 0.25. The last two components are
  // one over the width and height.
  EXPECT_EQ(companion.GlobalValue(), Vec4(0.5f, 1, 1 / 16.0f, 1 / 4.0f));
  mask.SetGlobal(std::make_shared<Texture2D>(2, 4));
  // A null texture has no size to measure, so the companion keeps the values of the one before.
  mask.SetGlobal(nullptr);
  EXPECT_EQ(companion.GlobalValue(), Vec4(1, 0.25f, 1 / 2.0f, 1 / 4.0f));
}

TEST(TextureValue, TilesAMaterial) {
  const TextureValue& main = TextureValue::mainTexture();
  Material material;
  main.Set(material, {1, 2, 3, 4});
  EXPECT_EQ(GetOffset(material, main), Vec2(1, 2));
  EXPECT_EQ(GetTiling(material, main), Vec2(3, 4));
  EXPECT_EQ(GetTiling(nullptr, main), Vec2(1));
}

TEST(TextureValue, KeepsItsNameAndTagsInCfgText) {
  const std::string text = TextureValue("_MainTex", "hull").Encode().ToString();
  EXPECT_EQ(text, "b|13|n|8|_MainTex||tgs|9|e|4|hull||");

  // Starts under another name, so the checks below show that decoding also renames the companion.
  TextureValue read("_Old", true);
  read.Decode(text);
  EXPECT_EQ(read, TextureValue::mainTexture());
  EXPECT_TRUE(read.HasUsageTag("hull"));
  EXPECT_EQ(read.GetScreenFillAspect().Name(), "_MainTex_ScreenFillAspect");
}

}  // namespace
}  // namespace morvaine::ShaderProperty
