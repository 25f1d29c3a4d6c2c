/*
 * Tests values that move in step with each other. Each frame runs in two passes over a shared
 * LerpData: Portion lets every value lower the common fraction of its remaining way, then Lerp
 * moves the values by that fraction, so the slowest one sets the pace. The same protocol is run on
 * plain numbers, scene objects, shader properties and texture fades. Stored records and inspector
 * edits are checked on the same types, and a replaced operator new counts heap allocations.
 */
#include "animation_ui/linked_lerp.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "animation_ui/lerp_utils.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sprite_renderer.h"
#include "serialisation/cfg/std_simple_reference_holder.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace {
// Kept per thread, so that allocations made by other threads do not disturb a count.
thread_local std::size_t allocations = 0;
}

// Not inlined, or the compiler takes the pair for a mismatch of `new` and `free`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Not counted, but it must use malloc as well, because the operators below hand every block to
// free.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace morvaine::LinkedLerp {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LinkedValues : public testing::Test {
 protected:
  LinkedValues() { Time::BeginFrame(0.1f); }

  // Reset comes first, or the fraction of the last frame would still limit this one. No Lerp may
  // run before the last Portion: a value that moved early would use a fraction that a later value
  // still lowers.
  void Step(auto&... values) {
    ld.Reset();
    (values.Portion(ld), ...);
    (values.Lerp(ld), ...);
  }

  LerpData ld;
  SceneObject& object = SceneObject::Create<RectTransform>("Card");
};

TEST_F(LinkedValues, EachModeHasItsPartInTheStep) {
  // The other value is 10 from its target, at speed 1: alone it would cover 0.1.
  using enum LerpSpeedMode;
  const struct {
    LerpSpeedMode mode;
    float speed, moves, otherMoves;
  } cases[] = {
      {SpeedThreshold, 1, 0.01f, 0.1f}, {SpeedThreshold, 0.01f, 0.001f, 0.01f},
      {Unlimited, 0.01f, 0.01f, 0.1f},  {LerpDisabled, 0.01f, 0, 0.1f},
      {UnlinkedSpeed, 1, 0.1f, 0.1f},   {UnlinkedSpeed, 0.01f, 0.001f, 0.01f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.mode));
    FloatValue other(0), value(0, c.speed);
    other.targetValue = 10;
    value.targetValue = 1;
    value.lerpMode = c.mode;
    Step(other, value);
    EXPECT_FLOAT_EQ(value.CurrentValue(), c.moves);
    EXPECT_FLOAT_EQ(other.CurrentValue(), c.otherMoves);
    // Skipping goes straight to the target, except for a disabled value, which stays where it is.
    LerpUtils::SkipLerp(value);
    EXPECT_EQ(value.CurrentValue(), c.mode == LerpDisabled ? 0 : 1);
  }
}

TEST_F(LinkedValues, ArriveInTheSameFrame) {
  Vector2Value position;
  ColorValue color("Tint", 5);
  QuaternionValue rotation("Turn", Quat(), 900);
  // The length is 0.55 and a frame covers 0.1, so the sixth frame lands. The rotation alone would
  // need one frame (90 degrees at 900 a second) and is stretched to the same six.
  position.targetValue = {0.33f, 0.44f};
  rotation.targetValue = AngleAxis(90, kUp);
  for (int frame = 1; frame <= 6; ++frame) {
    Step(color, position, rotation);
    EXPECT_EQ(position.CurrentValue() == position.targetValue, frame == 6);
    EXPECT_EQ(color.CurrentValue() == Color::White(), frame == 6);
    EXPECT_EQ(Angle(rotation.CurrentValue(), rotation.targetValue) < 0.01f, frame == 6);
  }
  EXPECT_EQ(ld.dominantParameter, "Vector2 value");
}

TEST_F(LinkedValues, LerpAndResetMovesEachRegisteredValueOnce) {
  FloatValue far(0), near(0);
  far.Portion(ld, 10);
  near.Portion(ld, 1);
  // A second portion for the same value is reported. Its 1 does not loosen the 0.01 that the first
  // gave, and far still moves once, by 10 * 0.01 = 0.1.
  ld.AddPortion(1, far);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(StartsWith("Duplicated Portion calculation for ")));
  ld.LerpAndReset();
  EXPECT_FLOAT_EQ(far.CurrentValue(), 0.1f);
  // Taking part in the portion is not enough to be moved by LerpAndReset: near has a target of 1
  // and stays at 0.
  EXPECT_EQ(near.CurrentValue(), 0);
  EXPECT_EQ(ld.Portion(), 1);
}

