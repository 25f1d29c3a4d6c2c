/*
 * Builds the effects that pop up over the two fighters in combat, as numbers or as words.
 * BuildHitNumbers adds the manager and gives it one set of views for the player's actions and one
 * for the enemy's. ViewsOf picks place, colour and sound for each view of a set, and View turns
 * such a choice into a template. The two sets mirror each other: what is "own" for one side is
 * "other" for the opposite side.
 */
#include "game/presentation/hit_effect_manager.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

using namespace theme;

namespace {

struct Look {
  const char* name;
  const char* icon;
  Color color;
  const char* word;  ///< Null shows the number.
  // Empty for a silent view.
  std::optional<SoundEffects> sound;
};

/// A view that rises from `place`, which is measured from the middle of the canvas.
HitEffectManager::View View(const Look& look, Vec2 place) {
  // Captures by value on purpose: `look` refers to a temporary that is gone once View returns,
  // while the template runs its body later. The copied char pointers stay valid because the
  // callers pass string literals.
  return UiTemplate<HitEffectViewBaseNumber>(look.name, [=](UiNode root,
                                                            HitEffectViewBaseNumber& view) {
    root.Center({0, 0}, place).With<CanvasGroup>().Bind(view.canvasGroup);
    // The end of the rise, 150 above the starting point.
    root.Group("Target").Center({0, 0}, {0, 150}).Bind(view.targetPosition);
    const UiNode content =
        root.Group("Content").Center({900, 160}).Row(16).Bind(view.animatedContentRectTransform);
    content.Image("Icon", std::string("module_textures/") + look.icon)
        .Size({120, 120})
        .Hittable(false);
    const UiNode text = content.Label("Text", look.word ? look.word : "", 80).Size({0, 160});
    text.Bold().NoWrap().FitWidth().Tint(look.color).Outline(12, kInk);
    // A worded view leaves HitValue unbound, so its fixed text has no number written over it
    // through that field.
    if (!look.word) text.Bind(view.HitValue);
    view.ignoreSign = true;
    view.fontSizes = {180, 170, 140, 110};
    view.needToPlaySound = look.sound.has_value();
    // The fallback is just a filler for silent views, for which needToPlaySound is false.
    view.clipToPlay = look.sound.value_or(SoundEffects::Click);
  });
}

HitEffectManager::CharacterEffectsAnimations ViewsOf(bool player) {
  const Vec2 atEnemy{0, 380};
  const Vec2 atPlayer{0, -240};
  // For the player's set, effects on the opponent appear at y 380 and effects on the player at y
  // -240; for the enemy's set the two swap.
  const Vec2 own = player ? atPlayer : atEnemy;
  const Vec2 other = player ? atEnemy : atPlayer;
  // A tick often comes together with the turn's own view, so it keeps a line below that.
  const Vec2 aside{200, -170};
  const Color harm = player ? kAmber : kCoral;
  const Color curse = Color::Hex(0xC9A2FF);
  using enum SoundEffects;
  // Healing ticks mirror `aside` to the left. A damage tick on the player lands at (0 + 200, -240
  // - 170) = (200, -410) and a healing tick at (-200, -410), so the two do not cover each other
  // when they come together.
  return {
      .hitOpponent =
          View({"Hit", "damage", harm, nullptr, player ? EnemyDamaged : PlayerDamaged}, other),
      .stunOpponent = View({"Stun", "stun_skill", curse, "STUN", {}}, other),
      .stunAllOpponent = View({"Stun all", "stun_all_skill", curse, "STUN ALL", {}}, other),
      .missOpponent =
          View({"Miss", "miss", kFoam, "MISS", player ? PlayerMissed : EnemyMissed}, other),
      .dotOpponent = View({"Wound", "dot_damage", curse, "WOUND", DamagingDot}, other),
      .debuffOpponentAccuracy =
          View({"Aim down", "applied_accuracy_mod", curse, "AIM DOWN", {}}, other),
      .debuffOpponentDamage =
          View({"Power down", "applied_damage_mod", curse, "POWER DOWN", {}}, other),
      .appliedDotToOpponent =
          View({"Wound tick", "dot_damage", curse, nullptr, DamagingDot}, other + aside),
      .healSelf = View({"Heal", "heal", kGreen, nullptr, player ? PlayerHealed : EnemyHealed}, own),
      .hotSelf = View({"Mending", "dot_heal", kGreen, "MENDING", HealingDot}, own),
      .buffSelfAccuracy = View({"Aim up", "applied_accuracy_mod", kGreen, "AIM UP", {}}, own),
      .buffSelfDamage = View({"Power up", "applied_damage_mod", kGreen, "POWER UP", {}}, own),
      .appliedHotToSelf = View({"Mending tick", "dot_heal", kGreen, nullptr, HealingDot},
                               own + aside * Vec2(-1, 1))};
}

}  // namespace

void BuildHitNumbers(UiNode canvas, MorvaineUiManager& ui) {
  ui.hitEffectsManager = canvas.Group("Hit numbers").Add<HitEffectManager>();
  ui.hitEffectsManager->player = ViewsOf(true);
  ui.hitEffectsManager->enemy = ViewsOf(false);
}

}  // namespace morvaine
