// The brush passes on the GPU paint as the CPU stamp does, so that both targets look alike.

#include <algorithm>
#include <vector>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "painter/painting/blit_functions.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

namespace bf = BlitFunctions;
using BrushShaders = PixelTest;

constexpr const char* kBrushShaders[] = {
    "Painter/Brush Double Buffer",
    "Painter/Brush Blur And Smudge",
    "Painter/Brush Double Buffer Projector",
    "Painter/Ink Spread",
    "Painter/Brush Blit",
    "Painter/Brush Add",
    "Painter/Brush Copy",
    "Painter/Alpha Output",
    "Painter/Alpha And UV Output",
    "Painter/Alpha Buffer Blit",
    "Painter/Alpha Buffer Blur And Smudge",
    "Painter/Alpha Buffer Projector",
    "Painter/Ray Trace Output",
};

TEST_F(BrushShaders, EveryVariantCompiles) {
  // Each keyword is compiled on its own in a fresh set, so a variant that needs two keywords
  // together is not covered here. A missing shader ends the test at once, because the lines after
  // the assertion use the pointer; the other expectations carry on to the next shader.
  for (const char* name : kBrushShaders) {
    const auto shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_TRUE(shader->IsSupported()) << name;
    for (const std::string& keyword : shader->Declaration().keywords) {
      KeywordSet keywords;
      keywords.Set(keyword, true);
      EXPECT_NE(shader->Variant(keywords), nullptr) << name << " " << keyword;
    }
  }
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << error;
}

// One colour in all 16 texels of the 4 by 4 texture, so a sample gives the same value wherever a
// shader takes it.
std::shared_ptr<Texture2D> Filled(Color colour) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  texture->SetPixels(std::vector<Color>(16, colour));
  texture->Apply();
  return texture;
}

/// The window holds eight bits a channel.
Color Clamped(const Color& c) {
  // The CPU stamp works in floats, where adding or subtracting may leave the range from 0 to 1.
  // Its result has to be cut to that range before it can be compared with a pixel read back.
  const auto one = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {one(c.r), one(c.g), one(c.b), one(c.a)};
}

TEST_F(BrushShaders, DoubleBufferBlendsMatchTheCpuStamp) {
  const Color under(0.5f, 0.3f, 0.2f, 1), brush(0.9f, 0.6f, 0.1f, 1);
  const struct {
    const char* keyword;
    bf::BlitModeFunction cpu;
  } modes[] = {{"BLIT_MODE_ALPHABLEND", bf::AlphaBlitOpaque},
               {"BLIT_MODE_ADD", bf::AddBlit},
               {"BLIT_MODE_SUBTRACT", bf::SubtractBlit}};
  const auto back = Filled(under);
  // The shader's inputs repeat the CPU settings made in the loop: strength 0.7 is brAlpha, size 40
  // is twice the half of 20, and a mask of ones stands for ColorMask::All. Change one side only
  // and the two pictures part.
  Shader::Globals().SetTexture("_bwTp_DestBuffer", back);
  Shader::Globals().SetColor("_bwTp_brushColor", brush);
  Shader::Globals().SetVector("_bwTp_brushMask", Vec4(1));
  Shader::Globals().SetVector("_bwTp_brushForm", Vec4(0.7f, 40, 0, 1));  // strength, size
  Shader::Globals().SetVector("_bwTp_maskDynamics", Vec4(1, 1, 1, 0));
  const auto material = std::make_shared<Material>(Shader::Find("Painter/Brush Double Buffer"));
  Shader::GlobalKeywords().Set("BRUSH_2D", true);

  for (const auto& mode : modes) {
    Shader::GlobalKeywords().Set(mode.keyword, true);
    // The window starts black while the CPU buffer starts as the under colour, so the results can
    // agree only if the pass takes its background from the destination texture.
    graphics::Clear(Color::Black());
    // A brush 40 texels wide centred on pixel (32, 32), as the CPU stamp centres it.
    graphics::DrawQuad({12.5f, 12.5f, 40, 40}, {.material = material.get()});

    std::vector<Color> cpu(64 * 64, under);
    bf::half = 20;
    bf::brAlpha = 0.7f;
    bf::alpha = 1;
    bf::alphaMode = bf::CircleAlpha;
    bf::blitMode = mode.cpu;
    bf::Set(ColorMask::All);
    bf::cSrc = brush;
    bf::Stamp(cpu.data(), 64, 64, 32, 32);

    // Every sample lies inside the radius of 20. The last is 13 across and 12 down from the
    // centre, about 17.7 away, so the falloff towards the rim is compared as well as the middle.
    for (const Vec2Int& at : {Vec2Int(32, 32), Vec2Int(40, 32), Vec2Int(32, 21), Vec2Int(45, 44)}) {
      EXPECT_THAT(PixelAt(static_cast<float>(at.x), static_cast<float>(at.y)),
                  IsColor(Clamped(cpu[at.y * 64 + at.x])))
          << mode.keyword << " at " << at.x << ", " << at.y;
    }
    // Global keywords outlast the draw. Left on, this one would still be set beside the next
    // mode's.
    Shader::GlobalKeywords().Set(mode.keyword, false);
  }
}

// A UI graphic's vertices carry no normal: the preview shows its texture as it is, not in the
// shade that a surface turned away from the light would get.
TEST_F(BrushShaders, ThePreviewShowsAMeshWithoutNormalsUnshaded) {
  const auto material = std::make_shared<Material>(Shader::Find("Painter/Preview Brush"));
  material->SetTexture("_bwTp_PreviewTex", Filled(Color::White()));
  Shader::Globals().SetVector("_bwTp_brushUvPosTo", Vec4(0));  // no brush shown
  graphics::DrawQuad(kScreen, {.material = material.get()});
  EXPECT_THAT(PixelAt(32, 32), IsColor(Color::White()));
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace morvaine::test
