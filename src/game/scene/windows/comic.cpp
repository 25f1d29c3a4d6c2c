/*
 * Builds the comic window from a JSON script of pages and steps. ReadScript loads the whole script
 * into plain structs, then BuildComic makes a hidden page for each entry and BuildStep adds an
 * animated panel and a caption to it. Pages and steps are collected in the script's order, in
 * ComicWindowView and ComicPage. A tap on a page and the Next button lead to the same handler.
 */
#include "engine/platform/resources.h"
#include "game/scene/theme.h"
#include "game/scene/windows.h"
#include "game/screens/onboarding/comic_window_view.h"
#include "game/screens/shell/ui_manager.h"
#include "game/screens/widgets/button_sounds.h"
#include "serialisation/import/json_fields.h"
#include "utilities/format.h"

namespace morvaine {

using namespace theme;

namespace {

// The position and the size must hold two numbers each, and so must captionPosition, since
// BuildStep reads them through Pair.
struct StepScript {
  std::string skeleton;
  std::vector<int32_t> position, size;
  std::string caption;
  std::vector<int32_t> captionPosition;
  int32_t captionWidth = 0;

  // Names each JSON key next to the member it fills. A new member needs a line here too, or it
  // keeps its default.
  void Fields(JsonFields& field) {
    field("skeleton", skeleton);
    field("position", position);
    field("size", size);
    field("caption", caption);
    field("captionPosition", captionPosition);
    field("captionWidth", captionWidth);
  }
};

struct PageScript {
  std::vector<StepScript> steps;
  void Fields(JsonFields& field) { field("steps", steps); }
};

struct Script {
  std::vector<PageScript> pages;
  void Fields(JsonFields& field) { field("pages", pages); }
};

Script ReadScript() {
  constexpr std::string_view kFile = "content/comic.json";
  const auto text = TextAsset::Load(kFile);
  // Without the script there is nothing to show, so a missing file ends the build with an
  // exception, which BuildComic does not catch.
  if (!text) throw std::runtime_error(std::string(kFile) + " is missing");
  Script script;
  JsonFields::Read(text->Text(), script);
  return script;
}

// Uses at() so that a short list throws std::out_of_range and is not read past its end: {120, 40}
// gives (120, 40), {120} throws. Numbers after the second are ignored.
Vec2 Pair(const std::vector<int32_t>& numbers) { return {numbers.at(0), numbers.at(1)}; }

void BuildStep(UiNode page, const StepScript& script) {
  const UiNode root = page.Child<CanvasGroup>("Step");
  auto& step = root.Add<ComicStep>();
  // The page must already carry a ComicPage, which BuildComic ensures by creating it with one.
  // Steps grows by one here, so the calls must follow the reading order.
  root.Bind(step.CG).Bind(page.Get<ComicPage>().Steps);
  step.IsText = true;
  step.TimeToDelay = 4;

  root.Child<SkeletonGraphic>("Panel", SkeletonData::Load(script.skeleton))
      .Center(Pair(script.size), Pair(script.position))
      .Bind(step._animator);
  // The next button shows a step without restarting it.
  if (Skeleton* skeleton = step._animator->GetSkeleton()) skeleton->Play("Idle", /*loop=*/true);

  // Only the width comes from the script; the height is 130 for each caption.
  const UiNode plate = Panel(root, "Plate", kGlow, 20)
                           .Center(Vec2(script.captionWidth, 130), Pair(script.captionPosition));
  Frame(plate, "Frame", kInk, 20);
  Text(plate, "Caption", script.caption, 38).Fill(Margins::Sides(kGap, 8)).Bold().Tint(kInk);
}

}  // namespace

void BuildComic(UiNode canvas, MorvaineUiManager& ui) {
  const UiNode window = canvas.Image("Comic").Tint(kInk).Hidden();
  auto& comic = window.Add<ComicWindowView>();
  ui.comic = comic;

  // A tap anywhere on a page reads on.
  const UiNode pages = window.Button("Pages").OnClick(comic, &ComicWindowView::OnNextBtnClick);
  // White leaves the colours as they are, so the page-wide button does not flash at each tap.
  pages.Get<Button>().pressedTint = Color::White();
  const Script script = ReadScript();
  for (const PageScript& pageScript : script.pages) {
    // Binding adds the page to comic.Pages before its number is made, so the size already counts
    // it: the first of three pages reads "1 / 3".
    const UiNode page = pages.Child<ComicPage>("Page").Hidden().Bind(comic.Pages);
    for (const StepScript& step : pageScript.steps) BuildStep(page, step);
    Text(page, "Number", BwUtils::F("{0} / {1}", comic.Pages.size(), script.pages.size()))
        .Bottom(kButtonHeight, {.bottom = kMargin})
        .Tint(kMist);
  }

  // Lies over the pages button, so it must let taps through.
  window.Image("Title", "brand/title").At(Align::Top, {368, 128}, {0, 6}).Hittable(false);
  // The view plays these buttons' click itself.
  const UiNode previous = RoundButton(window, "Previous", "back")
                              .At(Align::BottomLeft, Vec2(kRoundButtonSize), Vec2(kMargin));
  const UiNode next = TextButton(window, "Next", "Next", ButtonKind::Primary)
                          .At(Align::BottomRight, {300, kButtonHeight}, Vec2(kMargin));
  for (const UiNode button : {previous, next}) button.Get<MorvaineButton>().SetEnabled(false);
  // These two are added after the pages button and lie on top of it, which leaves the corners to
  // them.
  previous.OnClick(comic, &ComicWindowView::OnPrevBtnClick);
  next.OnClick(comic, &ComicWindowView::OnNextBtnClick);
  REQUIRE_BOUND(comic.Pages);
}

}  // namespace morvaine
