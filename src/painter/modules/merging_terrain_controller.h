#pragma once

// Sits on a terrain beside its painter component: holds one set of merged textures per terrain
// layer and the terrain's light texture, and publishes them as global textures for the shaders
// that blend the layers.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Terrain;
class Texture2D;
class TintwrightPainter;

class MergingTerrainController final : public Component, public virtual IKRIN {
 public:
  /// The source maps and the products of one terrain layer.
  class ChannelSetsForDefaultMaps final : public IKRIN, public IKRIN_ListInspect, public IGotName {
   public:
    std::string NameForKRIN() const override { return productName; }
    void SetNameForKRIN(std::string name) override { productName = std::move(name); }
    bool Inspect() override;
    bool InspectInList(IInspectedList& list, int index, int& edited) override;
    void RegenerateMasks() {}

    std::string productName;
    std::shared_ptr<Texture2D> colorTexture, height, normalMap, smooth, ambient, reflectiveness;
    /// Colour with gloss in alpha.
    std::shared_ptr<Texture2D> Product_colorWithAlpha;
    /// Bump, height and ambient occlusion.
    std::shared_ptr<Texture2D> Product_combinedBump;
    /// A power of two of at least 8.
    int size = 1024;
    float normalStrength = 1;
  };

  /// Publishes entry i's products as "_bwTp_mergeSplat_i" and "_bwTp_mergeSplatN_i", and makes the
  /// colour product the diffuse texture of layer i.
  void UpdateTextures();
  /// The section shown in the brush inspector of the terrain's painter component.
  bool PluginInspectPart();
  bool Inspect() override;

  void OnEnable() override;

  std::vector<std::shared_ptr<ChannelSetsForDefaultMaps>> mergeSubMasks;
  Ref<TintwrightPainter> painter;
  Ref<morvaine::Terrain> terrain;
  std::shared_ptr<Texture2D> lightTexture;
  int inspectedElement = -1;
};

}  // namespace morvaine
