/*
 * Checks the life of scene objects: the order of their callbacks, destruction, templates, routines
 * and the arithmetic of transforms. Probes and routines append to one shared list of calls, which
 * a test takes and compares after it has stepped some frames. The list is emptied before each
 * test, and taking it empties it as well, so a comparison covers only what happened since the last
 * take.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// The callbacks of the scene that the last test left behind are none of the next one's.
const test::ResetBeforeEachTest forgetCalls{[] { calls.clear(); }};

/// Records its callbacks, and runs `action` in the one named `trigger`.
class Probe final : public Component {
 public:
  // Holds the bare callback, such as "frame", without the object's name. While it is empty nothing
  // matches and no action is needed; once it names a callback, an action has to be set, as calling
  // an empty function throws.
  std::string trigger;
  std::function<void()> action;

 private:
  void Note(const std::string& call) {
    calls.push_back(Name() + " " + call);
    // Runs after the call was recorded, so the list has the entry even if the action throws or
    // destroys the probe.
    if (call == trigger) action();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

Probe& AddProbe(const char* name, const Component* parent = nullptr) {
  // Without a parent the object becomes a root. The probe is enabled as it is added, so "enable"
  // is recorded before this returns.
  return SceneObject::Create(name, parent ? &parent->GetObject() : nullptr).Add<Probe>();
}

// Takes the name by value because the coroutine keeps its parameters across frames, where a
// reference to a temporary would dangle. With 0 steps it ends without waiting for a frame.
Routine Count(std::string name, int steps) {
  for (int i = 0; i < steps; ++i) {
    calls.push_back(name + std::to_string(i));
    co_await NextFrame{};
  }
}

TEST(Scene, CallsBackInFrameOrderAndDestroysAtTheEnd) {
  Probe& a = AddProbe("a");
  const Ref<Probe> b = AddProbe("b", &a);
  a.trigger = "frame";
  // Asks for destruction in the middle of the frame. The object and its child still get the rest
  // of that frame's callbacks and go at its end.
  a.action = [&] { Destroy(a.GetObject()); };
  // Runs up to its first wait at once, which puts "r0" before any "start". It continues between
  // the frame and late callbacks.
  a.StartRoutine(Count("r", 5));
  // The second step adds no call, as nothing is left in the scene.
  test::StepFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "b enable", "r0", "a start", "b start",
                                       "a frame", "b frame", "r1", "a late", "b late", "a disable",
                                       "b disable", "a destroy", "b destroy"));
  // A reference to a destroyed component differs from one that was never set, and using it throws
  // instead of reaching freed memory.
  EXPECT_TRUE(b.IsDestroyed());
  EXPECT_FALSE(b.IsNull());
  EXPECT_THROW(b->Name(), std::logic_error);
  EXPECT_EQ(Scene::Get().ObjectCount(), 0);
}

TEST(Scene, ASubtreeIsActiveBeforeItsFirstCallbackAndKeepsItsOrder) {
  Probe& a = AddProbe("a");
  Probe& b = AddProbe("b", &a);
  AddProbe("c");
  test::StepFrames();
  a.SetObjectActive(false);
  test::StepFrames();
  a.trigger = "enable";
  // The parent's callback already has to find the child active.
  a.action = [&] { EXPECT_TRUE(b.IsObjectActiveInHierarchy()); };
  a.SetObjectActive(true);
  // Drops the earlier calls, so that only the order within one frame counts. The subtree that was
  // switched off and on must not move behind "c".
  TakeCalls();
  test::StepFrames();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a frame", "b frame", "c frame", "a late", "b late", "c late"));
}

TEST(Scene, SurvivesCallbacksThatThrowOrDestroyTheirOwnParent) {
  Probe& thrower = AddProbe("thrower");
  thrower.trigger = "frame";
  thrower.action = [] { throw std::runtime_error("broken"); };
  const Ref<Probe> parent = AddProbe("parent");
  Probe& child = AddProbe("child", parent.Get());
  child.trigger = "destroy";
  // Destroys the parent while its child is being destroyed. The parent's destruction meets the
  // same child again, which must not get a second "destroy".
  child.action = [&] { DestroyNow(parent->GetObject()); };
  Destroy(child.GetObject());
  test::StepFrames();
  // The exception ends neither the frame nor the test; it is logged with the name of the object.
  EXPECT_THAT(test::TakeErrors(), ElementsAre("broken (in thrower)"));
  EXPECT_FALSE(parent);
  EXPECT_EQ(std::ranges::count(calls, "child destroy"), 1);
}

TEST(Scene, ATemplateIsWholeBeforeItIsEnabled) {
  const Template<Probe> recipe("made", [](SceneObject& root) -> Probe& {
    Probe& probe = root.Add<Probe>();
    calls.push_back("built");
    return probe;
  });
  recipe.Instantiate();
  // Enabling waits until the builder has returned, unlike a probe added straight to an active
  // object.
  EXPECT_THAT(TakeCalls(), ElementsAre("built", "made enable"));
  EXPECT_THROW(Template<Probe>().Instantiate(), std::logic_error);
}

TEST(Routine, SurvivesDisablingButNotDeactivation) {
  Probe& owner = AddProbe("owner");
  owner.SetEnabled(false);
  TakeCalls();
  const RoutineHandle handle = owner.StartRoutine(Count("r", 9));
  // The owner is disabled but its object is active, so the routine goes on to "r1".
  test::StepFrames();
  // Ends the running routine for good: activating the object again does not resume it, so "r2"
  // does not appear. A routine started while the object is inactive is refused with an error.
  owner.SetObjectActive(false);
  owner.StartRoutine(Count("refused", 1));
  owner.SetObjectActive(true);
  test::StepFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("r0", "r1"));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("inactive object owner")));
}

Routine ThrowLater() {
  co_await NextFrame{};
  throw std::runtime_error("late failure");
}

Routine Nested() {
  // Has no steps, so the outer routine moves on to the next one without losing a frame.
  co_await Count("none", 0);
  co_await Count("inner", 2);
  calls.push_back("between");
  co_await ThrowLater();
  calls.push_back("never");
}

TEST(Routine, NestedOnesRunToTheirEndAndPassExceptionsUp) {
  Probe& owner = AddProbe("owner");
  owner.SetEnabled(false);
  TakeCalls();
  owner.StartRoutine(Nested());
  // "inner0" came at the start, "inner1" comes in the first step and "between" in the second. The
  // exception follows in the third and ends the outer routine before "never".
  test::StepFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("inner0", "inner1", "between"));
  test::StepFrames(2);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("late failure")));
}

TEST(Scene, TemplatesAreFoundByNameAndMainComponent) {
  const Template<Probe> recipe("grid",
                               [](SceneObject& root) -> Probe& { return root.Add<Probe>(); });
  Templates::Add(recipe);
  EXPECT_TRUE(Templates::Contains("grid"));
  EXPECT_EQ(Templates::Find<Probe>("grid").Instantiate().GetObject().Name(), "grid");
  EXPECT_FALSE(Templates::Find<Probe>("vertex")) << "no such name";
  // The name matches, but a base class of the main component is not accepted in its place.
  EXPECT_FALSE(Templates::Find<Component>("grid")) << "another main component";
  EXPECT_THROW(Templates::Add(Template<Probe>()), std::invalid_argument);
  // The registry is static, so the entry would otherwise stay for later tests.
  Templates::Remove("grid");
  EXPECT_THAT(Templates::Names(), IsEmpty());
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
  Transform& parent = SceneObject::Create("parent").GetTransform();
  Transform& child = SceneObject::Create("child").GetTransform();
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalRotation(FromEuler({0, 0, 90}));
  parent.SetLocalScale(Vec3(2));
  child.SetPosition({1, 4, 0});
  child.SetParent(&parent);
  // The offset from the parent is (0, 4, 0); turned back by 90 degrees it is (4, 0, 0), and
  // divided by the scale of 2 it is (2, 0, 0).
  EXPECT_TRUE(Approximately(child.LocalPosition(), Vec3(2, 0, 0)));
  EXPECT_TRUE(Approximately(child.Position(), Vec3(1, 4, 0)));

  parent.SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(Approximately(child.Position(), Vec3(0, 4, 0)));
  // The child already hangs below this parent, so the link would close a loop.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(Transform, DirectionsTurnVectorsAlsoScaleAndBothComeBack) {
  Transform& parent = SceneObject::Create("parent").GetTransform();
  Transform& child = SceneObject::Create("child", &parent.GetObject()).GetTransform();
  parent.SetLocalPosition({5, 5, 5});
  parent.SetLocalRotation(FromEuler({0, 0, 90}));
  child.SetLocalScale({2, 3, 1});
  EXPECT_TRUE(Approximately(child.TransformDirection(kRight), kUp));
  // The child's x scale of 2 counts for a vector but not for the direction above, and the parent's
  // position affects neither.
  EXPECT_TRUE(Approximately(child.TransformVector(kRight), 2.0f * kUp));
  // Scaled to (0, 3, 0) and then turned by 90 degrees.
  EXPECT_TRUE(Approximately(child.TransformVector({0, 1, 0}), Vec3(-3, 0, 0)));
  for (const Vec3& v : {Vec3(1, 2, 3), Vec3(-4, 0, 0.5f)}) {
    EXPECT_TRUE(Approximately(child.InverseTransformDirection(child.TransformDirection(v)), v));
    EXPECT_TRUE(Approximately(child.InverseTransformVector(child.TransformVector(v)), v));
  }
  // A scale of 0 cannot be divided out, so the lost axis comes back as 0 and not as infinity.
  child.SetLocalScale({0, 1, 1});
  EXPECT_TRUE(Approximately(child.InverseTransformVector(kUp), Vec3(0))) << "a flat axis";
}

}  // namespace
}  // namespace morvaine
