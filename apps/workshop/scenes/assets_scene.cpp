// A gallery of everything in the assets folder: pictures by folder, skeletons with their
// animations, and sounds.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/resources.h"
#include "engine/scene/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/scene/theme.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

using namespace theme;

UiNode PlainButton(UiNode parent, const std::string& text) {
  const UiNode button = parent.Button(text, "ui/button_secondary");
  Text(button, "Caption", text, 30).Fill({12, 0, 12, 10}).NoWrap();
  return button;
}

// Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so the whole path comes back.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void ShowPictures(UiNode page, const std::string& folder) {
  const UiNode grid = page.ScrollList("List", Axis::Vertical).Content().Grid({240, 290}, {16, 16});
  for (const std::string& name : Sprite::Names(folder + "/")) {
    const UiNode cell = Panel(grid, name);
    cell.Image("Picture", name).Fill({12, 12, 12, 76}).KeepAspect();
    // Cuts the folder and its slash: for the folder "ui", "ui/button_secondary" is shown from
    // index 3 on, as "button_secondary".
    Text(cell, "Name", name.substr(folder.size() + 1), 26).Bottom(72);
  }
}

/// Plays a skeleton's animations in turn, or from the one that is chosen.
class Performer final : public Component {
 public:
  Ref<SkeletonGraphic> figure;
  Ref<Label> caption;

  // Wraps the index, so that OnFrame can ask for current_ + 1 after the last animation and get the
  // first: with three animations, 3 % 3 is 0. The data must hold at least one animation, which
  // ShowSkeleton checks before it adds this component.
  void Play(size_t index) {
    const SkeletonData& data = figure->GetSkeleton()->Data();
    current_ = index % data.animations.size();
    const std::string& name = data.animations[current_].name;
    // Played once rather than looped, because OnFrame waits for this playback's completed flag
    // before it moves on.
    playback_ = figure->GetSkeleton()->Play(name, /*loop=*/false);
    caption->SetText(fmt::format("{}: {}", data.Name(), name));
  }

 private:
  void OnFrame() override {
    if (playback_ && playback_->completed) Play(current_ + 1);
  }

  size_t current_ = 0;
  std::shared_ptr<const Playback> playback_;
};

// The builder gets a new group instead of the parent itself, so everything that it makes sits
// under one child, and the next call clears it by destroying the parent's direct children.
void Replace(UiNode parent, const std::function<void(UiNode)>& build) {
  for (const Transform* child : parent.GetRectTransform().Children()) Destroy(child->GetObject());
  build(parent.Group("Shown"));
}

void ShowSkeleton(UiNode area, const std::string& name) {
  const std::shared_ptr<SkeletonData> data = SkeletonData::Load(name);
  // A skeleton that fails to load or has no animations leaves the area empty.
  if (!data || data->animations.empty()) return;
  const bool fillsScreen = name.starts_with("effects/") || name.starts_with("journey/layer");

  auto& performer = area.Add<Performer>();
  const UiNode stage = Panel(area, "Stage").Top(900).Clip();
  stage.Child<SkeletonGraphic>("Figure", data)
      .Scale(Vec2(fillsScreen ? 0.46f : 0.85f))
      .Bind(performer.figure);
  Heading(stage, "Playing", "", kBodyText).Top(64).Outline(4, kInk).Bind(performer.caption);

  const UiNode buttons = area.Group("Animations").Fill({.top = 916}).Grid({328, 88}, {12, 8});
  for (size_t i = 0; i < data->animations.size(); ++i) {
    PlainButton(buttons, data->animations[i].name).OnClick(performer, [i](Performer& p) {
      p.Play(i);
    });
  }
  // This comes last because Play uses both the figure and the caption, which the Bind calls above
  // fill in.
  performer.Play(0);
}

void ShowSkeletons(UiNode page) {
  const UiNode area = page.Group("Skeleton").Top(1220);
  const UiNode grid = page.ScrollList("List", Axis::Vertical)
                          .Fill({.top = 1220})
                          .Content()
                          .Grid({328, 88}, {12, 8});
  std::vector<std::string> names = Resources::List("skeletons", ".json");
  std::erase_if(names, [](const std::string& name) { return name.starts_with("rigs/"); });
  // Moves the mobs to the front and keeps the order within both groups: effects/a, mobs/b, mobs/c
  // becomes mobs/b, mobs/c, effects/a.
  std::ranges::stable_partition(names,
                                [](const std::string& name) { return name.starts_with("mobs/"); });
  for (const std::string& name : names) {
    PlainButton(grid, LastPart(name)).OnClick([area, name] {
      // The click handler outlives this function, so it copies the area and the name. The inner
      // function may hold references, since Replace runs it before returning.
      Replace(area, [&](UiNode shown) { ShowSkeleton(shown, name); });
    });
  }
  Replace(area, [&](UiNode shown) { ShowSkeleton(shown, names.at(0)); });
}

void ShowSounds(UiNode page) {
  // One source serves all the buttons; a click gives it another clip, which is loaded only then.
  auto& source = page.Add<AudioSource>();
  const UiNode grid = page.ScrollList("List", Axis::Vertical).Content().Grid({496, 88}, {12, 8});
  for (const std::string& name : Resources::List("audio", ".ogg")) {
    PlainButton(grid, LastPart(name)).OnClick(source, [name](AudioSource& speaker) {
      speaker.SetClip(AudioClip::Load(name));
      speaker.Play();
    });
  }
}

void BuildGallery(UiNode canvas) {
  std::vector<std::pair<std::string, std::function<void(UiNode)>>> shows{
      {"skeletons", ShowSkeletons}, {"sounds", ShowSounds}};
  std::set<std::string> folders;
  // The set keeps each top folder once and in alphabetical order, which is also the order of the
  // picture tabs.
  for (const std::string& name : Sprite::Names()) folders.insert(name.substr(0, name.find('/')));
  for (const std::string& folder : folders) {
    shows.emplace_back(folder, [folder](UiNode shown) { ShowPictures(shown, folder); });
  }

  // Every tab in view at once, in rows, so that none hides past the edge of a narrow screen.
  constexpr int kColumns = 4;
  constexpr float kTabHeight = 60;
  constexpr float kTabGap = 8;
  // Rounds up to whole rows: 9 tabs give (9 + 3) / 4 = 3. The height then counts a gap between
  // rows but none after the last, so 3 x 68 - 8 = 196.
  const int rows = (static_cast<int>(shows.size()) + kColumns - 1) / kColumns;
  const float height = static_cast<float>(rows) * (kTabHeight + kTabGap) - kTabGap;
  constexpr float kTabWidth = 246;  // four across the canvas's 1080 units, within its margins
  const UiNode grid = canvas.Group("Tabs")
                          .Top(height, Margins::All(kMargin))
                          .Grid({kTabWidth, kTabHeight}, {kTabGap, kTabGap}, kColumns);
  const UiNode page =
      canvas.Group("Page").Fill({kMargin, height + kMargin + kGap, kMargin, kMargin});
  for (const auto& [title, show] : shows) {
    const UiNode tab = grid.Button(title, "ui/button_secondary");
    Text(tab, "Caption", title, 26).Fill({8, 0, 8, 6}).NoWrap();
    // Copies the builder into the handler, since the list of shows is gone once this function
    // returns.
    tab.OnClick([page, show = show] { Replace(page, show); });
  }
  Replace(page, ShowSkeletons);
}

}  // namespace

void BuildAssetsScene() {
  BuildCanvas("Canvas", BuildGallery).GetCamera()->backgroundColor = kAbyss;
}

}  // namespace morvaine::workshop
