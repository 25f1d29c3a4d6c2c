#pragma once

#include "animation_ui/rounded_graphic.h"

namespace morvaine {

/// A rounded box or outline for building windows. Its corner values are fractions of a radius in
/// canvas units, which holds at any size, and they start at 1.
class RoundedPanel final : public RoundedGraphic {
 public:
  enum class Style { Box, Outline };

  explicit RoundedPanel(float radius, Style style = Style::Box);

  /// Only when something listens to `OnClick`, so that a panel can be part of a button.
  bool WantsPresses() const override { return OnClick.Count() > 0; }

 private:
  float FullRadius() const override;
  /// An outline gets a ring, which leaves the pixels inside it alone.
  void PopulateMesh(UiMesh& mesh) override;

  float radius_;
};

}  // namespace morvaine
