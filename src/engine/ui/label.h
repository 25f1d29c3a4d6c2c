#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace morvaine {

class Sprite;

/// Rich text (see `ParseMarkup` for the tags), wrapped and aligned in the rectangle. Text that does
/// not fit spills over it. Unlike other graphics, a new label lets the pointer through.
class Label : public Graphic {
 public:
  Label();

  /// The pictures of the sprite tag, by index, for every label. Set them before any is drawn. An
  /// index without a picture leaves a gap.
  static void SetInlineSprites(std::vector<std::shared_ptr<Sprite>> sprites);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  /// The characters that show: no tags, no sprites.
  std::string PlainText() const;

  /// The em, in canvas units. A line is 1.25 times as high.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  /// Lets the text shrink, down to this size, until it fits the rectangle. Zero turns that off.
  void SetMinFontSize(float size);
  /// The size at which the text shows in the rectangle as it is now.
  float FittedFontSize() const;

  void SetBold(bool bold);
  void SetAlignment(Align alignment);
  void SetWrapping(bool wrap);
  /// The width is in canvas units; zero is no outline. It fades with the text.
  void SetOutline(float width, const Color& color);

  std::optional<Vec2> PreferredSize(float maxWidth) const override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;
  bool SnapsToPixels() const override { return true; }

 private:
  void Parse();
  TextLayout LayOut(float fontSize, float maxWidth) const;

  std::string text_;
  std::vector<StyledCharacter> characters_;
  float fontSize_ = 36;
  float minFontSize_ = 0;
  float outlineWidth_ = 0;
  Color outlineColor_;
  Align alignment_ = Align::Center;
  bool bold_ = false;
  bool wrap_ = true;
};

}  // namespace morvaine
