/*
 * Draws pickers for textures, sprites, sounds and shader properties by turning each source into
 * names or menu options for the shared selection widgets. The labelled property pickers write
 * their label and forward to the unlabelled ones. The choice goes back through the reference
 * parameter, and the result reports it.
 */
#include "inspector_gui/asset_selection.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/object_fields.h"
#include "shader_properties/texture_value.h"
#include "utilities/bw_engine/editor_services.h"

namespace morvaine::krin {
namespace {

// An empty list falls back to a text field, so a name can still be entered.
Result SelectOrEditName(std::string& name, const std::vector<std::string>& names) {
  return names.empty() ? edit(name) : select(name, names);
}

}  // namespace

Result selectTexture(int& position, std::span<const std::shared_ptr<Texture>> textures) {
  if (textures.empty()) return false;
  Menu menu;
  for (int i = 0; i < std::ssize(textures); ++i) {
    // Dead textures are skipped but keep their number, so `position` stays an index into
    // `textures`: with the second of three gone, the options are 0 and 2.
    if (!IsAlive(textures[i])) continue;
    // The options are numbered by the selection itself.
    menu.Offer(i, textures[i]->Name(), i == position);
  }
  return menu.ChooseMarking(position, position);
}

Result selectSprite(std::string& spriteName, std::span<const std::shared_ptr<Sprite>> atlas) {
  if (atlas.empty()) {
    write("No Atlas");
    return false;
  }
  std::vector<std::string> names;
  for (const auto& sprite : atlas) {
    if (!sprite) continue;
    // "Door(Clone)" becomes "Door"; without a parenthesis `rfind` gives `npos` and `substr` keeps
    // the whole name. A parenthesis at 0 is left alone, as cutting there would make an empty
    // option.
    const size_t suffix = sprite->Name().rfind('(');
    names.push_back(suffix == 0 ? sprite->Name() : sprite->Name().substr(0, suffix));
  }
  return select(spriteName, names);
}

Result selectClip(const Caption& label, std::shared_ptr<AudioClip>& clip,
                  std::vector<std::shared_ptr<AudioClip>>& clips, SelectOptions options) {
  const Result chosen = select(label, clip, clips, options);
  // Comes after the selection, so that the button gets the clip just chosen. The result is that of
  // the selection alone.
  PlayButton(clip);
  return chosen;
}

Result select_or_edit_ColorProperty(std::string& property, const Material* material) {
  return SelectOrEditName(property, BwEngine::GetColorProperties(material));
}

Result select_or_edit_ColorPropertyName(const Caption& label, std::string& property,
                                        const Material* material) {
  write(label);
  return select_or_edit_ColorProperty(property, material);
}

Result select_or_edit_TexturePropertyName(std::string& property, const Material* material) {
  return SelectOrEditName(property, BwEngine::MyGetTexturePropertiesNames(material));
}

Result select_or_edit_TexturePropertyName(const Caption& label, std::string& property,
                                          const Material* material) {
  write(label);
  return select_or_edit_TexturePropertyName(property, material);
}

Result select_or_edit_TextureProperty(ShaderProperty::TextureValue& property,
                                      const Material* material) {
  const auto properties = ShaderProperty::MyGetTextureProperties_Editor(material);
  // The current property is matched to the listed ones by its inspector name.
  const std::string current = GetNameForInspector(property);
  const Menu menu = selecting::MenuOf(
      properties, {}, {}, [&](int i) { return GetNameForInspector(properties[i]) == current; });
  int chosen = -1;
  if (!menu.ChooseMarking(property, chosen)) return false;
  property = properties[chosen];
  return true;
}

}  // namespace morvaine::krin
