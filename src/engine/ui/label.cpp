/*
 * Turns marked-up text into glyph and sprite quads. `Parse` keeps the text as styled characters,
 * which a new text or bold setting replaces. Drawing then picks a font size, lays the characters
 * out in ems, places them in pixels and has `QuadWriter` look up the glyphs and convert back to
 * canvas units. Measuring uses the same `LayOut` but the full font size, so shrinking to fit does
 * not alter the size that the label asks for.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"

namespace morvaine {
namespace {

/// Shrinking goes in steps, so that labels share their glyphs.
constexpr float kShrinkStep = 2;
/// Text with fewer pixels to the em is spaced by thirds of a pixel; whole ones would look uneven.
constexpr float kFinelySpacedBelow = 30;
/// Larger text is magnified, so that no glyph outgrows the atlas.
constexpr float kMaxPixelsPerEm = 320;

std::vector<std::shared_ptr<Sprite>>& InlineSprites() {
  static std::vector<std::shared_ptr<Sprite>> sprites;
  return sprites;
}

/// A character with its pen position, in pixels from the label's origin.
struct PlacedCharacter {
  // Refers to the caller's text, so a placed character must not outlive it or a new parse.
  const StyledCharacter& style;
  Vec2 pen;
};

std::vector<PlacedCharacter> Place(std::span<const StyledCharacter> text, const TextLayout& layout,
                                   const Rect& area, float em, Align alignment) {
  std::vector<PlacedCharacter> placed;
  placed.reserve(text.size());
  float baseline = AlignWithin(area, layout.size * em, alignment).Max().y - Font::kAscent * em;
  for (const TextLayout::Line& line : layout.lines) {
    // Each line is aligned by its own width; the block as a whole only sets the height.
    const float left = std::round(AlignWithin(area, {line.width * em, 0}, alignment).x);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      placed.push_back({text[i], {left + layout.offsets[i] * em, std::round(baseline)}});
    }
    baseline -= Font::kLineHeight * em;
  }
  return placed;
}

/// Turns placed characters into quads.
struct QuadWriter {
  void AddGlyph(const PlacedCharacter& character, float outline, Color32 color) const {
    if (character.style.IsSprite() || character.style.code <= U' ' || color.a == 0) return;
    const float steps = em < kFinelySpacedBelow ? 3 : 1;
    // Splits the pen into a whole pixel and a fraction for the atlas: with three steps, 10.4
    // becomes step 31, so the pen is 10 and the fraction 1/3. With one step the fraction is 0.
    const float step = std::round(character.pen.x * steps);
    const Vec2 pen(std::floor(step / steps), character.pen.y);
    const GlyphAtlas::Glyph& glyph = GlyphAtlas::Get().Find(
        {character.style.code, character.style.bold, em, (step - pen.x * steps) / steps, outline});
    if (!glyph.texture) return;
    mesh.Use(glyph.texture)
        .AddQuad(InUnits(pen + glyph.area.Min(), glyph.area.Size()), glyph.uv, color);
  }

  void AddSprite(const PlacedCharacter& character, Color32 color) const {
    const auto& sprites = InlineSprites();
    const int index = character.style.sprite;
    if (index < 0 || index >= std::ssize(sprites) || !IsAlive(sprites[index])) return;
    const Sprite& sprite = *sprites[index];
    // In ems above the baseline: the line's top is the ascent, and half a line height below that
    // is the middle, where the sprite is centred.
    const float lineMiddle = Font::kAscent - Font::kLineHeight / 2;
    const Vec2 corner = character.pen + Vec2(0, lineMiddle - TextLayout::kSpriteSize / 2) * em;
    const Rect area = InUnits(corner, Vec2(TextLayout::kSpriteSize * em));
    mesh.Use(sprite.GetTexture()).AddQuad(sprite.TrimWithin(area), sprite.Uv(), color);
  }

  Rect InUnits(Vec2 corner, Vec2 size) const {
    return Rect::FromMinMax(corner / pixelsPerUnit, (corner + size) / pixelsPerUnit);
  }

  UiMesh& mesh;
  float pixelsPerUnit;
  float em;  ///< In pixels.
};

/// The tag's colour, or else `plain`, faded by the alpha tag and by `alpha`.
Color32 ColorOf(const StyledCharacter& style, const Color& plain, float alpha) {
  // Takes only red, green and blue from `plain`, as the label's alpha comes in separately and
  // would otherwise count twice.
  Color color = style.color ? FromColor32(*style.color) : Color(plain.r, plain.g, plain.b);
  color.a *= alpha * (style.alpha / 255.0f);
  return ToColor32(color);
}

}  // namespace

Label::Label() { SetRaycastTarget(false); }

void Label::SetInlineSprites(std::vector<std::shared_ptr<Sprite>> sprites) {
  InlineSprites() = std::move(sprites);
}

void Label::SetText(std::string text) {
  if (Change(text_, std::move(text))) Parse();
}

std::string Label::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : characters_) {
    if (!character.IsSprite()) Utf8::Append(plain, character.code);
  }
  return plain;
}

void Label::SetFontSize(float size) {
  if (Change(fontSize_, std::max(1.0f, size))) SetAllDirty();
}

void Label::SetMinFontSize(float size) {
  if (Change(minFontSize_, size)) SetVerticesDirty();
}

void Label::SetBold(bool bold) {
  if (Change(bold_, bold)) Parse();
}

void Label::SetAlignment(Align alignment) {
  if (Change(alignment_, alignment)) SetVerticesDirty();
}

void Label::SetWrapping(bool wrap) {
  if (Change(wrap_, wrap)) SetAllDirty();
}

void Label::SetOutline(float width, const Color& color) {
  if (Change(outlineWidth_, width)) SetVerticesDirty();
  // Tested apart from the width, since one joined condition could skip storing the colour.
  if (Change(outlineColor_, color)) SetVerticesDirty();
}

float Label::FittedFontSize() const {
  if (minFontSize_ <= 0) return fontSize_;
  const Vec2 room = GetRectTransform().Size();
  // From 36 with a minimum of 20 this tries 36, 34 and so on down to 22. After that 20 is returned
  // without a check, so the text may still spill over.
  for (float size = fontSize_; size > minFontSize_; size -= kShrinkStep) {
    const TextLayout layout = LayOut(size, room.x);
    // The space above the first line's letters and below the last line's need not fit.
    const Vec2 needed = (layout.size - Vec2(0, Font::kLineHeight - 1)) * size;
    if (!layout.splitsWord && needed.x <= room.x + 0.5f && needed.y <= room.y) return size;
  }
  return std::min(minFontSize_, fontSize_);
}

std::optional<Vec2> Label::PreferredSize(float maxWidth) const {
  return LayOut(fontSize_, maxWidth).size * fontSize_;
}

void Label::Parse() {
  characters_ = ParseMarkup(text_);
  // Combined with the tags' own value, so that bold tags work in a label that is not bold. That
  // value is overwritten here, which is why `SetBold` has to parse again.
  for (StyledCharacter& character : characters_) character.bold |= bold_;
  SetAllDirty();
}

TextLayout Label::LayOut(float fontSize, float maxWidth) const {
  return LayOutText(characters_, wrap_ ? maxWidth / fontSize : TextLayout::kNoWrap);
}

void Label::PopulateMesh(UiMesh& mesh) {
  const Rect area = GetRectTransform().GetRect();
  const float size = FittedFontSize();
  const Canvas* canvas = GetCanvas();
  // Capped for big text: at size 200 and 2 pixels per unit, 320 / 200 = 1.6 wins and the em is 320
  // pixels. `InUnits` divides by the same scale, so the text keeps its size on the canvas.
  const float scale = std::min(canvas ? canvas->PixelsPerUnit() : 1, kMaxPixelsPerEm / size);
  const QuadWriter writer{mesh, scale, size * scale};
  const std::vector<PlacedCharacter> placed =
      Place(characters_, LayOut(size, area.width),
            Rect::FromMinMax(area.Min() * scale, area.Max() * scale), writer.em, alignment_);

  // One pass a layer: no outline covers a neighbour, and the texture changes as seldom as it can.
  if (outlineWidth_ > 0) {
    for (const PlacedCharacter& character : placed) {
      Color color = outlineColor_;
      color.a *= ColorOf(character.style, GetColor(), Alpha()).a / 255.0f;
      writer.AddGlyph(character, outlineWidth_ * scale, ToColor32(color));
    }
  }
  for (const PlacedCharacter& character : placed) {
    writer.AddGlyph(character, 0, ColorOf(character.style, GetColor(), Alpha()));
  }
  for (const PlacedCharacter& character : placed) {
    // White keeps the label's colour from tinting the pictures, which still fade with its alpha.
    writer.AddSprite(character, ColorOf(character.style, Color::White(), Alpha()));
  }
}

}  // namespace morvaine