TEST_F(LinkedValues, AStepAllocatesNothing) {
  std::vector<FloatValue> values;
  // Targets fall from 1000 to 1, so the first value has the smallest portion. The names exceed the
  // short string buffer, so copying one during a step would show up as an allocation.
  for (int i = 1000; i > 0; --i) {
    values.emplace_back(0, 1, "A name that is too long for a short string").targetValue = i;
  }
  for (const bool warm : {false, true}) {
    const std::size_t before = allocations;
    ld.Reset();
    LerpUtils::Portion(values, ld);
    LerpUtils::Lerp(values, ld);
    // The cold pass must allocate, which also proves that the counter works. The warm pass must
    // reuse what the first one left behind.
    EXPECT_EQ(allocations == before, warm);
  }
}

TEST_F(LinkedValues, KeepTheirStoredForm) {
  FloatValue number(2, 3);
  Vector2Value vector;
  vector.SetCurrentValue({3, 4});
  MaterialFloat shaderFloat("_Depth", 7);
  GraphicAlpha alpha;
  TransformLocalScale scale(nullptr, 5);
  QuaternionValue rotation("Turn", Quat());
  for (BaseLerp* fixed : std::initializer_list<BaseLerp*>{&shaderFloat, &alpha, &rotation}) {
    fixed->allowChangeParameters = false;
  }
  // An entry is a key, the length of its text, and the text, so records nest without escaping:
  // b|21| holds three entries of 7 characters each. With allowChangeParameters off, ch is n and
  // neither mode nor speed is written.
  const struct {
    BaseLerp& value;
    std::string_view text;
  } cases[] = {
      {number, "b|27|b|21|ch|1|y|lm|1|0|sp|1|3|||trgf|1|2|rng|1|n|"},
      {vector, "b|21|ch|1|y|lm|1|0|sp|1|1||t|12|x|1|3|y|1|4||"},
      {shaderFloat, "b|12|b|7|ch|1|n|||f|1|7|"},
      {alpha, "bb|12|b|7|ch|1|n|||zero|1|y|"},
      {scale, "ch|1|y|lm|1|0|sp|1|5|"},
      {rotation, "b|12|b|7|ch|1|n|||trgf|6|w|1|1||"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.Encode().ToString(), c.text);
    // The flag and the speed are spoiled first, so that the second encoding matches only if Decode
    // brings back what the record holds.
    c.value.allowChangeParameters = !c.value.allowChangeParameters;
    c.value.speedLimit = 99;
    c.value.Decode(c.text);
    EXPECT_EQ(c.value.Encode().ToString(), c.text);
  }
  EXPECT_EQ(vector.targetValue, Vec2(3, 4));
}

TEST_F(LinkedValues, DriveSceneObjectsWhileTheyLive) {
  TransformLocalPosition position(object.GetTransform(), 10);
  RectangleTransformWidthHeight size(RectTransform::Of(object), 1000);
  position.targetValue = {2, 0, 0};
  size.targetValue = {120, 100};
  // The position covers 1 of 2, a portion of 0.5. The size could finish in this frame but takes
  // the same half, from 100 to 110.
  Step(position, size);
  EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(RectTransform::Of(object).Size(), Vec2(110, 100));
  EXPECT_EQ(ld.dominantParameter, "Local Position Card");

  DestroyNow(object);
  // With their object gone the values must neither fail nor slow others down: the portion stays at
  // its reset value of 1.
  Step(position, size);
  EXPECT_EQ(ld.Portion(), 1);
  EXPECT_EQ(position.NameForDisplayKRIN(), "Local Position NULL TF");
}

TEST_F(LinkedValues, GraphicAlphaHidesOnlyItsFirstGraphic) {
  GraphicAlpha alpha;
  // The first graphic is set to the value's initial 0. The second keeps its own alpha of 1,
  // because the value takes it over instead.
  for (const float expected : {0, 1}) {
    alpha.SetGraphic(object.Add<Graphic>());
    EXPECT_EQ(alpha.GetGraphic()->Alpha(), expected);
  }
}

