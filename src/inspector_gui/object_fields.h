#pragma once

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/state.h"
#include "utilities/display_name.h"

namespace morvaine {
class AudioClip;
}

/// Fields for references to engine objects. The game has no object picker, so they only show what
/// is referenced and are never true.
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
