#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/content/revura_prototype.h"
#include "game/screens/widgets/simple_list.h"
#include "utilities/rect_transform_tilt.h"

namespace morvaine {

/// A vessel's card.
class RevuraCellBase : public SimpleListElementBase<RevuraId> {
 public:
  void Fill(const RevuraId& id) override;

  /// Whether this is the current vessel.
  bool IsEquipped() const;
  /// Giving up the current vessel picks the last one owned, or else grants a free one.
  void SetIsEquipped(bool equipped);

  Ref<Label> Name;
  Ref<Label> moduleCount;
  Ref<Label> armor;
  Ref<Image> revuraSprite;

 protected:
  RevuraCellBase() = default;

  void OnStart() override { rectTransform = RectTransform::Of(*this); }
  void OnFrame() override;

 private:
  Ref<RectTransform> rectTransform;
  BwEngine::RectTransformTiltMgmt tiltMgmt;
};

}  // namespace morvaine
