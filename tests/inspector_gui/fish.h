/*
 * Supplies a list element whose naming, index, warning and dropdown interfaces read straight from
 * public fields, so a test sets a field and looks at how the editor reacts. MakeShoal fills a list
 * with predictable elements, and Names turns a list back into one string, so that order and
 * content are compared together.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "inspector_gui/krin.h"

namespace morvaine::test {

/// An element for the tests of lists and selections.
struct Fish : IKRIN, IGotName, IGotIndex, INeedAttention, IEditorDropdown {
  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }
  int32_t IndexForKRIN() const override { return index; }
  void SetIndexForKRIN(int32_t value) override { index = value; }
  std::optional<std::string> NeedAttention() const override { return complaint; }
  bool ShowInDropdown() const override { return !hidden; }
  bool Inspect() override { return krin::edit("Weight", weight).nl(); }

  std::string name;
  int index = 0;
  int weight = 0;
  std::optional<std::string> complaint;
  bool hidden = false;
};

using Shoal = std::vector<std::shared_ptr<Fish>>;

/// "f0", "f1" ... with the indexes 0, 1 ...
inline Shoal MakeShoal(int count, const std::string& prefix = "f") {
  Shoal shoal;
  for (int i = 0; i < count; ++i) {
    shoal.push_back(std::make_shared<Fish>());
    shoal.back()->name = prefix + std::to_string(i);
    shoal.back()->index = i;
  }
  return shoal;
}

/// The names, joined by blanks.
inline std::string Names(const Shoal& shoal) {
  std::string names;
  // A null slot is written as "null", which tells a slot that was emptied from one that was
  // removed.
  for (const auto& fish : shoal) names += (names.empty() ? "" : " ") + (fish ? fish->name : "null");
  return names;
}

}  // namespace morvaine::test
