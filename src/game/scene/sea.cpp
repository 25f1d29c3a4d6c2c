/*
 * Builds what is drawn behind the canvas at sea: a "Sea" object with the scene component, its
 * scenery of water and props, the place for the mob, and two skeleton effects that lie over them.
 * `BuildSea` hands the finished parts to the scene through its fields. The scenery object has to
 * exist before the water and the props, which are both hung below it.
 */
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sprite_renderer.h"
#include "game/model/test_bootstrap.h"
#include "game/presentation/dungeon_scene.h"
#include "game/presentation/skeletal_controllers.h"
#include "game/scene/stage.h"

namespace morvaine {
namespace {

// Sorting orders: the water and its far layer lie below these, the canvas above.
constexpr int kPropOrder = -10;
constexpr int kHitsOrder = 50;
constexpr int kSwimOrder = 60;

struct Prop {
  const char* sprite;
  Vec2 position;  ///< On the side that it was drawn for.
};

// Between the far layer's distance of 12 and the near layer's 1, just as `kPropOrder` lies between
// their sorting orders.
constexpr float kPropDistance = 5;
const Prop kLeftProps[] = {{"sea/prop_kelp_arch", {-350, 400}},
                           {"sea/prop_wreck", {-360, 190}},
                           {"sea/prop_bones", {-370, 150}}};
const Prop kRightProps[] = {{"sea/prop_anchor", {390, 190}},
                            {"sea/prop_ruins", {400, 270}},
                            {"sea/prop_vents", {400, 250}}};

void AddProps(MorvaineDungeonScene& scene) {
  // One material serves the pictures of all six sets, since they share one distance.
  const auto material = SceneryMaterial(kPropDistance);
  // Each pair serves twice, the second time mirrored and with another partner.
  for (int set = 0; set < 6; ++set) {
    SceneObject& props = SceneObject::Create("Props", scene.scenery.Get());
    // The negative scale sits on the parent, so it flips both the pictures and their places: in
    // set 1 the wreck at x = -360 appears at 360.
    props.GetTransform().SetLocalScale({set % 2 == 0 ? 1 : -1, 1, 1});
    // Sets 0 to 2 pair equal indices. From set 3 on, `set / 3` moves the right index on by one:
    // set 3 joins the kelp arch (0) with the ruins (1), and set 5 joins the bones (2) with the
    // anchor (0).
    for (const Prop& prop : {kLeftProps[set % 3], kRightProps[(set + set / 3) % 3]}) {
      auto& picture =
          SceneObject::Create(prop.sprite, &props).Add<SpriteRenderer>(Sprite::Load(prop.sprite));
      picture.GetTransform().SetLocalPosition(Vec3(prop.position, 0));
      picture.SetSharedMaterial(material);
      picture.SetSortingOrder(kPropOrder);
    }
    scene.dungeonProps.emplace_back(props);
  }
}

// The effect starts disabled, so it stays out of sight until something enables it.
SkeletonAnimation& AddScreenEffect(SceneObject& sea, const char* skeleton, int order) {
  auto& effect =
      SceneObject::Create(skeleton, &sea).Add<SkeletonAnimation>(SkeletonData::Load(skeleton));
  effect.SetSortingOrder(order);
  effect.SetEnabled(false);
  return effect;
}

}  // namespace

void BuildSea(TestBootstrap& locator) {
  SceneObject& sea = SceneObject::Create("Sea", &locator.GetObject());
  auto& scene = sea.Add<MorvaineDungeonScene>();
  locator.sceneManager = scene;

  scene.scenery = SceneObject::Create("Scenery", &sea);
  BuildWater(sea, *scene.scenery);
  AddProps(scene);

  scene.mobRoot = SceneObject::Create("Mob", &sea);
  scene.mobRoot->GetTransform().SetLocalPosition({0, 340, 0});
  scene.mobAnimator = sea.Add<MorvaineMobAnimator>();
  // The animator and the scene refer to the same root object.
  scene.mobAnimator->actualMobRoot = scene.mobRoot;

  scene.transitionAnimation = AddScreenEffect(sea, "effects/swim", kSwimOrder);
  scene.startHide = AnimationReference("start_hide");
  scene.keepHidden = AnimationReference("keep_hidden");
  scene.finishHide = AnimationReference("finish_hide");
  sea.Add<MorvaineHitsAnimations>().skeleton = AddScreenEffect(sea, "effects/hits", kHitsOrder);
}

}  // namespace morvaine
