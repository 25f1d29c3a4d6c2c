/*
 * Plays a sound when scrolled content has moved more than 50 units from a reference position, with
 * a minimum gap between sounds.
 */
#include "game/screens/widgets/scroll_sounds.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/audio_manager.h"

namespace morvaine {

void MorvaineScrollRect::OnFrame() {
  constexpr float kAudibleDistance = 50;
  if (!scroll || !scroll->content) return;

  const Vec2 position = scroll->content->AnchoredPosition();
  soundTimeGap -= Time::UnscaledDelta();
  if (soundTimeGap > 0) {
    // The reference follows the content during the gap, so only later movement counts towards the
    // next sound.
    lastPlayedSoundPos = position;
  } else if (glm::distance(position, lastPlayedSoundPos) > kAudibleDistance) {
    lastPlayedSoundPos = position;
    soundTimeGap = kSecondsBetweenSounds;
    AudioSourceExtensions::Play(SoundEffects::Sandpaper);
  }
}

}  // namespace morvaine
