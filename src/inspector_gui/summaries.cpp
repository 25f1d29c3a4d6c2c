#include "inspector_gui/summaries.h"

#include <fmt/format.h>

#include "inspector_gui/buttons.h"
#include "inspector_gui/collections/search.h"

namespace morvaine::krin {
namespace {

/// Unlike `Subject::Name`, this keeps every line and accepts an empty name.
std::string FullName(const Subject& element) {
  if (const auto* shown = element.Ability<IGotDisplayName>()) return shown->NameForDisplayKRIN();
  if (const auto* named = element.Ability<IGotName>()) return named->NameForKRIN();
  return element.Name();
}

}  // namespace

std::string AddCount(std::string_view text, const IGotCount* object) {
  if (!object) return fmt::format("{} null", text);
  const int count = object->CountForInspector();
  if (count > 1) return fmt::format("{} [{}]", text, count);
  return fmt::format("{} {}", text, count == 1 ? "|" : "");
}

std::string AddCount(std::string_view text, const Items& list, bool entered) {
  const int count = list.Count();
  if (count == 0) return fmt::format("NO {}", text);
  if (count > 1 || entered) return fmt::format("{} [{}]", text, count);
  const Subject only = list.At(0);
  return only ? fmt::format("{}: {}", text, FullName(only))
              : fmt::format("{} one Null Element", text);
}

std::string TryAddCount(std::string_view text, const Subject& object) {
  const auto* counted = object.Ability<IGotCount>();
  return counted ? fmt::format("{} [{}]", text, counted->CountForInspector()) : std::string(text);
}

int CountForInspector(const Items& list) {
  int sum = 0;
  for (int i = 0; i < list.Count(); ++i) {
    if (const auto* counted = list.At(i).Ability<IGotCount>()) sum += counted->CountForInspector();
  }
  return sum;
}

int TryCountForInspector(const Items& list) { return list.Count() + CountForInspector(list); }

bool NeedsAttention(const Subject& object, std::string& message) {
  const std::optional<std::string> attention = object.Attention();
  message = attention.value_or("");
  return attention.has_value();
}

std::string NeedsAttention(const Items& list, std::string_view listName, bool canBeNull) {
  for (int i = 0; i < list.Count(); ++i) {
    const Subject element = list.At(i);
    const std::optional<std::string> message = element.Attention();
    if (!message && (element || canBeNull)) continue;
    LastNeedAttentionIndex = i;
    return element ? fmt::format(" {} on {}:{}", message.value_or(""), i, element.Name())
                   : fmt::format("{} element in {} is NULL", i, listName);
  }
  return {};
}

Result Click_Enter_Attention_Highlight(const Subject& object, const Picture& picture,
                                       std::string_view hint, bool canBeNull) {
  return Click_Enter_Attention(object.Ability<INeedAttention>(), picture, hint,
                               canBeNull || object);
}

bool Try_SearchMatch_Obj(const Subject& object, std::string_view searchText) {
  const std::string words[] = {std::string(searchText)};
  return SearchMatch_Obj_Internal(object, words);
}

bool SearchMatch_ObjectList(const Items& list, std::string_view searchText) {
  for (int i = 0; i < list.Count(); ++i) {
    if (Try_SearchMatch_Obj(list.At(i), searchText)) return true;
  }
  return false;
}

}  // namespace morvaine::krin
