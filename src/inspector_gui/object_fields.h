#pragma once

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/state.h"
#include "utilities/display_name.h"

namespace morvaine {
class AudioClip;
}

/// Fields for references to engine objects. A field that can change its reference chooses among
/// the objects of its class that the engine knows, or none; one that cannot only shows it.
namespace morvaine::krin {

/// The object behind a handle, or null unless it is alive.
template <std::derived_from<Object> T>
T* LivingObject(T* object) {
  return IsAlive(object) ? object : nullptr;
}
template <std::derived_from<Object> T>
T* LivingObject(const std::shared_ptr<T>& object) {
  return LivingObject(object.get());
}
template <std::derived_from<Object> T>
T* LivingObject(const Ref<T>& object) {
  return object.Get();
}

/// A pointer, `shared_ptr` or `Ref` to an engine object, whose class must be complete.
template <class Handle>
concept ObjectHandle = requires(const Handle& handle) {
  LivingObject(handle);
};

/// "label [name]", or "label [NULL]".
template <ObjectHandle Handle>
Result edit(const Caption& label, const Handle& field) {
  const Object* object = LivingObject(field);
  write({fmt::format("{} [{}]", label.text, object ? object->Name() : "NULL"),
         label.tip.empty() ? GetNameForInspector(field) : label.tip});
  return false;
}

/// Without a label there is nothing to show.
template <ObjectHandle Handle>
Result edit(const Handle& /*field*/, Width /*width*/ = {}) {
  return false;
}

namespace fields {

/// The objects a field of class `T` offers besides those registered: the named ones that the
/// engine can still load, and how to load one.
template <class T>
struct Loadable {
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> none;
    return none;
  }
  static std::shared_ptr<T> Load(const std::string& /*name*/) { return nullptr; }
};
template <class T>
requires std::same_as<T, Texture> || std::same_as<T, Texture2D>
struct Loadable<T> {
  static const std::vector<std::string>& Names() { return Texture2D::Names(); }
  static std::shared_ptr<T> Load(const std::string& name) { return Texture2D::Load(name); }
};
template <class T>
requires std::same_as<T, Shader>
struct Loadable<T> {
  static const std::vector<std::string>& Names() {
    // The shaders ship with the program, as the pictures do.
    static const std::vector<std::string> names = Shader::Names();
    return names;
  }
  static std::shared_ptr<T> Load(const std::string& name) { return Shader::Find(name); }
};

/// A choice of "None", then the `known` objects and `current` unless it is known, then a search
/// field over the `loadable` names not among their names: the first few are listed, and those
/// holding the typed text (in any case) once something is typed. `chosen` is 0 for none, 1 + the
/// position of a known object, or -1 for `current` itself; `nameChosen` is the name picked, if any.
/// True when the user picked.
bool ChooseObject(const Object* current, const std::vector<std::shared_ptr<Object>>& known,
                  const std::vector<std::string>& loadable, int& chosen, std::string& nameChosen);

/// Sets `field` to the object chosen among what the engine knows of class `T`. The width is not
/// applied.
template <class T>
Result Pick(std::shared_ptr<T>& field, Width /*width*/) {
  const std::vector<std::shared_ptr<T>> found = Resources::FindAll<T>();
  const std::vector<std::shared_ptr<Object>> known(found.begin(), found.end());
  int chosen = -1;
  std::string name;
  if (!ChooseObject(LivingObject(field), known, Loadable<T>::Names(), chosen, name) || chosen < 0)
    return false;
  std::shared_ptr<T> picked;
  if (!name.empty()) {
    picked = Loadable<T>::Load(name);
    if (!picked) return false;
  } else if (chosen > 0 && chosen <= std::ssize(found)) {
    picked = found[chosen - 1];
  }
  if (picked == field || (!picked && !LivingObject(field))) return false;
  field = std::move(picked);
  return true;
}

/// A field of any object at all, or of a sound (which has a play button), only shows it.
template <class T>
concept Pickable = std::derived_from<T, Object> && !std::is_const_v<T> &&
                   !std::same_as<T, Object> && !std::same_as<T, AudioClip>;

}  // namespace fields

/// "label [name]", and a choice of the objects of its class that the engine knows, or none.
template <fields::Pickable T>
Result edit(const Caption& label, std::shared_ptr<T>& field) {
  edit(label, std::as_const(field));
  return fields::Pick(field, Width(label.width));
}

/// The choice alone.
template <fields::Pickable T>
Result edit(std::shared_ptr<T>& field, Width width = {}) {
  return fields::Pick(field, width);
}

/// While `component` is missing, offers to find one on `parent` or to add one.
template <std::derived_from<Component> T>
Result edit_ifNull(SceneObject& parent, Ref<T>& component) {
  if (component) return false;
  const ChangeWatch clicked;
  write(TypeOf<T>().Name());
  if (Click(icon::Refresh, "Get Component()")) component = parent.Get<T>();
  if (Click(icon::Add, "Add Component")) component = parent.Add<T>();
  return static_cast<bool>(clicked);
}

/// A button that plays the clip, if there is one.
void PlayButton(const std::shared_ptr<AudioClip>& clip);
Result edit(const std::shared_ptr<AudioClip>& clip, Width width = {});
Result edit(const Caption& label, const std::shared_ptr<AudioClip>& clip);

/// Fields that only an editor can fill. The game shows their labels, a property's on a new line.
Result editLayerMask(const Caption& label, int mask);
Result editLayerMask(const Caption& label, std::string_view tag);
inline Result editLayerMask(int /*mask*/) { return false; }
inline Result editTag(std::string_view /*tag*/) { return false; }
Result edit_Property(const Caption& label);
Result edit_Property(const Picture& picture, std::string_view tip);

/// A text gets a small text area; for anything else nothing is drawn.
Result TryDefaultInspect(std::string& text);
Result TryDefaultInspect(const auto& /*object*/) { return false; }

}  // namespace morvaine::krin
