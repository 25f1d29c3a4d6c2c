/*
 * Draws a tree of JSON nodes that can be edited and decoded layer by layer. Viewer::Inspect starts
 * at rootJson, and DecodeOrInspectJson offers the decode step before handing an open node to its
 * own Inspect, which recurses through properties and list elements. A static pointer to the
 * property being drawn lets a list name its elements after that property.
 */
#include "serialisation/import/encoded_json_inspector.h"

#include <utility>

#include "engine/core/utf8.h"
#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

using Viewer = EncodedJsonInspector;

constexpr int kSmallIcon = 15;

/// Marks a property as the one being drawn.
class DrawnProperty {
 public:
  // The mark is one static pointer, and the destructor sets it to null instead of restoring an
  // outer mark. After a nested property is drawn, the enclosing one is therefore no longer marked.
  explicit DrawnProperty(const Viewer::JsonProperty& property) {
    Viewer::JsonProperty::inspected = &property;
  }
  DrawnProperty(const DrawnProperty&) = delete;
  DrawnProperty& operator=(const DrawnProperty&) = delete;
  ~DrawnProperty() { Viewer::JsonProperty::inspected = nullptr; }
};

/// "mob" while the property "mobs" is being drawn.
std::string SingularOfDrawnProperty() {
  const auto* property = Viewer::JsonProperty::inspected;
  if (!property || !property->name.ends_with('s')) return {};
  return property->name.substr(0, property->name.size() - 1);
}

}  // namespace

// A closed plain string is edited on the spot, and an open string that is not dataOnly gets the
// decode button. The node comes by reference and is read again at the end, so if TryDecode
// replaces it, the new node is the one drawn; text must not be used after that call.
bool Viewer::DecodeOrInspectJson(Node& node, bool foldedOut, std::string_view name) {
  if (JsonString* text = node->AsJsonString()) {
    if (text->dataOnly && !foldedOut) {
      krin::edit(name, text->data);
      if (Utf8::Utf16Length(name) > 7 &&
          krin::Click(icon::Copy, "Copy name to clipboard", kSmallIcon)) {
        krin::SetCopyPasteBuffer(name);
      }
    } else if (!text->dataOnly && foldedOut && krin::Click("Decode 1 layer")) {
      TryDecode(node);
    }
  }
  krin::nl();
  return foldedOut && node->Inspect();
}

bool Viewer::JsonString::Inspect() {
  const bool changed = (dataOnly ? krin::edit(data) : krin::editBig(data, 100)).nl();
  // An edited string stops being plain data, which makes DecodeOrInspectJson offer to decode it.
  if (changed) dataOnly = false;
  return changed;
}

bool Viewer::JsonProperty::Inspect() {
  const DrawnProperty drawn(*this);
  const krin::ChangeWatch changed;
  const std::string label = name + " " + data->NameForDisplayKRIN();
  if (data->CountForInspector() <= 0) {
    krin::nl(label);
    return false;
  }
  if (data->HasNestedData()) krin::foldout(label, foldedOut);
  DecodeOrInspectJson(data, foldedOut, name);
  return changed;
}

bool Viewer::JsonClass::Inspect() {
  for (const auto& property : properties) krin::Nested_Inspect(property).nl();
  return false;
}

// The names on offer come from the first element alone, so the list must begin with an object that
// has properties. Picking one, even the current one, closes the choice again.
void Viewer::JsonList::InspectPreviewChoice() {
  const auto* first = values.empty() ? nullptr : As<JsonClass>(values.front().get());
  if (!first || first->properties.empty()) return;
  if (!previewFoldout && krin::Click(icon::Config, kSmallIcon)) previewFoldout = true;
  krin::nl();
  if (!previewFoldout) return;

  const auto offer = [this](const std::string& label, const std::string& name) {
    if (!krin::Click(label).nl()) return;
    previewValue = name;
    previewFoldout = false;
  };
  krin::nl("Select value to preview:");
  if (!previewValue.empty()) offer("NO PREVIEW VALUE", "");
  for (const auto& property : first->properties) {
    const bool chosen = property->name == previewValue;
    if (chosen) krin::write(icon::Next);
    offer(chosen ? BwUtils::F("CURRENT: {0}", previewValue) : property->name, property->name);
  }
}

// With previewValue "hp", a closed object whose hp displays as "5" is labelled "5 (hp)", and one
// without that property "missing (hp)". Open elements, other kinds of node and empty previews fall
// back to a label such as "[mob 2]".
std::string Viewer::JsonList::LabelOf(int index, std::string_view singular) const {
  const auto* object = As<JsonClass>(values[index].get());
  if (object && !previewValue.empty() && !foldedOut[index]) {
    const auto found = std::ranges::find(object->properties, previewValue, &JsonProperty::name);
    const std::string preview =
        found == object->properties.end() ? "missing" : (*found)->data->NameForDisplayKRIN();
    if (!preview.empty()) return BwUtils::F("{1} ({0})", previewValue, preview);
  }
  return BwUtils::F("[{0} {1}]", singular, index);
}

bool Viewer::JsonList::Inspect() {
  // Taken first, since drawing an element's properties clears the mark.
  const std::string singular = SingularOfDrawnProperty();
  InspectPreviewChoice();
  for (int i = 0; i < std::ssize(values); ++i) {
    bool open = foldedOut[i];
    if (values[i]->HasNestedData()) {
      krin::foldout(LabelOf(i, singular), open);
      foldedOut.Set(i, open);
    }
    DecodeOrInspectJson(values[i], open);
  }
  return false;
}

bool Viewer::Inspect() {
  if (krin::Click(icon::Delete)) {
    rootJson = std::make_shared<JsonString>();
    jsonDestination.clear();
    triedToDecodeAll = false;
  }
  if (!triedToDecodeAll && krin::Click("Decode All")) TryToDecodeAll();
  if (Utf8::Utf16Length(jsonDestination) > 5) krin::write(jsonDestination);
  // The root has no foldout of its own, so it is passed as open.
  return DecodeOrInspectJson(rootJson, true);
}

}  // namespace morvaine
