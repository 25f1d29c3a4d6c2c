/*
 * Turns an icon, sprite or texture into one image and name, leaving the image without a texture
 * when the source is not alive.
 */
#include "inspector_gui/picture.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "inspector_gui/lazy_localization.h"

namespace morvaine::krin {
namespace {

Gui::Image ImageOf(const std::shared_ptr<Sprite>& sprite) {
  if (!IsAlive(sprite) || !IsAlive(sprite->GetTexture())) return {};
  return {.texture = sprite->GetTexture(),
          .uv = sprite->Uv(),
          .area = sprite->TrimWithin({0, 0, 1, 1}),
          .aspect = sprite->Size().x / sprite->Size().y};
}

}  // namespace

Picture::Picture(icon id)
    : image_(ImageOf(Icons_MGMT::GetIcon(id))),
      name_(LazyLocalization::GetText(id)),
      isIcon_(true) {}

Picture::Picture(const std::shared_ptr<Sprite>& sprite) : image_(ImageOf(sprite)) {
  // The texture is set only for a living sprite, so this test also guards the dereference.
  if (image_.texture) name_ = sprite->Name();
}

Picture::Picture(const std::shared_ptr<Texture>& texture) {
  if (!IsAlive(texture)) return;
  // The cast avoids integer division: 256 by 512 gives 0.5, not 0.
  image_ = {.texture = texture, .aspect = static_cast<float>(texture->Width()) / texture->Height()};
  name_ = texture->Name();
  isTexture_ = true;
}

}  // namespace morvaine::krin
