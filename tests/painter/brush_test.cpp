/*
 * Checks the brush's settings without painting: the flow and size derived from them, the reading
 * of recorded stroke headers, and the choice of brush types that a target supports. FullHeader
 * builds one text that is read intact in one test and damaged in another. The type and mode
 * numbers in a header are indexes into the registries behind AllTypes and AllModes, so decoding
 * has to keep them in range. The last test pins the registry's order, on which the stored type
 * numbers depend.
 */
#include "painter/painting/brush.h"

#include <gtest/gtest.h>

#include <cmath>

#include "painter/painting/blit_modes.h"
#include "support/cfg_mutation.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

// Cast to int because the brush keeps its indexes as int. Against an unsigned size, a negative
// index would be converted to a huge number.
int TypeCount() { return static_cast<int>(BrushTypes::Base::AllTypes().size()); }
int ModeCount() { return static_cast<int>(BlitModes::Base::AllModes().size()); }

/// Every key that a stroke header can hold, and the brush's own record.
std::string FullHeader() {
  // This brush lends only its dynamic and its default flow; the other values are written out
  // below. "dSpeed" and "Speed" both set the flow, so their order decides which one a reader ends
  // up with.
  Brush brush;
  brush.brushDynamic = std::make_shared<BrushDynamic::Jitter>();
  return CfgEncoder()
      .Add("typeGPU", 3)
      .Add("typeCPU", 4)
      .Add("size3D", 2.5f)
      .Add("size2D", 0.03125f)
      .Add_Bool("useMask", true)
      .Add("modeCPU", 2)
      .Add("modeGPU", 6)
      .Add("mask", 15)
      .Add("bc", Color(0.25f, 0.5f, 0.75f, 1))
      .Add("source", 1)
      .Add("blur", 3.0f)
      .Add("decA", 45.0f)
      .Add("decNo", 1)
      .Add("Smask", 2)
      .Add("maskTil", 4.0f)
      .Add_Bool("maskFlip", true)
      .Add("maskOff", Vec2(0.5f, 0.25f))
      .Add("hard", 3.0f)
      .Add("dSpeed", brush._dFlow)
      .Add("Speed", 2.0f)
      .Add_Abstract("dyn", brush.brushDynamic)
      .ToString();
}

TEST(Brush, DerivesFlowAndSize) {
  Brush brush;
  EXPECT_FLOAT_EQ(brush.Flow(), 9);  // the slider's 3, squared
  brush.SetFlow(0.25f);
  // The setter stores the square root, the inverse of what Flow() does: 0.25 is kept as 0.5, and
  // 0.5 squared gives 0.25 again.
  EXPECT_FLOAT_EQ(brush._dFlow.Value(), 0.5f);
  brush.brush2DRadius = 0;
  // A radius of zero still gives a small positive size. The flag picks the world size, which does
  // not follow the 2D radius and so stays at 16.
  EXPECT_FLOAT_EQ(brush.Size(false), 0.01f);
  EXPECT_FLOAT_EQ(brush.Size(true), 16);

  EXPECT_TRUE(brush.PaintingRGB());
  brush.MaskSet(ColorMask::A, true);
  EXPECT_TRUE(brush.PaintingAllChannels());
  // PaintingRGB() means colour without alpha, not merely that the colour channels are on: adding A
  // to the mask turns it false.
  EXPECT_FALSE(brush.PaintingRGB());
  brush.MaskSet(ColorMask::G, false);
  EXPECT_EQ(brush.mask, ColorMask::R | ColorMask::B | ColorMask::A);
}

