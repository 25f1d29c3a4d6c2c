#pragma once

#include <string>
#include <string_view>

#include "inspector_gui/collection.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"

/// What a label says about the object behind it: its count, and whether it needs attention.
namespace morvaine::krin {

/// "text [3]" for an `IGotCount`; "text |" for a count of 1, "text " for none, or "text null".
std::string AddCount(std::string_view text, const IGotCount* object);

/// "text [3]" or "NO text". A single element is named, unless the list is `entered`.
std::string AddCount(std::string_view text, const Items& list, bool entered = false);

/// "text [3]" for an `IGotCount`, else just the text.
std::string TryAddCount(std::string_view text, const Subject& object);

/// The sum of the elements' own counts; the second adds the number of elements.
int CountForInspector(const Items& list);
int TryCountForInspector(const Items& list);

/// The element that the latest check of a list complained of.
inline int LastNeedAttentionIndex = 0;

bool NeedsAttention(const Subject& object, std::string& message);

/// The first complaint of an element, with its place and name; empty when all is well.
std::string NeedsAttention(const Items& list, std::string_view listName = "list",
                           bool canBeNull = false);

/// An enter button that turns into a warning while the object needs attention.
Result Click_Enter_Attention_Highlight(const Subject& object, const Picture& picture = icon::Enter,
                                       std::string_view hint = {}, bool canBeNull = true);

/// Whether the word, a regular expression, is found in a name or another text of the object.
bool Try_SearchMatch_Obj(const Subject& object, std::string_view searchText);
bool SearchMatch_ObjectList(const Items& list, std::string_view searchText);

}  // namespace morvaine::krin
