#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class ComicWindowView final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
  void StartComic() {}
  int currentPageId = 0;
};

}  // namespace morvaine
