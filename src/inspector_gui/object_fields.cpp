/*
 * Draws the fields for engine objects, above all the foldout in which one is chosen by name. The
 * chooser only reports what was picked, as a key or a name, and leaves assigning or loading it to
 * its caller. The remaining functions draw labels, a play button or a picture and return false
 * because they change no value, except for the text area at the end.
 */
#include "inspector_gui/object_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/audio/audio_clip.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/selection.h"
#include "utilities/bw_engine/audio_clips.h"

namespace morvaine::krin {
namespace {

/// How many loadable names a field lists at once; a search finds the rest.
constexpr int kObjectsListed = 20;

/// Whether `text` holds `part`, ignoring case.
bool Contains(std::string_view text, std::string_view part) {
  // `std::tolower` is undefined for negative values, which a plain `char` can hold, hence the
  // cast.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // Searching for an empty part yields an empty range, just like a failed search, so that case is
  // tested separately.
  return !std::ranges::search(text, part, {}, lower, lower).empty() || part.empty();
}

Result LabelOnly(const Caption& label) {
  write(label.OrWidth(ApproximateLength(label.text)));
  return false;
}

}  // namespace

namespace fields {

// On true, `chosen` is `i + 1` for `known[i]`, or 0. With 0, an empty `nameChosen` means none and
// any other text is the name of a loadable object.
bool ChooseObject(const Object* current, const std::vector<std::shared_ptr<Object>>& known,
                  const std::vector<std::string>& loadable, int& chosen, std::string& nameChosen) {
  // Only one foldout is open at a time, so one search text serves every field.
  static std::string search;
  if (!foldout(current ? current->Name() : "None")) {
    space();
    return false;
  }
  nl();
  int position = 0;
  const auto offer = [&](std::string_view text, bool isCurrent) {
    // The current object takes a number but is not drawn as a choice. If `known[1]` is current,
    // the list reads 0 for "None", 1 for `known[0]` and 3 for `known[2]`.
    const int at = position++;
    return !isCurrent && ClickUnFocus(fmt::format("{}: {}", at, text)).nl();
  };
  // The search is cleared so that the next field opened does not start out filtered.
  const auto picked = [&](int key, std::string name) {
    chosen = key;
    nameChosen = std::move(name);
    search.clear();
    foldIn();
    return true;
  };
  if (offer("None", !current)) return picked(0, "");
  bool currentIsKnown = false;
  std::set<std::string, std::less<>> knownNames;
  for (int i = 0; i < std::ssize(known); ++i) {
    const bool isCurrent = current && known[i].get() == current;
    currentIsKnown |= isCurrent;
    knownNames.insert(known[i]->Name());
    if (offer(known[i]->Name(), isCurrent)) return picked(i + 1, "");
  }
  // Draws nothing; it only uses up a number for a current object that is not among the known ones.
  if (current && !currentIsKnown) offer(current->Name(), true);

  std::vector<int> found;
  for (int i = 0; i < std::ssize(loadable); ++i) {
    // Names that are already listed as known objects are left out, so they are not offered twice.
    if (!knownNames.contains(loadable[i]) && Contains(loadable[i], search)) found.push_back(i);
  }
  // The search field goes away only if its text is empty too; otherwise a search without matches
  // could not be changed.
  if (found.empty() && search.empty()) return false;
  write("Search");
  // Typing a search is not an edit of the inspected object. The matches were collected above, so
  // new text filters the list from the next pass on.
  ignoreChanges(edit(search));
  nl();
  // With 50 matches, 20 are listed and the line below reports "30 more".
  const int shown = std::min<int>(std::ssize(found), kObjectsListed);
  for (int n = 0; n < shown; ++n) {
    if (offer(loadable[found[n]], false)) return picked(0, loadable[found[n]]);
  }
  if (found.empty()) {
    write("Nothing matches");
    nl();
  } else if (shown < std::ssize(found)) {
    write(fmt::format("{} more: type to search", std::ssize(found) - shown));
    nl();
  }
  return false;
}

}  // namespace fields

void PlayButton(const std::shared_ptr<AudioClip>& clip) {
  // The button is drawn only for a clip that is alive.
  if (IsAlive(clip) && Click(icon::Play, 20)) BwEngine::Play(clip, 1);
}

Result edit(const std::shared_ptr<AudioClip>& clip, Width /*width*/) {
  PlayButton(clip);
  return false;
}

Result edit(const Caption& label, const std::shared_ptr<AudioClip>& clip) {
  LabelOnly(label);
  return edit(clip);
}

Result editLayerMask(const Caption& label, int /*mask*/) { return LabelOnly(label); }
Result editLayerMask(const Caption& label, std::string_view /*tag*/) { return LabelOnly(label); }

Result edit_Property(const Caption& label) {
  nl();
  write(label);
  return false;
}

Result edit_Property(const Picture& picture, std::string_view tip) {
  nl();
  write(picture, tip);
  return false;
}

Result TryDefaultInspect(std::string& text) { return editBig(text, 40); }

}  // namespace morvaine::krin
