/*
 * Draws quads through parsed shaders and reads a pixel back, so that the rules for property
 * values, keywords and fallbacks show as colours. The drawing tests change a material or the
 * global state between calls to Shade and depend on that order. Logged errors wait until
 * TakeErrors hands them over, so matching the exact list also proves that nothing was logged
 * twice. The ShaderDeclaration tests look at what Parse returns or throws.
 */
#include "shader_properties/shader_tags.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Shading = PixelTest;

// Both shaders share the one fragment below them. The Background tag stands before the first
// shader and holds for the file until Dim sets its own, while DIM is defined for Dim alone. _Mask
// reads as white while it is unset.
constexpr std::string_view kTinted = R"(
@keywords INVERT
@property color _Tint 1 0 0
@property texture _Mask
@tag Queue Background
@shader Plain
@shader Dim
@define DIM 0.5
@tag Queue Overlay
@fragment
void main() {
  fragColor = _Tint * texture(_Mask, vUv0.xy);
#ifdef INVERT
  fragColor.rgb = 1.0 - fragColor.rgb;
#endif
#ifdef DIM
  fragColor.rgb *= DIM;
#endif
})";

// The pixel at (1, 1) lies in the quad's lower left quarter, so a two by two mask answers with its
// first texel.
Color Shade(const Material& material, const PropertyBlock* block = nullptr) {
  graphics::DrawQuad({0, 0, 64, 64}, {.material = &material, .properties = block});
  return PixelAt(1, 1);
}

TEST_F(Shading, BlockBeatsMaterialBeatsGlobalBeatsDefault) {
  const auto material = MaterialOf(kTinted);
  EXPECT_THAT(Shade(*material), IsColor(kRed));
  // Values are added from the weakest source to the strongest and none is taken back, so each draw
  // shows the newer one winning over those still set.
  Shader::Globals().SetColor("_Tint", kGreen);
  EXPECT_THAT(Shade(*material), IsColor(kGreen));
  material->SetColor("_Tint", kBlue);
  EXPECT_THAT(Shade(*material), IsColor(kBlue));
  PropertyBlock block;
  block.SetColor("_Tint", Color::White());
  EXPECT_THAT(Shade(*material, &block), IsColor(Color::White()));

  const auto mask = FourColors();
  Shader::Globals().SetTexture("_Mask", mask);
  EXPECT_THAT(Shade(*material, &block), IsColor(kRed));
  // The global value is not cleared; a destroyed texture counts as unset, which leaves white tint
  // times white.
  DestroyNow(*mask);
  EXPECT_THAT(Shade(*material, &block), IsColor(Color::White()));
}

TEST_F(Shading, KeywordsPickVariantsAndValuesSurviveAChangeOfShader) {
  const auto material = MaterialOf(kTinted);
  material->SetColor("_Tint", kGreen);
  Shader::GlobalKeywords().Set("INVERT", true);
  EXPECT_THAT(Shade(*material), IsColor(Color(1, 0, 1)));
  // Switched off globally first, so that the inversion further down can come only from the
  // material's own keyword.
  Shader::GlobalKeywords().Set("INVERT", false);
  EXPECT_THAT(Shade(*material), IsColor(kGreen));

  material->Keywords().Set("INVERT", true);
  // Cloned after the keyword and tint are set, since the copy must keep both when its shader
  // changes: green inverts to (1, 0, 1), and DIM halves that to (0.5, 0, 0.5).
  const auto dim = material->Clone();
  dim->SetShader(std::make_shared<Shader>(ShaderDeclaration::Parse(kTinted, "").at(1)));
  EXPECT_THAT(Shade(*dim), IsColor(Color(0.5f, 0, 0.5f)));
  EXPECT_EQ(material->Tag("Queue"), "Background");
  EXPECT_EQ(dim->Tag("Queue"), "Overlay");
}

TEST_F(Shading, AMissingOrBrokenShaderIsLoggedOnceAndDrawsNothing) {
  const auto broken = MaterialOf("@shader Broken\n@fragment\nvoid main() {\n  oops;\n}");
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(Shade(*broken), IsColor(Color::Black()));
    EXPECT_THAT(Shade(*Material::Create("Nowhere")), IsColor(Color::Black()));
  }
  // The faulty statement is on the fourth line of the source, and the message must count lines as
  // the source does, whatever is put before the GLSL.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("inline.shader"), HasSubstr(":4(")),
                                        HasSubstr("Nowhere")));
}

