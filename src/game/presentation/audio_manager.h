#pragma once

#include <memory>

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class AudioSource;
class MorvaineAudioFileWrapper;

/// Cross-fades the music between two sources, and owns the source of the sound effects.
class RuzedeZezoAudioManager final : public MorvaineBehaviourBase {
 public:
  using Song = std::shared_ptr<MorvaineAudioFileWrapper>;

  /// The one that was last enabled. Without it the effects are silent.
  static inline Ref<RuzedeZezoAudioManager> instance;

  /// Chooses the music for the current screen.
  void Fill();
  /// The change waits until the song before the current one has faded out.
  void ChangeSong(Song newClip) { targetAudioClip = std::move(newClip); }
  /// Asks for no song. The one that plays goes on.
  void Silence() { targetAudioClip = nullptr; }

  /// The music sources exist once the component has been enabled.
  AudioSource& ActiveAudioSource() const;
  AudioSource& FadingAudioSource() const;

  Ref<AudioSource> audioSource;  ///< For the effects.
  Song InBaseMusic;
  Song InSeaMusic;
  Song ComicBookMusic;
  int pageIdForSecondSong = 4;
  Song ComicBookMusicTwo;
  int pageIdForThirdSong = 8;
  Song ComicBookMusicThree;

 private:
  void OnEnable() override;
  void OnFrame() override;

  Song ComicSong(int page) const;
  /// The comic's songs are long and seldom heard. Each is decoded while the comic shows a page
  /// next to one of the song's own, and given back once it is neither near nor heard.
  bool IsComicSongNear(const Song& song) const;
  void GiveBackComicSongs() const;
  void Swap();

  Ref<AudioSource> musicSourceA;
  Ref<AudioSource> musicSourceB;
  bool activeIsA = false;
  Song targetAudioClip;
  Song currentAudioClip;   ///< On the active source.
  Song previousAudioClip;  ///< On the fading source.
  float taretVolume = 1;   ///< The current song's own.
};

namespace AudioSourceExtensions {

/// Plays one of the catalogue's clips for `sound`, unless the player has switched effects off.
void Play(SoundEffects sound, float volume = 1);

}  // namespace AudioSourceExtensions
}  // namespace morvaine
