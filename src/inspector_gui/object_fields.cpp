#include "inspector_gui/object_fields.h"

#include "engine/audio/audio_clip.h"
#include "inspector_gui/editors.h"
#include "utilities/bw_engine/audio_clips.h"

namespace morvaine::krin {
namespace {

Result LabelOnly(const Caption& label) {
  write(label.OrWidth(ApproximateLength(label.text)));
  return false;
}

}  // namespace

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