TEST_F(Shading, AFallbackDrawsForABrokenShaderAndLendsItsTagsToASearch) {
  const auto broken = MaterialOf(
      "@fallback Unlit/Transparent\n@shader Leaky\n@fragment\nvoid main() {\n  oops;\n}");
  // Leaky does not declare _Color, yet the value reaches the fallback that draws in its place.
  broken->SetColor("_Color", kGreen);
  EXPECT_THAT(Shade(*broken), IsColor(kGreen));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Leaky\" does not compile")));
  EXPECT_EQ(broken->Tag("Queue"), "");
  // The last argument lets the search go on into the fallback; the default is returned only if
  // that has no answer either.
  EXPECT_EQ(broken->Tag("Queue", "none", true), "Transparent");
  EXPECT_EQ(ShaderTag("Queue").Get(broken, true), "Transparent");
  EXPECT_EQ(ShaderTag("Queue").Get(broken, false), "");

  const auto lost =
      MaterialOf("@fallback Nothing Like It\n@shader Lost\n@fragment\nvoid main() {}");
  EXPECT_EQ(lost->Tag("Queue", "none", true), "none");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing Like It")));
}

TEST(ShaderDeclaration, NamesThePlaceOfAMistake) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {{"@shader A\n@blend sideways", "a.shader:2: \"sideways\""},
               {"@shader A\n@property float", "a.shader:2: a word is missing"},
               {"@shader A\n@fragment\n#include \"gone.glsl\"", "a.shader:3: there is no file"},
               {"@fragment\nvoid main() {}", "no @shader"},
               {"@shader A", "no @fragment"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ShaderDeclaration::Parse(c.source, "a.shader"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
  }
}

TEST(ShaderDeclaration, GlslBelongsToTheRunOfShadersBeforeItAndTheFilesToAll) {
  // A and B form one run and share the fragment after them; C opens the next run. @blend and
  // @define stay with the shader above them.
  const auto shaders = ShaderDeclaration::Parse(R"(@common
    float Half(float x) { return x / 2.0; }
    @shader A
    @blend additive
    @shader B
    @define B_ONLY
    @fragment
    void main() { fragColor = vec4(Half(1.0)); }
    @shader C
    @vertex
    void main() { StandardVertex(); }
    @fragment
    void main() { fragColor = vec4(0.25); })",
                                                "a.shader");
  ASSERT_EQ(shaders.size(), 3u);
  EXPECT_EQ(shaders[0].blend, BlendMode::Additive);
  EXPECT_EQ(shaders[1].blend, BlendMode::Off);
  for (const auto& shader : shaders) EXPECT_THAT(shader.common, HasSubstr("Half"));
  EXPECT_THAT(shaders[1].common, HasSubstr("B_ONLY"));
  EXPECT_THAT(shaders[0].common, testing::Not(HasSubstr("B_ONLY")));
  EXPECT_EQ(shaders[0].fragment, shaders[1].fragment);
  EXPECT_THAT(shaders[0].fragment, HasSubstr("Half(1.0)"));
  EXPECT_THAT(shaders[2].fragment, HasSubstr("0.25"));
  EXPECT_THAT(shaders[2].fragment, testing::Not(HasSubstr("Half")));
  EXPECT_THAT(shaders[2].vertex, HasSubstr("StandardVertex"));

  // B comes after A's fragment and so starts a new run, which cannot borrow that fragment.
  EXPECT_THAT(
      [] {
        ShaderDeclaration::Parse(
            "@shader A\n@fragment\nvoid main() {}\n@shader B\n"
            "@vertex\nvoid main() {}",
            "b.shader");
      },
      testing::ThrowsMessage<std::runtime_error>(HasSubstr("no @fragment")));
}

TEST_F(Shading, EveryShippedShaderCompilesWithNoKeywordAndWithAll) {
  // With no names the loop would pass without compiling anything.
  ASSERT_FALSE(Shader::Names().empty());
  for (const std::string& name : Shader::Names()) {
    const auto shader = Shader::Find(name);
    KeywordSet all;
    for (const std::string& keyword : shader->Declaration().keywords) all.Set(keyword, true);
    EXPECT_TRUE(shader->IsSupported() && shader->Variant(all)) << name;
  }
}

}  // namespace
}  // namespace morvaine::test
