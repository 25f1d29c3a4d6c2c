#include "inspector_gui/object_fields.h"

#include <set>

#include "engine/audio/audio_clip.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/selection.h"
#include "utilities/bw_engine/audio_clips.h"

namespace morvaine::krin {
namespace {

Result LabelOnly(const Caption& label) {
  write(label.OrWidth(ApproximateLength(label.text)));
  return false;
}

}  // namespace

namespace fields {

bool ChooseObject(const Object* current, const std::vector<std::shared_ptr<Object>>& known,
                  const std::vector<std::string>& loadable, int& chosen, std::string& nameChosen) {
  Menu menu;
  menu.Offer(0, "None", !current);
  bool currentIsKnown = false;
  std::set<std::string, std::less<>> knownNames;
  for (int i = 0; i < std::ssize(known); ++i) {
    const bool isCurrent = current && known[i].get() == current;
    currentIsKnown |= isCurrent;
    menu.Offer(i + 1, known[i]->Name(), isCurrent);
    knownNames.insert(known[i]->Name());
  }
  if (current && !currentIsKnown) menu.Offer(-1, current->Name(), true);
  const int firstName = static_cast<int>(known.size()) + 1;
  for (int i = 0; i < std::ssize(loadable); ++i) {
    if (!knownNames.contains(loadable[i])) menu.Offer(firstName + i, loadable[i], false);
  }
  int key = 0;
  if (!menu.Choose(key)) return false;
  const bool named = key >= firstName;
  chosen = named ? 0 : key;
  nameChosen = named ? loadable[key - firstName] : "";
  return true;
}

}  // namespace fields

void PlayButton(const std::shared_ptr<AudioClip>& clip) {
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
