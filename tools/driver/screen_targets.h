#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/geometry.h"

namespace morvaine {

class SceneObject;

/// Something on the screen: a UI object, or an item of the immediate-mode GUI.
struct ScreenTarget {
  std::string path;  ///< The object's path; for a GUI item "gui/" and its tooltip.
  std::string text;  ///< What its label reads, if it has one.
  Rect area;         ///< In screen pixels, y up.
  Ref<SceneObject> object;
};

/// Whatever is in view and answers to `name`, in drawing order. A name is a label's text, a GUI
/// item's label or tooltip, or an object's name, and may follow the names of objects above it
/// ("Shop/Harpoon/Buy"). A last "#2" keeps only the second match; an empty name matches all.
std::vector<ScreenTarget> FindTargets(std::string_view name);

/// Whether a press, a click or a drag on the object does anything.
bool TakesPointer(const SceneObject& object);

/// A point at which the pointer reaches the target; none when other things cover it all over.
std::optional<Vec2> ReachablePoint(const ScreenTarget& target);

/// One line for each text and each object that takes the pointer, leaving out what is covered.
std::string DescribeScreen();

}  // namespace morvaine