TEST_F(LinkedValues, ShaderValuesFindTheirDestination) {
  const PropertyId id("_Depth");
  MaterialFloat depth("_Depth", "DEEP", 4);
  const auto material = Material::Create("Diffuse");
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.SetSharedMaterial(Material::Create("Diffuse"));

  // With neither a material nor a renderer the value goes to the shader globals. Later the
  // material wins over the renderer, and the renderer's own material is used once the material is
  // destroyed.
  Step(depth);
  EXPECT_EQ(Shader::Globals().GetFloat(id), 4);

  depth.material = material;
  depth.rendy = renderer;
  Step(depth);
  EXPECT_EQ(material->GetFloat(id), 0) << "at rest it writes nothing";
  // Setting both values leaves no distance to cover, yet the next step must still write the 5.
  depth.SetTargetAndCurrentValue(5);
  Step(depth);
  EXPECT_EQ(material->GetFloat(id), 5);
  EXPECT_TRUE(material->Keywords().Has("DEEP"));

  DestroyNow(*material);
  depth.targetValue = 6;
  Step(depth);
  EXPECT_FLOAT_EQ(renderer.OwnMaterial()->GetFloat(id), 5.1f);
}

TEST_F(LinkedValues, EditingAVectorsSettingsStopsIt) {
  Vector3Value value;
  value.targetValue = {1, 2, 3};
  test::InspectorDriver ui(value);
  // The edit also pulls the target back to the current value, here zero.
  EXPECT_TRUE(ui.Type("Max Speed", "4"));
  EXPECT_EQ(value.speedLimit, 4);
  EXPECT_EQ(value.targetValue, Vec3(0));
  ui.Choose("Lerp Speed Mode", "LerpDisabled");
  EXPECT_TRUE(ui.Shows("Lerp Not Possible")) << ui.Text();
}

class TextureFade : public LinkedValues {
 protected:
  TextureFade() {
    for (const char* name : {"A", "B", "C", "D"}) {
      (textures[name[0]] = std::make_shared<Texture2D>(1, 1))->SetName(name);
    }
    fade.SetGraphic(object.Add<Graphic>());
    fade.SetTargetTexture(textures['A']);
    // Without this the first fade would still be under way when a test begins.
    LerpUtils::SkipLerp(fade);
  }

  /// The textures that fade out, that fade in, and that end the queue.
  std::string State() const {
    std::string state;
    for (const auto& t : {fade.Current(), fade.Next(), fade.TargetTexture()})
      state += t ? t->Name() : "-";
    return state;
  }

  std::map<char, std::shared_ptr<Texture>> textures;
  GraphicMaterialAtlasedTextureTransition fade;
};

TEST_F(TextureFade, QueuesReplacesAndReverses) {
  // A letter asks for that texture; a dot is a step of a tenth of a fade.
  const struct {
    std::string_view script, state;
    float position;
  } steps[] = {
      {"A.", "AAA", 0},    {"BA", "AAA", 0},   {"B...", "ABB", 0.3f},  {"A", "BAA", 0.7f},
      {"CD", "BAD", 0.7f}, {"A", "BAA", 0.7f}, {"C....", "ACC", 0.1f}, {"...........", "CCC", 0},
  };
  for (const auto& step : steps) {
    for (const char c : step.script) c == '.' ? Step(fade) : fade.SetTargetTexture(textures[c]);
    EXPECT_EQ(State(), step.state) << step.script;
    EXPECT_NEAR(fade.TransitionPortion().Get(fade.GetMaterial()), step.position, 1e-5)
        << step.script;
  }
  EXPECT_NE(fade.GetMaterial(), Material::DefaultSprite());
}

TEST_F(TextureFade, CarriesARectangleFromSlotToSlot) {
  fade.SetTarget(textures['B'], {0.5f, 0, 0.25f, 1});
  EXPECT_EQ(fade.NextTexture().GetOffset(fade.GetMaterial()), Vec2(0.5f, 0));
  // When the fade ends, the texture moves from the next slot to the current one, and its offset
  // and tiling must move along.
  LerpUtils::SkipLerp(fade);
  EXPECT_EQ(fade.CurrentTexture().GetTiling(fade.GetMaterial()), Vec2(0.25f, 1));
}

TEST_F(TextureFade, AStoredRecordClearsOrRestores) {
  StdSimpleReferenceHolder holder;
  // The scope has to span the encoding and both decodings, so that they share one holder.
  const CfgReferencesScope scope(&holder);
  fade._onStart = BaseMaterialTextureTransition::OnStart::LoadCurrent;
  const std::string text = fade.Encode().ToString();
  // A record without a texture empties all three places. The full record brings back the target
  // and starts fading to it from nothing.
  fade.Decode("onStart|1|1|");
  EXPECT_EQ(State(), "---");
  fade.Decode(text);
  EXPECT_EQ(State(), "-AA");
}

}  // namespace
}  // namespace morvaine::LinkedLerp
