/*
 * Follows text from markup to pixels: ParseMarkup turns a string into styled characters,
 * LayOutText breaks them into lines, Font supplies the glyphs and Label builds the mesh. The first
 * tests call these steps directly, and the label tests run them through a canvas. WidthOf measures
 * with the same layout code, so expected widths follow the font and are not written down as
 * numbers.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/batch_list.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_fixture.h"

namespace morvaine::test {
namespace {

// The width on one unwrapped line at a font size of 1; multiply it by a size to get the width at
// that size.
float WidthOf(std::string_view text) {
  return LayOutText(ParseMarkup(text), TextLayout::kNoWrap).size.x;
}

TEST(Markup, StylesNestAndAlphaHolds) {
  const auto text = ParseMarkup(
      "a<color=#FF0000>é<b><color=#00FF0080>c</color></b><alpha=#7F>d</color>"
      "<sprite index=3, color=#0000FFFF>");
  // The entries are a, é, c, d and the sprite. Tags add none, and é counts once although it takes
  // two bytes in UTF-8.
  ASSERT_EQ(text.size(), 5u);
  EXPECT_FALSE(text[0].color);
  EXPECT_EQ(text[1].code, U'é');
  EXPECT_EQ(text[2].color, (Color32{0, 255, 0, 128}));
  EXPECT_TRUE(text[2].bold);
  // Closing the inner colour brings back the enclosing red.
  EXPECT_EQ(text[3].color, (Color32{255, 0, 0, 255}));
  EXPECT_FALSE(text[3].bold);
  EXPECT_EQ(text[4].sprite, 3);
  EXPECT_EQ(text[4].color, (Color32{0, 0, 255, 255}));
  // The alpha was set inside the red span but outlasts its closing tag.
  EXPECT_EQ(text[4].alpha, 0x7F);
}

TEST(Markup, MalformedTagsStayAsText) {
  for (const std::string_view text :
       {"<", "<>", "a < b > c", "<color=#12>", "<color=#FF0000", "</color>", "</b>", "<alpha=#1G>",
        "<sprite index=>", "<sprite index=-1>", "<sprite index=99999999999>",
        "<sprite index=1, color=red>"}) {
    // The texts are plain ASCII, so the counts agree only if no character was taken as part of a
    // tag.
    EXPECT_EQ(ParseMarkup(text).size(), text.size()) << text;
  }
}

TEST(TextLayout, KernsAndFallsBackToAnotherTypeface) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.05f);
  Font& font = Font::Get(false);
  // Two characters drawn as the same placeholder would have equal coverage.
  EXPECT_NE(font.Rasterise(U'★', 30, 0, 0).coverage, font.Rasterise(U'ж', 30, 0, 0).coverage);
}

TEST(TextLayout, BreaksLines) {
  // The wrap width is that of asWideAs. Spaces at a break vanish, a hyphen between letters ends
  // its line, and the minus of -25 stays with its number. A word too long is cut, and even at zero
  // width each line takes one character.
  const struct {
    std::string_view text, asWideAs;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"deep sea", "deep sea", {"deep sea"}},   {"deep   sea", "deep s", {"deep", "sea"}},
      {"deep-sea", "deep-s", {"deep-", "sea"}}, {"hit -25", "hit -2", {"hit", "-25"}},
      {"ooooo", "oo", {"oo", "oo", "o"}},       {"ab", "", {"a", "b"}},
      {"a\n\nb", "wide", {"a", "", "b"}},       {"", "wide", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> lines;
    for (const auto& line : LayOutText(ParseMarkup(c.text), WidthOf(c.asWideAs)).lines) {
      // Line bounds count characters; they serve as byte offsets here because the cases are ASCII
      // without markup.
      lines.push_back(c.text.substr(line.begin, line.end - line.begin));
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

using LabelTest = UiTest;

TEST_F(LabelTest, ShrinksNoMoreThanItMust) {
  const UiNode node = root.Label("Label", "Leviathan", 80).ShrinkTo(20);
  const Label& label = node.Get<Label>();
  EXPECT_EQ(label.FittedFontSize(), 80);
  node.Size({WidthOf("Leviathan") * 51, 500});
  EXPECT_EQ(label.FittedFontSize(), 50);
  // Even size 20 is too large for this box, so the lower limit holds.
  node.Size({10, 10});
  EXPECT_EQ(label.FittedFontSize(), 20);
}

TEST_F(LabelTest, SpritesKeepTheirColourAndFadeWithTheLabel) {
  const auto sheet = std::make_shared<Texture2D>(8, 8);
  // Only index 0 exists, so the label's index 7 must draw nothing: the sprite part below has just
  // one quad.
  Label::SetInlineSprites({std::make_shared<Sprite>(sheet)});
  Label& label =
      root.Label("Label", "<sprite index=0>a<sprite index=7>").Tint({1, 0, 0, 0.2f}).Get<Label>();

  const auto parts = label.GetMesh().Parts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].triangles.vertices.at(0).color, (Color32{255, 0, 0, 51}));
  EXPECT_EQ(parts[1].texture, sheet);
  ASSERT_EQ(parts[1].triangles.vertices.size(), 4u);
  // The sprite stays white and takes only the label's alpha, 0.2 * 255 = 51.
  EXPECT_EQ(parts[1].triangles.vertices[0].color, (Color32{255, 255, 255, 51}));
}

TEST_F(LabelTest, GlyphsLandOnWholePixelsAtEveryScreenSize) {
  // The odd size and fractional offset would put glyphs between pixels if nothing rounded them: at
  // half a pixel a unit, 10.3 becomes 5.15.
  root.Label("Label", "Crisp").Center({301, 77}, {10.3f, -4.7f});
  for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(1300, 731)}) {
    Screen::SetSize(size);
    Ui::UpdateLayout();
    ASSERT_EQ(canvas.Batches().All().size(), 1u);
    for (const Vertex2D& vertex : canvas.Batches().All()[0].triangles.vertices) {
      const Vec2 pixel = canvas.WorldToScreen(vertex.position);
      EXPECT_LT(glm::distance(pixel, glm::round(pixel)), 0.05f) << size.x;
    }
  }
}

}  // namespace
}  // namespace morvaine::test
