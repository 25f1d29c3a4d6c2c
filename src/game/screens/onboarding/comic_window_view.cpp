/*
 * Runs the intro comic across its pages: the view decides when to leave a page, and the page
 * handles its own steps. While `isAutomatic` holds, the frame callback turns the pages; both
 * buttons clear that flag and take over. Either way a page is turned through `SetPage`, which also
 * settles which pictures stay in memory.
 */
#include "game/screens/onboarding/comic_window_view.h"

#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "game/model/analytics/analytic_utils.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/shell/ui_manager.h"
#include "inspector_gui/krin.h"
#include "utilities/collections.h"

namespace morvaine {

Ref<ComicPage> ComicWindowView::CurrentPage() const {
  return DeRader::TryGet(Pages, currentPageId);
}

void ComicWindowView::StartComic() {
  isAutomatic = true;
  SetObjectActive(true);
  SetPage(0);
  if (CurrentPage()) CurrentPage()->RestartComic();
}

void ComicWindowView::SetPage(int index) {
  if (index < 0 || index >= std::ssize(Pages)) return;
  // Page 0 opens without the sound, both at the start and when the reader comes back to it.
  if (index != 0 && index != currentPageId) {
    AudioSourceExtensions::Play(SoundEffects::SoftWoosh);
    MorvaineUiSetDirty();
  }
  // Has to come first, since the picture range and each page's `IsCurrentPage` are worked out from
  // it.
  currentPageId = index;
  KeepNearbyPictures();
  Fill();
  CurrentPage()->SetStep(0);
  // A first step that kept its time from an earlier reading would count as done at once.
  if (const Ref<ComicStep> first = CurrentPage()->CurrentStep()) first->animationTime = 0;
}

void ComicWindowView::KeepNearbyPictures() const {
  std::vector<std::shared_ptr<Sprite>> nearby;
  // On page 0 the range is -1 to 1, and the missing neighbour is skipped.
  for (int page = currentPageId - 1; page <= currentPageId + 1; ++page) {
    const Ref<ComicPage> near = DeRader::TryGet(Pages, page);
    if (!near) continue;
    for (const Ref<ComicStep>& step : near->Steps) {
      const Skeleton* skeleton = step->_animator ? step->_animator->GetSkeleton() : nullptr;
      if (!skeleton) continue;
      for (const SkeletonData::Slot& slot : skeleton->Data().slots) nearby.push_back(slot.sprite);
      for (const auto& [name, skin] : skeleton->Data().skins) {
        for (const auto& [slot, sprite] : skin) nearby.push_back(sprite);
      }
    }
  }
  Sprite::KeepOnly("comic/", nearby);
}

// An empty list keeps none of the comic's pictures once the view is hidden.
void ComicWindowView::OnDisable() { Sprite::KeepOnly("comic/", {}); }

void ComicWindowView::Fill() const {
  for (int i = 0; i < std::ssize(Pages); ++i) Pages[i]->Fill(i);
}

void ComicWindowView::OnFrame() {
  // On the last page this holds in every frame, but `SetPage` ignores the index past the end, so
  // the comic rests there.
  if (isAutomatic && CurrentPage() && CurrentPage()->IsDone()) SetPage(currentPageId + 1);
}

void ComicWindowView::OnNextBtnClick() {
  isAutomatic = false;
  if (!CurrentPage()) return;
  if (!CurrentPage()->IsLastStep()) {
    CurrentPage()->ShowNextStep();
  } else if (currentPageId + 1 < std::ssize(Pages)) {
    SetPage(currentPageId + 1);
  } else {
    AnalyticUtils::Send(AnalyticEvent::ComicIntroEnd);
    UiManager().ToggleComic();
  }
  AudioSourceExtensions::Play(SoundEffects::Click);
}

void ComicWindowView::OnPrevBtnClick() {
  isAutomatic = false;
  if (!CurrentPage()) return;
  if (!CurrentPage()->IsFirstStep()) {
    CurrentPage()->ShowPrevStep();
  } else if (currentPageId > 0) {
    SetPage(currentPageId - 1);
    // `SetPage` starts a page at step 0, so going back has to jump to the end afterwards: from
    // page 2, step 0, the reader lands on the last step of page 1.
    CurrentPage()->SetIsLastStep(true);
  }
  Fill();
  AudioSourceExtensions::Play(SoundEffects::Click);
}

bool ComicWindowView::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Page Index", currentPageId).nl();
  krin::toggleIcon("Automatic", isAutomatic).nl();
  krin::Nested_Inspect(CurrentPage());
  if (krin::Click("Start")) IsObjectActiveInHierarchy() ? StartComic() : UiManager().ToggleComic();
  if (krin::Click("Previous")) OnPrevBtnClick();
  if (krin::Click("Next").nl()) OnNextBtnClick();
  return changed;
}

}  // namespace morvaine
