/*
 * Finds what is on the screen by name and works out where the pointer can reach it. A walk through
 * the scene collects the matching objects, parents before children, and the items of the
 * immediate-mode GUI follow, so an ordinal counts scene objects first. Reaching a target means
 * trying points in its area against the GUI and the UI's hit test. The description of the screen
 * is built from the same two searches, so what it lists can also be found and reached.
 */
#include "driver/screen_targets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/gui/gui.h"
#include "engine/math/number_text.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace morvaine {

bool TakesPointer(const SceneObject& object) {
  const auto* pressed = object.Get<IPointerDownHandler>();
  return (pressed && pressed->WantsPresses()) || object.Get<IPointerClickHandler>() ||
         object.Get<IDragHandler>();
}

namespace {

std::string TextOf(const SceneObject& object) {
  const Label* label = object.Get<Label>();
  return label && Ui::IsVisible(*label) ? label->PlainText() : "";
}

bool ShowsAnything(const SceneObject& object) {
  // A graphic that cannot be seen still counts while it runs and catches the pointer, so invisible
  // touch areas can be found.
  return std::ranges::any_of(object.GetAllInChildren<Graphic>(), [](const Graphic* graphic) {
    return Ui::IsVisible(*graphic) || (graphic->IsRunning() && graphic->IsRaycastTarget());
  });
}

/// Whether the object's name or text ends `name`, and what goes before names objects above it.
bool Matches(const SceneObject& object, std::string_view name) {
  // For "Shop/Harpoon/Buy", an object "Buy" leaves "Shop/Harpoon/". Going up, "Harpoon" cuts this
  // to "Shop/" and "Shop" to nothing, which is a match; objects in between with other names are
  // passed over. The slash before a step keeps "shop" from matching the end of "Workshop/".
  for (const std::string& own : {object.Name(), TextOf(object)}) {
    if (own.empty() || !name.ends_with(own)) continue;
    std::string_view rest = name.substr(0, name.size() - own.size());
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
      const std::string step = above->Name() + "/";
      if (rest == step || rest.ends_with("/" + step)) rest.remove_suffix(step.size());
    }
    if (rest.empty()) return true;
  }
  return false;
}

void CollectObjects(const Transform& transform, std::string_view name,
                    std::vector<ScreenTarget>& targets) {
  SceneObject& object = transform.GetObject();
  // Returning here skips everything below an inactive object too.
  if (!object.IsActiveInHierarchy()) return;
  const auto* rect = dynamic_cast<const RectTransform*>(&transform);
  if (rect && (name.empty() || Matches(object, name)) && ShowsAnything(object)) {
    if (const auto area = Ui::VisibleArea(*rect)) {
      targets.push_back({object.Path(), TextOf(object), *area, object});
    }
  }
  for (const Transform* child : transform.Children()) CollectObjects(*child, name, targets);
}

Rect ToScreen(Rect gui) {
  // On a screen 960 high, an item at y 100 with height 40 gets y 820, its lower edge counted from
  // the bottom.
  gui.y = static_cast<float>(Screen::Height()) - gui.y - gui.height;
  return gui;
}

// Sibling indices from the root down. Vectors compare element by element, so {0, 2} comes before
// its child {0, 2, 1}, and both before {0, 3}; the greater one lies on top.
std::vector<int> PlaceInHierarchy(const Transform& transform) {
  std::vector<int> place;
  if (transform.Parent()) place = PlaceInHierarchy(*transform.Parent());
  place.push_back(transform.SiblingIndex());
  return place;
}

/// What lies on top does not cover the target when it is a part of it, or of the same control.
bool Covers(const Graphic& top, const Transform& target) {
  if (top.GetTransform().IsChildOf(target)) return false;
  // Looks for the nearest object, from `top` upward, that takes the pointer. When the target is
  // inside it as well, like a caption beside its button's icon, a press on `top` reaches the same
  // control.
  const SceneObject* control = &top.GetObject();
  while (control && !TakesPointer(*control)) control = control->Parent();
  if (control && target.IsChildOf(control->GetTransform())) return false;
  return PlaceInHierarchy(top.GetTransform()) > PlaceInHierarchy(target);
}

}  // namespace

std::vector<ScreenTarget> FindTargets(std::string_view name) {
  size_t ordinal = 0;
  if (const size_t mark = name.rfind('#'); mark != std::string_view::npos) {
    // Without a positive number after the last "#", the mark stays part of the name, so a text
    // that contains one can still be found.
    if (!ParseNumber(name.substr(mark + 1), ordinal)) ordinal = 0;
    if (ordinal > 0) name = name.substr(0, mark);
  }

  std::vector<ScreenTarget> targets;
  for (const Transform* root : Scene::Get().Roots()) CollectObjects(*root, name, targets);
  for (const Gui::VisibleItem& item : Gui::VisibleItems()) {
    if (name.empty() || name == item.label || name == item.tooltip) {
      targets.push_back({"gui/" + item.tooltip, item.label, ToScreen(item.rect), nullptr});
    }
  }

  if (ordinal == 0) return targets;
  return ordinal <= targets.size() ? std::vector{targets[ordinal - 1]}
                                   : std::vector<ScreenTarget>{};
}

std::optional<Vec2> ReachablePoint(const ScreenTarget& target) {
  if (target.object.IsNull()) return target.area.Center();

  const std::vector<Gui::VisibleItem> gui = Gui::VisibleItems();
  // Tries the middle first, then points nearer the edges, nine in all. An area 100 wide that
  // starts at x 40 is tried at 90, 60 and 120.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      Vec2 point = target.area.Min() + target.area.Size() * Vec2(x, y);
      const auto under = [&](const Gui::VisibleItem& item) {
        return ToScreen(item.rect).Contains(point);
      };
      // GUI items are checked apart from the hit test, and one under the point rules it out
      // whatever the hierarchy says.
      if (std::ranges::any_of(gui, under)) continue;
      const Graphic* top = Ui::HitTest(point);
      if (!top || !Covers(*top, target.object->GetTransform())) return point;
    }
  }
  return std::nullopt;
}

std::string DescribeScreen() {
  std::string lines;
  for (const ScreenTarget& target : FindTargets("")) {
    const bool notable = !target.text.empty() || !target.object || TakesPointer(*target.object);
    if (!notable || !ReachablePoint(target)) continue;
    // The `:?` format quotes the text and escapes line breaks, so each target stays on one line.
    lines += target.text.empty() ? target.path : fmt::format("{} {:?}", target.path, target.text);
    lines += '\n';
  }
  return lines;
}

}  // namespace morvaine
