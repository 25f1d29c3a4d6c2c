/*
 * Plays one comic page as a row of steps, each visible once the page's `currentStepId` has reached
 * its index. A step's `animationTime` rises while it shows and falls while it is hidden, and
 * drives both its fade and the moment it counts as done. `Fill` has to run before the steps are
 * used, as it gives them their index and parent.
 */
#include "game/screens/onboarding/comic_page.h"

#include "engine/core/time.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/screens/onboarding/comic_window_view.h"
#include "game/screens/shell/ui_manager.h"
#include "inspector_gui/krin.h"
#include "utilities/collections.h"
#include "utilities/format.h"

namespace morvaine {

bool ComicStep::IsShowing() const { return parentPage->currentStepId >= myIndex; }
bool ComicStep::IsCurrent() const { return parentPage->currentStepId == myIndex; }

void ComicStep::Fill() {
  if (!_animator) _animator = GetObject().Get<SkeletonGraphic>();
  if (!parentPage) parentPage = GetObject().GetInParents<ComicPage>();
  if (!parentPage) Log::Error("Parent page not found");
}

void ComicStep::Restart() {
  if (!IsCurrent()) {
    if (!IsShowing()) animationTime = 0;
    CG->SetAlpha(IsShowing() ? 1 : 0);
  } else if (Skeleton* skeleton = _animator ? _animator->GetSkeleton() : nullptr) {
    skeleton->Play("Idle", /*loop=*/true);
  }
}

void ComicStep::OnFrame() {
  if (!IsShowing()) {
    // The cap makes hiding start at once: a step that was up for 4 seconds drops to 1.125 and
    // fades from full alpha.
    animationTime = std::min(TimeToFadeIn, animationTime) - Time::Delta();
    return CG->SetAlpha(animationTime / std::max(0.01f, TimeToFadeIn));
  }
  // Time runs below zero while hidden, so it is raised to zero, or a step hidden for long would
  // appear late.
  animationTime = std::max(0.0f, animationTime) + Time::Delta();
  // The sound time is shared by all steps, which keeps two typewriter sounds more than a second
  // apart.
  if (IsText && animationTime < 1 && Time::Now() - animSoundTime > 1) {
    AudioSourceExtensions::Play(SoundEffects::TypeWrite);
    animSoundTime = Time::Now();
  }
  CG->SetAlpha(animationTime / std::max(0.01f, TimeToFadeOut));
}

Ref<ComicStep> ComicPage::CurrentStep() const { return DeRader::TryGet(Steps, currentStepId); }
bool ComicPage::IsCurrentPage() const { return myIndex == UiManager().comic->currentPageId; }

void ComicPage::Fill(int pageIndex) {
  myIndex = pageIndex;
  SetObjectActive(IsCurrentPage());
  for (int i = 0; i < std::ssize(Steps); ++i) {
    Steps[i]->myIndex = i;
    Steps[i]->parentPage = this;
    Steps[i]->Fill();
  }
}

void ComicPage::SetStep(int index) {
  currentStepId = index;
  Analytics().OnIntroStep(myIndex, myIndex);
  Fill(myIndex);
  for (const Ref<ComicStep>& step : Steps) step->Restart();
}

void ComicPage::ShowNextStep() {
  // Unlike `SetStep`, this restarts nothing, so the steps already up are left alone and the new
  // one fades in.
  ++currentStepId;
  if (CurrentStep()) CurrentStep()->SetObjectActive(true);
}

void ComicPage::ShowPrevStep() {
  if (currentStepId > 0) SetStep(currentStepId - 1);
}

void ComicPage::JumpTo(int step) {
  currentStepId = step;
  if (CurrentStep()) CurrentStep()->Restart();
}

void ComicPage::SetIsFirstStep(bool first) {
  if (first) JumpTo(0);
}

void ComicPage::SetIsLastStep(bool last) {
  if (last) JumpTo(std::max(static_cast<int>(Steps.size()) - 1, 0));
}

void ComicPage::OnFrame() {
  // With the default times a step is done after 0.15 + 3 = 3.15 seconds. After the last step the
  // index rests one past the end, where there is no current step and the page still counts as
  // done.
  if (UiManager().comic->isAutomatic && CurrentStep() && CurrentStep()->IsDone())
    SetStep(currentStepId + 1);
}

bool ComicPage::Inspect() {
  const bool changed = krin::edit("Step ID:", currentStepId).nl();
  krin::nl(BwUtils::F("Is First: {0}", IsFirstStep()));
  krin::nl(BwUtils::F("Is Last Step: {0}", IsLastStep()));
  krin::nl(BwUtils::F("Is Done: {0}", IsDone()));
  return changed;
}

}  // namespace morvaine
