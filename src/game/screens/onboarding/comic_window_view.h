#pragma once

#include "game/screens/onboarding/comic_page.h"

namespace morvaine {

/// The intro comic. It plays by itself until a button is used, and waits on its last page. Its
/// pictures are large, and are mostly shown on a first launch, while everything else is loaded
/// too: only those of the pages next to the current one are in memory.
class ComicWindowView final : public MorvaineBehaviourBase, public IKRIN {
 public:
  void StartComic();
  /// An index out of range is ignored.
  void SetPage(int index);
  void Fill() const;

  void OnPrevBtnClick();
  /// After the last step of the last page it ends the comic.
  void OnNextBtnClick();

  Ref<ComicPage> CurrentPage() const;
  bool IsDone() const { return currentPageId + 1 == std::ssize(Pages) && CurrentPage()->IsDone(); }
  bool Inspect() override;

  std::vector<Ref<ComicPage>> Pages;
  int currentPageId = 0;
  bool isAutomatic = false;

 private:
  void OnFrame() override;
  void OnDisable() override;
  /// Decodes ahead the pictures of the current page and of the two next to it, and gives back
  /// the others.
  void KeepNearbyPictures() const;
};

}  // namespace morvaine
