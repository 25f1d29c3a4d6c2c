/*
 * Plays music on two looping sources that swap roles, and sound effects as one-shots on a third.
 * Fill, ChangeSong and Silence only set the target song. OnFrame fades the active source in and
 * the other out, then calls Swap once the target differs from the current song and the other
 * source is free. The comic's songs are also preloaded and unloaded around the page being read.
 * Effects reach the manager through the static instance, while music runs from the component's own
 * frames.
 */
#include "game/presentation/audio_manager.h"

#include "animation_ui/lerp_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/model/user_settings.h"
#include "utilities/collections.h"

namespace morvaine {
namespace {

constexpr float kFadePerSecond = 1;
// Below this volume a fading source is stopped and counts as free for the next song.
constexpr float kInaudible = 0.01f;

AudioSource& AddMusicSource(SceneObject& parent, std::string name) {
  auto& source = SceneObject::Create(std::move(name), &parent).Add<AudioSource>();
  source.SetVolume(0);
  source.SetLoops(true);
  return source;
}

void Fade(AudioSource& source, float volume) {
  source.SetVolume(LerpUtils::LerpBySpeed(source.Volume(), volume, kFadePerSecond));
}

std::shared_ptr<AudioClip> AnyOf(const RuzedeZezoAssets::Clips& clips) {
  return DeRader::GetRandom(clips);
}

std::shared_ptr<AudioClip> AnyOf(const RuzedeZezoAssets::ClipSet& set) {
  // A missing set yields no clip, which Play treats as silence.
  return set ? AnyOf(set->clips) : nullptr;
}

std::shared_ptr<AudioClip> ChooseClip(SoundEffects sound) {
  const RuzedeZezoAssets& assets = ServiceAccess::Assets();
  using enum SoundEffects;
  // clang-format off
  switch (sound) {
    case Click:           return AnyOf(assets.clickSounds);
    case SoftWoosh:       return AnyOf(assets.dragSounds);
    case Sandpaper:       return AnyOf(assets.Sandpaper);
    case ProcessOne:      return AnyOf(assets.ProcessOne);
    case Switch:          return AnyOf(assets.Switch);
    case TypeWrite:       return AnyOf(assets.TypeWrite);
    case WeaponEquipped:  return AnyOf(assets.WeaponEquipped);
    case WeaponSwapped:   return AnyOf(assets.WeaponSwapped);
    case SwimmingStart:   return AnyOf(assets.swimStartSounds);
    case SwimmingEnd:     return AnyOf(assets.swimEndSounds);
    case MobAppear:       return AnyOf(assets.mobAppearSounds);
    case SoftBoom:        return AnyOf(assets.softBoomSounds);
    case OnRevuraDamaged: return AnyOf(assets.onRevuraDamaged);
    case OnArmorOn:       return AnyOf(assets.onArmorOn);
    case OnCriticalHit:   return AnyOf(assets.criticalHit);
    default:              return MorvaineCombatAssetExtensions::GetClip(sound);
  }
  // clang-format on
}

}  // namespace

void RuzedeZezoAudioManager::OnEnable() {
  instance = *this;
  // Enabling again renews the instance but keeps the two sources, so a song and its fade survive a
  // disable.
  if (musicSourceA) return;
  musicSourceA = AddMusicSource(GetObject(), "Music Source A");
  musicSourceB = AddMusicSource(GetObject(), "Music Source B");
}

AudioSource& RuzedeZezoAudioManager::ActiveAudioSource() const {
  return activeIsA ? *musicSourceA : *musicSourceB;
}

AudioSource& RuzedeZezoAudioManager::FadingAudioSource() const {
  return activeIsA ? *musicSourceB : *musicSourceA;
}

void RuzedeZezoAudioManager::Fill() {
  if (Screens().CurrentOverlay() != CurrentOverlayWindow::Comic) {
    targetAudioClip = Progression().InTheBase() ? InBaseMusic : InSeaMusic;
  } else {
    targetAudioClip = ComicSong(Screens().ComicPage());
  }
  for (const Song& song : {ComicBookMusic, ComicBookMusicTwo, ComicBookMusicThree}) {
    if (!song || !IsComicSongNear(song)) continue;
    for (const auto& clip : song->clips) {
      if (clip) clip->Preload();
    }
  }
  GiveBackComicSongs();
}

bool RuzedeZezoAudioManager::IsComicSongNear(const Song& song) const {
  if (Screens().CurrentOverlay() != CurrentOverlayWindow::Comic) return false;
  const int page = Screens().ComicPage();
  // Looking one page each way keeps two songs near around a boundary. With the second song
  // starting at page 4, pages 3 and 4 both count the first and second songs as near, while page 5
  // counts just the second.
  return song == ComicSong(page - 1) || song == ComicSong(page) || song == ComicSong(page + 1);
}

void RuzedeZezoAudioManager::GiveBackComicSongs() const {
  // A clip that is still sounding must not be unloaded, even when its song is neither the target
  // nor near. It is picked up by the later call from OnFrame, after its source has stopped.
  const std::shared_ptr<AudioClip> playing[] = {
      musicSourceA && musicSourceA->IsPlaying() ? musicSourceA->Clip() : nullptr,
      musicSourceB && musicSourceB->IsPlaying() ? musicSourceB->Clip() : nullptr};
  for (const Song& song : {ComicBookMusic, ComicBookMusicTwo, ComicBookMusicThree}) {
    if (!song || song == targetAudioClip || IsComicSongNear(song)) continue;
    for (const auto& clip : song->clips) {
      if (clip && std::ranges::find(playing, clip) == std::end(playing)) clip->Unload();
    }
  }
}

RuzedeZezoAudioManager::Song RuzedeZezoAudioManager::ComicSong(int page) const {
  // With the defaults, pages up to 3 get the first song, 4 to 7 the second, and 8 onwards the
  // third.
  if (page < pageIdForSecondSong) return ComicBookMusic;
  return page < pageIdForThirdSong ? ComicBookMusicTwo : ComicBookMusicThree;
}

void RuzedeZezoAudioManager::OnFrame() {
  AudioSource& active = ActiveAudioSource();
  AudioSource& fading = FadingAudioSource();
  // Switching music off lowers the volume to 0 without stopping the source, so switching it back
  // on fades in the same song.
  Fade(active, UserSettings().wantMusic && active.Clip() ? taretVolume : 0);
  Fade(fading, 0);
  if (fading.IsPlaying() && fading.Volume() < kInaudible) {
    // Stop comes before the clean-up, which would otherwise still find this clip playing and keep
    // it.
    fading.Stop();
    GiveBackComicSongs();
  }

  if (!targetAudioClip || targetAudioClip == currentAudioClip) return;
  // Returning to the song that is still fading needs no wait, because its own source is the one to
  // be reused. Going from base to sea and quickly back swaps at once, whereas a third song waits
  // for silence.
  if (targetAudioClip == previousAudioClip || fading.Volume() < kInaudible) Swap();
}

void RuzedeZezoAudioManager::Swap() {
  // OnFrame has ruled out a null target, which the volume lookup below relies on.
  previousAudioClip = std::exchange(currentAudioClip, targetAudioClip);
  // The flip comes before the clip is set, so the new song lands on the source that was fading and
  // the old one is left to fade out.
  activeIsA = !activeIsA;
  taretVolume = currentAudioClip->volume;
  ActiveAudioSource().SetClip(AnyOf(currentAudioClip));
  ActiveAudioSource().Play();
}

void AudioSourceExtensions::Play(SoundEffects sound, float volume) {
  const Ref<RuzedeZezoAudioManager>& manager = RuzedeZezoAudioManager::instance;
  if (!manager) return;
  const auto clip = ChooseClip(sound);
  if (clip && ServiceAccess::UserSettings().wantSoundEffects) {
    manager->audioSource->PlayOneShot(clip, volume);
  }
}

}  // namespace morvaine
