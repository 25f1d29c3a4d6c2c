#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Texture2D;

namespace BrushTypes {

enum class VolumetricDecalType : int { Add = 0, Dent = 1 };
MORVAINE_ENUM_NAMES(VolumetricDecalType, Add, Dent);

/// A height map and an overlay that the decal brush stamps into a texture whose alpha is height:
/// an additive decal raises it, a denting one cuts into it. Kept in the configuration's list.
class VolumetricDecal : public IEditorDropdown,
                        public IKRIN,
                        public IGotName,
                        public IGotDisplayName {
 public:
  /// Offered by the decal chooser only with both textures.
  bool ShowInDropdown() const override { return heightMap && overlay; }
  std::string NameForKRIN() const override { return decalName; }
  void SetNameForKRIN(std::string name) override { decalName = std::move(name); }
  /// "name (type)".
  std::string NameForDisplayKRIN() const override;
  bool Inspect() override;

  std::string decalName;
  VolumetricDecalType type = VolumetricDecalType::Add;
  std::shared_ptr<Texture2D> heightMap;
  std::shared_ptr<Texture2D> overlay;
};

}  // namespace BrushTypes
}  // namespace morvaine
