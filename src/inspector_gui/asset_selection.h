#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "inspector_gui/object_fields.h"
#include "inspector_gui/selection.h"

namespace morvaine {
class AudioClip;
class Material;
class Sprite;
class Texture;
namespace ShaderProperty {
class TextureValue;
}
}  // namespace morvaine

/// Choosing among the engine's assets and objects.
namespace morvaine::krin {

/// The position of a texture.
Result selectTexture(int& position, std::span<const std::shared_ptr<Texture>> textures);

/// A position in `objects`, then an object field showing the object there. Choosing none there
/// selects nothing (-1), an object of the list selects it, and any other is appended and selected.
template <class T>
Result selectOrAdd(int& selected, std::vector<std::shared_ptr<T>>& objects) {
  bool changed = select_Index(selected, objects);
  const bool inList = selected >= 0 && selected < std::ssize(objects);
  std::shared_ptr<T> shown = inList ? objects[selected] : nullptr;
  if (!edit(shown, Width(50))) return changed;
  const auto found = std::ranges::find(objects, shown);
  if (!IsAlive(shown)) {
    selected = -1;
  } else if (found != objects.end()) {
    selected = static_cast<int>(found - objects.begin());
  } else {
    objects.push_back(shown);
    selected = static_cast<int>(objects.size()) - 1;
  }
  return true;
}
template <class T>
Result selectOrAdd(const Caption& label, int& selected, std::vector<std::shared_ptr<T>>& objects) {
  write(label);
  return selectOrAdd(selected, objects);
}

/// The name of one of an atlas's sprites, without any suffix in parentheses.
Result selectSprite(std::string& spriteName, std::span<const std::shared_ptr<Sprite>> atlas);

/// A sound, followed by a button that plays it.
Result selectClip(const Caption& label, std::shared_ptr<AudioClip>& clip,
                  std::vector<std::shared_ptr<AudioClip>>& clips, SelectOptions options = {});

/// The components of class `T` that the latest `FindObjects` found.
template <class T>
std::optional<std::vector<Ref<T>>>& objectsInScene() {
  static std::optional<std::vector<Ref<T>>> found;
  return found;
}

template <std::derived_from<Component> T>
std::vector<Ref<T>>& FindObjects() {
  const std::vector<T*> all = Scene::Get().FindAll<T>();
  return objectsInScene<T>().emplace(all.begin(), all.end());
}

/// A component of the scene. The scene is searched once, and again by a button, or when one of the
/// components found is gone (a scene opened anew leaves nothing of the old list to choose).
template <std::derived_from<Component> T>
Result selectInScene(const Caption& label, Ref<T>& object) {
  std::optional<std::vector<Ref<T>>>& found = objectsInScene<T>();
  const bool stale =
      !found || std::ranges::any_of(*found, [](const Ref<T>& listed) { return !listed; });
  const Result chosen = select(label, object, stale ? FindObjects<T>() : *found);
  if (Click(icon::Refresh, "Refresh List")) FindObjects<T>();
  return chosen;
}

/// The name of one of a material's properties; a text field where those cannot be listed.
Result select_or_edit_ColorProperty(std::string& property, const Material* material);
Result select_or_edit_ColorPropertyName(const Caption& label, std::string& property,
                                        const Material* material);
Result select_or_edit_TexturePropertyName(std::string& property, const Material* material);
Result select_or_edit_TexturePropertyName(const Caption& label, std::string& property,
                                          const Material* material);
Result select_or_edit_TextureProperty(ShaderProperty::TextureValue& property,
                                      const Material* material);

}  // namespace morvaine::krin
