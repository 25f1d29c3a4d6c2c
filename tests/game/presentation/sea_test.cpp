/*
 * Plays dives on a launched game and checks what the player sees and hears: the drawing under the
 * canvas, the enemy's animations, the floating hit views, the gate and the music. The fixture
 * starts at home, so a test that needs the enemy's figure dives first, and changes to prototypes
 * are made before the dive that should show them. The second half goes through the shipped art,
 * sounds and skeletons and holds them against the prototypes and enumerations that refer to them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/resources.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/game_fixture.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/test_bootstrap.h"
#include "game/model/user_settings.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/dungeon_scene.h"
#include "game/presentation/hit_effect_manager.h"
#include "game/presentation/skeletal_controllers.h"
#include "game/screens/onboarding/comic_window_view.h"
#include "support/mix_level.h"
#include "support/pixel_fixture.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Sea : public GameTest {
 protected:
  void SetUp() override { LaunchAtHome(); }
  // Looks the instance up anew at each call, so Playing() follows a figure that has been replaced.
  // A test that wants the old one must keep its own Ref.
  static Ref<SkeletonAnimation> Figure() { return SceneManager().mobAnimator->skeletonInstance; }
  static std::string Playing() { return Figure()->GetSkeleton()->Current()->name; }
};

// Below the cards, the sea, its scenery and the enemy leave out what the canvas covers, and the
// screen shows what drawing everything in full does: at full size, as while the dim fades in, and
// in the coarse picture that the sea goes into under the full dim.
TEST_F(Sea, TheArrangeScreenSkipsWhatTheCanvasCoversAndLooksTheSame) {
  Dive();
  player->SetDrawing(true);
  // Long enough for the water to move on from what the hidden parts of it last showed.
  player->Wait(2);
  Camera& camera = *Camera::Main();
  // Kept as the game set it under the full dim, because the loop below overwrites the camera's
  // copy.
  const Camera::ScaledPart coarse = camera.scaledPart;
  ASSERT_LT(coarse.scale, 1) << "under the full dim";
  // Draws one picture by hand and returns it. The triangle counter keeps running between pictures,
  // so the picture's own share is the difference.
  const auto render = [&](ClearMode clear, int& triangles) {
    camera.clearMode = clear;
    const int before = graphics::Stats().triangles;
    camera.Render();
    triangles = graphics::Stats().triangles - before;
    return graphics::ReadScreen();
  };
  // A default part stands for drawing at full size, the other for the coarse picture.
  for (const Camera::ScaledPart& part : {Camera::ScaledPart{}, coarse}) {
    SCOPED_TRACE(testing::Message() << "at a scale of " << part.scale);
    camera.scaledPart = part;
    int cut = 0, whole = 0;
    // Twice, so that the interface has found what it covers and copies it.
    render(ClearMode::SolidColor, cut);
    const Bitmap skipping = render(ClearMode::SolidColor, cut);
    // A camera that does not clear first has no way to start again, so it draws everything.
    const Bitmap full = render(ClearMode::DepthOnly, whole);
    camera.clearMode = ClearMode::SolidColor;
    // Cutting a quad around a covered area leaves several smaller quads, so the picture that skips
    // has more triangles, not fewer. Equal counts would mean that nothing was skipped, and the
    // comparison of the pictures would prove nothing.
    EXPECT_GT(cut, whole) << "the quads below the cards are cut";
    EXPECT_LE(LargestStep(skipping, full), kRoundingSteps);
  }
}

TEST_F(Sea, TheSameMobTwiceInARowAppearsTwice) {
  // Set before the dive, so that the second encounter is already the same mob when the dungeon
  // starts.
  Prototypes().dungeons[0]->encounters[1] = Mob("Snipjaw");
  Dive();
  // Keeps hold of the first figure. Both mobs have the same name, so only its destruction shows
  // that the second got a figure of its own.
  const Ref<SkeletonAnimation> first = Figure();
  PressOnUntil(*player, [] { return CombatService().dungeonEncounterIndex == 1; });
  WaitFor(CombatStateEnum::WaitingForMobToAppear);
  player->Step(2);
  EXPECT_TRUE(first.IsDestroyed());
  EXPECT_EQ(Playing(), "appear");
  // The scenery props go by encounter: the second fight shows the one at index 1.
  EXPECT_TRUE(SceneManager().dungeonProps[1]->IsActiveSelf());
}

TEST_F(Sea, TheEnemysMissReachesThePlayerBeforeItsAttackEnds) {
  // With no chance to take effect, the enemy's Bite is bound to miss. This changes the shared
  // prototype, so it comes before the fight.
  Module("Bite").GetEntity()->effects[0].GetEntity()->chanceOfEffect = 0;
  Dive();
  // The enemy opens the fight, so its miss comes without waiting for a turn of the player's.
  CombatService().SetIsPlayerFirstTurn(false);
  player->Tap("Combat/Battle");
  player->Until("the reaction", [] {
    return CombatService().player.CurrentState() == CharacterAnimatedState::AvoidingDamage;
  });
  // Read in the very frame in which the player starts to dodge: the attack is still playing, so
  // the reaction did not wait for its end.
  EXPECT_EQ(Playing(), "attack_1");
  player->Until("Hit numbers/MISS", 2);
}

TEST_F(Sea, EachKindOfTurnFloatsItsOwnViewWhichThenRemovesItself) {
  const struct {
    const char* module;
    const char* shown;
  } cases[] = {
      {"Harpoon", "Hit"},           {"Patch Kit", "Heal"},   {"Brine Sprayer", "Wound"},
      {"Kelp Poultice", "Mending"}, {"Shock Coil", "Stun"},  {"Thunder Bell", "Stun all"},
      {"Sonar Lens", "Aim up"},     {"Ink Pot", "Aim down"}, {"Pressure Boiler", "Power up"},
      {"Rust Mist", "Power down"}};
  HitEffectManager& numbers = *Ui().hitEffectsManager;
  for (const auto& c : cases) {
    // Uses the effect at index 1, so a module in this table needs at least two; at() throws
    // otherwise.
    numbers.Show({true, true, -7, Module(c.module).GetEntity()->effects.at(1)}, 0);
    // Exactly one child also proves that the view of the case before has gone. It is an ASSERT
    // because the next line reads the first child.
    ASSERT_EQ(numbers.GetTransform().Children().size(), 1u) << c.module;
    EXPECT_EQ(numbers.GetTransform().Children()[0]->Name(), c.shown);
    player->Wait(1.5f);
    EXPECT_TRUE(numbers.GetTransform().Children().empty());
  }
}

TEST_F(Sea, TheGateHidesTheDiveAndTheFightWaitsUnderAnOverlay) {
  auto& gate = *Ui().mainCanvas->GetObject().GetInChildren<MorvaineSceneChangeAnimation>();
  ASSERT_TRUE(player->Sees("Home/Dive"));
  // Starts the dungeon directly, without the button, whose disappearance is checked next.
  CombatService().StartDungeon(DungeonId(Prototypes().dungeons[0]));
  player->Step(10);
  // For now neither side shows: the home button is already gone and the scenery is not yet active.
  EXPECT_FALSE(player->Sees("Home/Dive"));
  EXPECT_FALSE(SceneManager().scenery->IsActiveInHierarchy());
  player->Until("the sea", [] { return !Progression().InTheBase(); });
  // The player leaves the base while the gate is filled, so the swap happens behind it.
  EXPECT_EQ(gate.graphic->GetSkeleton()->Current()->name, "exiting_fill");

  // With the settings open, the gate plays to its end and its graphic is switched off, but the
  // fight stays in its transition state. One step after they close, it moves on to the mob.
  Ui().ToggleSettings();
  player->Wait(12);
  EXPECT_FALSE(gate.graphic->IsEnabled());
  EXPECT_EQ(CombatService().CombatState(), CombatStateEnum::PlayingTransitionAnimation);
  Ui().ToggleSettings();
  player->Step();
  EXPECT_EQ(CombatService().CombatState(), CombatStateEnum::WaitingForMobToAppear);
}

TEST_F(Sea, TheMusicFollowsThePlayerAndTheSwitch) {
  RuzedeZezoAudioManager& audio = *Locator().audioManager;
  // Gives the home music time to take over before its name is read.
  player->Wait(3);
  EXPECT_EQ(audio.ActiveAudioSource().Clip()->Name(), "base");
  Dive();
  EXPECT_EQ(audio.ActiveAudioSource().Clip()->Name(), "sea");
  EXPECT_GT(audio.ActiveAudioSource().Volume(), 0.1f);
  // By the end of the dive the old song has faded out completely.
  EXPECT_EQ(audio.FadingAudioSource().Volume(), 0);
  UserSettings().wantMusic = false;
  player->Wait(1.1f);
  // The switch turns the volume down within this time but leaves the clip in place, so the right
  // song is there when music is wanted again.
  EXPECT_EQ(audio.ActiveAudioSource().Volume(), 0);
  EXPECT_EQ(audio.ActiveAudioSource().Clip()->Name(), "sea");
}

// Goes through the three cases in turn: nothing is fading, another song is fading, and the wanted
// song is the fading one.
TEST_F(Sea, ANewSongWaitsForTheFadingOneUnlessItIsThatOne) {
  RuzedeZezoAudioManager& audio = *Locator().audioManager;
  const auto playing = [&] { return audio.ActiveAudioSource().Clip()->Name(); };
  player->Wait(3);
  ASSERT_EQ(playing(), "base");

  audio.ChangeSong(audio.InSeaMusic);
  player->Step();
  EXPECT_EQ(playing(), "sea") << "nothing was fading";
  player->Wait(0.5f);
  // Half a second after the change the base music is still fading, so this request has to wait and
  // the sea goes on playing.
  audio.ChangeSong(audio.ComicBookMusic);
  player->Wait(0.2f);
  EXPECT_EQ(playing(), "sea") << "the base music is still heard";
  player->Until(
      "the base music to fade", [&] { return playing() == "comic_1"; }, 1);
  EXPECT_LT(audio.ActiveAudioSource().Volume(), 0.05f) << "it rises from where the base faded to";

  // The comic's song has just replaced the sea's, which is therefore the one now fading. Asking
  // for it again takes effect in a single step, with no wait.
  audio.ChangeSong(audio.InSeaMusic);
  player->Step();
  EXPECT_EQ(playing(), "sea");
}

TEST_F(Sea, EachPartOfTheComicHasItsSong) {
  RuzedeZezoAudioManager& audio = *Locator().audioManager;
  player->Tap("Home/Settings");
  player->Tap("Settings/Replay");
  std::map<int, std::string> songAtTheEndOfPage;
  player->Until(
      "the last page",
      [&] {
        // Runs at every poll and overwrites the page's entry, so what remains is the last song
        // heard on that page. A change shortly after the page turns does no harm. The entry is
        // written before the check for the end, so the last page gets one too.
        songAtTheEndOfPage[Ui().comic->currentPageId] = audio.ActiveAudioSource().Clip()->Name();
        return Ui().comic->IsDone();
      },
      300);
  EXPECT_THAT(songAtTheEndOfPage,
              ElementsAre(Pair(0, "comic_1"), Pair(1, "comic_1"), Pair(2, "comic_1"),
                          Pair(3, "comic_1"), Pair(4, "comic_2"), Pair(5, "comic_2"),
                          Pair(6, "comic_2"), Pair(7, "comic_2"), Pair(8, "comic_3")));
}

TEST_F(Sea, AClickIsDrawnFromItsOwnListAndSilencedByTheSwitch) {
  UserSettings().wantMusic = false;
  // Silences every other effect, and with the music off only the clicks below can reach the mix.
  for (auto& sound : Assets().sounds) sound.clip = nullptr;
  Assets().clickSounds = {SteadyClip("Click", 0.2f)};
  // The general table gets a louder click than the click list. A level of 0.2 therefore shows that
  // the list was used, and 0.5 would show the table.
  Assets().sounds.at(static_cast<size_t>(SoundEffects::Click)).clip = SteadyClip("Entry", 0.5f);
  player->Wait(2);
  ASSERT_TRUE(Audio::Open());

  AudioSourceExtensions::Play(SoundEffects::Click);
  EXPECT_NEAR(MixLevel(), 0.2f, 0.01f);
  UserSettings().wantSoundEffects = false;
  AudioSourceExtensions::Play(SoundEffects::Click);
  AudioSourceExtensions::Play(SoundEffects::ItemBought);
  // The first click is a steady tone and still sounds. A second one on top would raise the level,
  // so an unchanged 0.2 means that it was not played.
  EXPECT_NEAR(MixLevel(), 0.2f, 0.01f);
  Audio::Close();
}

class ShippedAssets : public Sea {
 protected:
  /// The RMS level, in dBFS, of the loudest `seconds` of the clip (of all of it when shorter).
  static float LoudestLevel(const AudioClip& clip, float seconds) {
    const std::vector<float> values = clip.Values();
    // Counted in single values, with the channels interleaved: 0.05 s of stereo at 44100 Hz is
    // 2205 frames, or 4410 values.
    const auto window = std::min(values.size(), static_cast<size_t>(seconds * clip.Frequency()) *
                                                    static_cast<size_t>(clip.Channels()));
    // Windows overlap by four fifths, so a short peak is not split between two of them. The
    // minimum of 1 keeps the loop moving when the window has fewer than five values.
    const size_t hop = std::max<size_t>(window / 5, 1);
    double loudest = 0;
    for (size_t start = 0; start + window <= values.size(); start += hop) {
      double sum = 0;
      for (size_t i = start; i < start + window; ++i) sum += double{values[i]} * values[i];
      loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    // The mean square is already a power, hence 10 and not 20 before the logarithm: a steady 0.1
    // gives 0.01 and so -20 dBFS. A silent or empty clip gives minus infinity.
    return static_cast<float>(10 * std::log10(loudest));
  }
};

TEST_F(ShippedAssets, EveryEntryAndEnumerationValueHasOneOfItsOwn) {
  using namespace MorvaineCombatAssetExtensions;
  const RuzedeZezoAssets& assets = ServiceAccess::Assets();
  // Starts with null and the fallback icon, so a missing sprite fails just as a repeated one does.
  // The set is shared by all kinds of art below, and a mob that borrows a module's picture fails
  // too.
  std::set<std::shared_ptr<Sprite>> seen{nullptr, assets.defaultModuleIcon};
  const auto expectOwn = [&](const std::shared_ptr<Sprite>& sprite, const std::string& name) {
    EXPECT_TRUE(seen.insert(sprite).second) << name;
  };
  for (const auto& module : Prototypes().modules) {
    expectOwn(assets.GetModuleArt(module), module->name);
    expectOwn(assets.GetModuleIconSmall(module), module->name);
  }
  for (const auto& mob : Prototypes().mobs) expectOwn(assets.GetMobArt(mob), mob->name);
  // Figures are found by the mob's name and needed in both lists.
  for (const auto& mob : Prototypes().mobs) {
    const auto hasFigure = testing::Contains(
        testing::ResultOf([](const IGotName& entry) { return entry.NameForKRIN(); }, mob->name));
    EXPECT_THAT(assets.skeletonAnimation, hasFigure);
    EXPECT_THAT(assets.skeletonGraphics, hasFigure);
  }
  for (const auto& vessel : Prototypes().revuraes)
    expectOwn(assets.GetRevuraArt(vessel), vessel->name);
  // Dungeon art is looked up by the dungeon's id, not by its place in the table.
  for (const auto& dungeon : Prototypes().dungeons)
    expectOwn(assets.dungeonArt.at(dungeon->id), dungeon->name);
  for (const auto& avatar : assets.characterIcons) expectOwn(avatar, "an avatar");
  for (const auto value : EnumValues<ModuleTextures>())
    expectOwn(GetSprite(value), EnumName(value));
  for (const auto value : EnumValues<ActionStatIcons>())
    expectOwn(GetSprite(value), EnumName(value));
  // Tags are only checked for their form; two values may share one.
  for (const auto value : EnumValues<EmojiEnum>())
    EXPECT_TRUE(GetEmojiTag(value).starts_with("<sprite"));
  for (const auto value : EnumValues<Stat>())
    EXPECT_TRUE(GetEmojiTag(value).starts_with("<sprite"));
  for (const auto value : EnumValues<SoundEffects>())
    EXPECT_GT(GetClip(value)->Length(), 0) << EnumName(value);
  for (const std::string& song : Resources::List("audio/music", ".ogg")) {
    EXPECT_GE(AudioClip::Load("music/" + song)->Length(), 30) << song;
  }
}

TEST_F(ShippedAssets, NoEffectIsSoQuietThatTheMusicCoversIt) {
  // Each loop over its whole length against each effect's loudest 50 ms. The sand of a scrolling
  // list, the quietest effect, may sit a little below the music, as it is bright where the music
  // is not; much further down, the music covers it.
  float music = 0;
  for (const std::string& song : Resources::List("audio/music", ".ogg"))
    music = std::min(music, LoudestLevel(*AudioClip::Load("music/" + song), 60));
  // Also catches an empty list of songs, which would leave the level at 0.
  ASSERT_LT(music, -10);
  // With the quietest loop at -20, for example, an effect has to be above -23.
  for (const std::string& effect : Resources::List("audio/effects", ".ogg"))
    EXPECT_GT(LoudestLevel(*AudioClip::Load("effects/" + effect), 0.05f), music - 3) << effect;
}

TEST_F(ShippedAssets, EverySkeletonHasTheAnimationsAndEventsThatTheCodePlays) {
  // Maps each skeleton file to the animations it must have. The names are spelled as the code asks
  // for them, so a new animation in the code needs an entry here.
  std::map<std::string, std::vector<std::string>> wanted = {
      {"effects/hits",
       {"damage_screen_1", "attack_physical_melee", "green_screen", "noise_screen",
        "block_screen_1", "block_screen_2", "block_screen_3"}},
      {"effects/swim", {"start_hide", "keep_hidden", "finish_hide"}},
      {"effects/gate",
       {"exiting_close", "exiting_fill", "exiting_open", "entering_close", "entering_fill",
        "entering_open"}},
      {"home/character", {"animation_1", "animation_2", "animation_3", "animation_4"}},
      {"journey/chest", {"chest_act", "idle_close", "idle_open"}}};
  for (const auto& mob : Prototypes().mobs) {
    wanted["mobs/" + mob->artName] = {"idle_1", "idle_2", "appear",   "disappear",
                                      "death",  "hit_1",  "attack_1", "miss"};
  }
  for (const std::string& step : Resources::List("skeletons/comic", ".json"))
    wanted["comic/" + step] = {"Idle"};

  for (const std::string& file : Resources::List("skeletons", ".json")) {
    // Adds the remaining skeletons with an empty list, so they only have to load. try_emplace
    // leaves the entries made above as they are.
    if (!file.starts_with("rigs/")) wanted.try_emplace(file);
  }

  for (const auto& [name, animations] : wanted) {
    const auto data = SkeletonData::Load(name);
    ASSERT_TRUE(data) << name;
    for (const std::string& animation : animations) {
      SCOPED_TRACE(fmt::format("{}: {}", name, animation));
      const Animation* found = data->FindAnimation(animation);
      ASSERT_TRUE(found);
      // Only these two event names may occur in the animations listed above.
      for (const AnimationEvent& event : found->events)
        EXPECT_THAT(event.name, testing::AnyOf("attack", "hit"));
      if (animation == "attack_1") {
        // Exactly one event: a second "attack" in the same animation fails as well as none.
        EXPECT_THAT(found->events, ElementsAre(testing::Field(&AnimationEvent::name, "attack")));
      }
    }
  }
}

}  // namespace
}  // namespace morvaine::test
