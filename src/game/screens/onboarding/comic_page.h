#pragma once

#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

class ComicPage;

/// A panel or a text of a page. It fades in when the page reaches it.
class ComicStep final : public MorvaineBehaviourBase {
 public:
  void Fill();
  /// Shows or hides the step at once, by its place; the current one starts its animation over.
  void Restart();

  bool IsShowing() const;
  bool IsCurrent() const;
  bool IsDone() const { return animationTime > TimeToFadeOut + TimeToDelay; }

  Ref<ComicPage> parentPage;
  Ref<SkeletonGraphic> _animator;  ///< Optional.
  Ref<CanvasGroup> CG;
  float TimeToFadeOut = 0.15f;  ///< Seconds to appear, despite the name,
  float TimeToFadeIn = 1.125f;  ///< and to vanish.
  float TimeToDelay = 3;        ///< Seconds until the next step follows by itself.
  bool IsText = false;
  int myIndex = 0;
  float animationTime = 0;

 private:
  void OnEnable() override { CG->SetAlpha(0); }
  void OnFrame() override;

  static inline double animSoundTime = 0;  ///< Of the last typewriter sound.
};

class ComicPage final : public MorvaineBehaviourBase, public IKRIN {
 public:
  void Fill(int pageIndex);
  void SetStep(int index);
  void RestartComic() { SetStep(0); }
  void ShowNextStep();
  void ShowPrevStep();

  Ref<ComicStep> CurrentStep() const;
  bool IsFirstStep() const { return currentStepId == 0; }
  bool IsLastStep() const { return currentStepId + 1 >= std::ssize(Steps); }
  /// True jumps to that step; false does nothing.
  void SetIsFirstStep(bool first);
  void SetIsLastStep(bool last);
  bool IsDone() const { return IsLastStep() && (!CurrentStep() || CurrentStep()->IsDone()); }
  bool IsCurrentPage() const;

  bool Inspect() override;

  std::vector<Ref<ComicStep>> Steps;
  int myIndex = 0;
  int currentStepId = 0;  ///< May run one past the last step.

 private:
  void OnFrame() override;
  void JumpTo(int step);
};

}  // namespace morvaine