TEST(Brush, ReadsAStrokeHeader) {
  Brush brush;
  brush.Decode(FullHeader());
  EXPECT_EQ(brush._inGpuBrushType, 3);
  EXPECT_EQ(brush._inCpuBrushType, 4);
  EXPECT_EQ(brush._inCpuBlitMode, 2);
  EXPECT_EQ(brush._inGpuBlitMode, 6);
  EXPECT_FLOAT_EQ(brush.brush2DRadius, 0.03125f);  // relative: the playback scales it
  EXPECT_FLOAT_EQ(brush.brush3DRadius, 2.5f);
  EXPECT_TRUE(brush.useMask && brush.flipMaskAlpha);
  EXPECT_EQ(brush.mask, ColorMask::All);
  EXPECT_EQ(brush.Color, Color(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(brush.selectedSourceTexture, 1);
  EXPECT_EQ(brush.selectedDecal, 1);
  EXPECT_EQ(brush.selectedSourceMask, 2);
  EXPECT_FLOAT_EQ(brush.decalAngle, 45);
  EXPECT_FLOAT_EQ(brush.maskTiling, 4);
  EXPECT_EQ(brush.maskOffset, Vec2(0.5f, 0.25f));
  EXPECT_FLOAT_EQ(brush.hardness, 3);
  EXPECT_FLOAT_EQ(brush.Flow(), 4);  // "Speed" 2 came after "dSpeed"
  EXPECT_NE(dynamic_cast<BrushDynamic::Jitter*>(brush.brushDynamic.get()), nullptr);
  // The overload for a single tag reports whether it knew the tag, so an unknown one is refused by
  // its return value and not by an exception.
  EXPECT_FALSE(brush.Decode("zz", "1"));

  // Its own text holds only the dynamic.
  Brush copy;
  copy.Decode(brush.Encode().ToString());
  EXPECT_NE(dynamic_cast<BrushDynamic::Jitter*>(copy.brushDynamic.get()), nullptr);
}

TEST(Brush, KeepsARecordedHeaderWithinReach) {
  const struct {
    std::string_view tag, data;
    int Brush::*index;
    int expected;
  } indexes[] = {
      {"typeGPU", "5", &Brush::_inGpuBrushType, 0},  // one past the registry
      {"typeCPU", "-1", &Brush::_inCpuBrushType, 0},
      {"modeGPU", "12", &Brush::_inGpuBlitMode, 0},
      {"modeCPU", "2147483647", &Brush::_inCpuBlitMode, 0},
      {"typeGPU", "4", &Brush::_inGpuBrushType, 4},
      {"modeCPU", "11", &Brush::_inCpuBlitMode, 11},
  };
  for (const auto& c : indexes) {
    Brush brush;
    // Starting from 2 shows that a bad index is really replaced by 0, neither ignored nor moved to
    // the nearest valid one. With five types, 4 is kept and 5 becomes 0; with twelve modes, 11 is
    // kept and 12 becomes 0.
    brush.*c.index = 2;
    brush.Decode(c.tag, c.data);
    EXPECT_EQ(brush.*c.index, c.expected) << c.tag << " " << c.data;
  }

  const struct {
    std::string_view tag, data;
    float Brush::*size;
    float expected;
  } sizes[] = {
      {"size2D", "1e30", &Brush::brush2DRadius, Brush::kMaxRadius2D},  // bounded again once scaled
      {"size2D", "-3", &Brush::brush2DRadius, 0},
      {"size2D", "NaN", &Brush::brush2DRadius, 16},  // not a number: the size stays
      {"size3D", "1e38", &Brush::brush3DRadius, 100000},
      {"size3D", "0.5", &Brush::brush3DRadius, 0.5f},
  };
  // Sizes, unlike indexes, move to the nearest bound: -3 becomes 0 and 1e38 becomes 100000. NaN
  // compares false with both bounds, so it needs a case of its own, which leaves the default of
  // 16.
  for (const auto& c : sizes) {
    Brush brush;
    brush.Decode(c.tag, c.data);
    EXPECT_FLOAT_EQ(brush.*c.size, c.expected) << c.tag << " " << c.data;
  }

  Brush brush;
  brush.Decode(CfgEncoder().Add("dyn", CfgEncoder().Add("nosuch", 1)).ToString());
  ASSERT_NE(brush.brushDynamic, nullptr);  // an unknown dynamic leaves none rather than null
}

TEST(Brush, SurvivesDamagedHeaders) {
  const test::MutationTally tally =
      test::FeedMutations(FullHeader(), 3000, 15, [](std::string_view text) {
        // A new brush for each text, so that values left by one damaged header cannot hide or
        // cause a failure in the next.
        Brush brush;
        brush.Decode(text);
        EXPECT_GE(brush._inGpuBrushType, 0);
        EXPECT_LT(brush._inGpuBrushType, TypeCount());
        EXPECT_GE(brush._inCpuBrushType, 0);
        EXPECT_LT(brush._inCpuBrushType, TypeCount());
        EXPECT_GE(brush._inGpuBlitMode, 0);
        EXPECT_LT(brush._inGpuBlitMode, ModeCount());
        EXPECT_GE(brush._inCpuBlitMode, 0);
        EXPECT_LT(brush._inCpuBlitMode, ModeCount());
        // The default, or a relative size within the bound.
        EXPECT_TRUE(brush.brush2DRadius == 16 ||
                    (brush.brush2DRadius >= 0 && brush.brush2DRadius <= Brush::kMaxRadius2D));
        EXPECT_TRUE(std::isfinite(brush.brush3DRadius));
        EXPECT_NE(brush.brushDynamic, nullptr);
      });
  // If no damaged text had been read, the expectations above would have proved nothing.
  EXPECT_GT(tally.read, 0);
  test::TakeErrors();  // the decoder names the damage it meets
  Brush deep;
  // A deeply nested text may be read or refused with a logic_error; both pass. The point is that
  // the recursion ends in one of these ways. An exception of another type would leave the lambda
  // and fail the test.
  EXPECT_NO_FATAL_FAILURE([&] {
    try {
      deep.Decode(test::DeeplyNestedCfg("dyn"));
    } catch (const std::logic_error&) {
    }
  }());
}

TEST(Brush, ReplacesChoicesThatATargetCannotPaint) {
  Brush brush;
  // The first argument picks the target whose choice is set, true for the CPU. Both start on
  // Decal, so each call of SetSupportedFor below can be seen to change only its own target: the
  // GPU's choice is still Decal after the CPU's has fallen back to Normal.
  brush.SetBrushType(true, BrushTypes::Decal::Inst());  // no CPU decals
  brush.SetBrushType(false, BrushTypes::Decal::Inst());
  brush.SetSupportedFor(true, false);
  EXPECT_EQ(brush._inCpuBrushType, BrushTypes::Normal::Inst().index);
  brush.SetSupportedFor(false, true);  // the buffer pair takes decals
  EXPECT_EQ(brush._inGpuBrushType, BrushTypes::Decal::Inst().index);
  brush.SetSupportedFor(false, false);  // a render texture of its own does not
  EXPECT_EQ(brush._inGpuBrushType, BrushTypes::Normal::Inst().index);

  brush.SetBrushType(true, BrushTypes::Pixel::Inst());
  brush.SetSupportedFor(true, false);
  EXPECT_EQ(brush._inCpuBrushType, BrushTypes::Pixel::Inst().index);  // a supported one stays
}

// Support by the render texture pair has no column, since all five types have it. Only Sphere has
// a different keyword for the second texture coordinates.
TEST(BrushTypes, KeepTheirStoredOrderAndAbilities) {
  const struct {
    BrushTypes::Base& type;
    int index;
    std::string_view keyword, keyword2;
    bool cpu, single, world, alphaBuffer, terrain, onPress;
  } cases[] = {
      {BrushTypes::Normal::Inst(), 0, "BRUSH_2D", "BRUSH_2D", true, true, false, true, true, true},
      {BrushTypes::Decal::Inst(), 1, "BRUSH_DECAL", "BRUSH_DECAL", false, false, false, false,
       false, true},
      {BrushTypes::Lazy::Inst(), 2, "BRUSH_2D", "BRUSH_2D", false, true, false, true, true, false},
      {BrushTypes::Sphere::Inst(), 3, "BRUSH_3D", "BRUSH_3D_TEXCOORD2", false, true, true, true,
       false, true},
      {BrushTypes::Pixel::Inst(), 4, "BRUSH_SQUARE", "BRUSH_SQUARE", true, true, false, true, true,
       true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.type.index, c.index);
    // Position, index and instance have to agree, because a header stores only the number:
    // "typeGPU" 3 means Sphere. Reordering the registry would make recorded strokes play back with
    // another brush.
    EXPECT_EQ(BrushTypes::Base::AllTypes()[c.index], &c.type);
    EXPECT_EQ(c.type.ShaderKeyword(false), c.keyword) << c.index;
    EXPECT_EQ(c.type.ShaderKeyword(true), c.keyword2) << c.index;
    EXPECT_EQ(c.type.SupportedByTex2D(), c.cpu) << c.index;
    EXPECT_TRUE(c.type.SupportedByRenderTexturePair()) << c.index;
    EXPECT_EQ(c.type.SupportedBySingleBuffer(), c.single) << c.index;
    EXPECT_EQ(c.type.IsAWorldSpaceBrush(), c.world) << c.index;
    EXPECT_EQ(c.type.SupportsAlphaBufferPainting(), c.alphaBuffer) << c.index;
    EXPECT_EQ(c.type.SupportedForTerrainRt(), c.terrain) << c.index;
    EXPECT_EQ(c.type.StartPaintingTheMomentMouseIsDown(), c.onPress) << c.index;
  }
  EXPECT_EQ(BrushTypes::Normal::Inst().NameForDisplayKRIN(), "Normal");
  // The trailing space is part of the name; the panel's test chooses the type by this exact label.
  EXPECT_EQ(BrushTypes::Decal::Inst().NameForDisplayKRIN(), "Decal ");
  // Positions are measured from the middle of the texture: 0.5 gives 0, and 1 gives 128, as (1 -
  // 0.5) * 256 does.
  EXPECT_EQ(BrushTypes::Base::UvToPosition({1, 0.5f}), Vec2(128, 0));
}

}  // namespace
}  // namespace morvaine
