#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mesh/model/vertex_data_types.h"
#include "serialisation/cfg/abstract_cfg.h"
#include "utilities/interfaces.h"

namespace morvaine::PainterMesh {

class MeshConstructor;

/// One component of a custom link: a component of any source.
class VertexDataChannelLink final : public AbstractCfg {
 public:
  int srcIndex = 0;
  int dstIndex = 0;

  /// Null for a source index outside the registry.
  VertexDataSource* DataSource() const { return VertexDataTypes::Source(srcIndex); }
  /// The source's values of component `dstIndex`, or null; valid until the next fetch.
  const std::vector<float>* GetDataArray();

  /// "t" and "v", each only when not 0.
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
};

/// How one destination channel is filled: from one source of the same size, or per component.
class VertexDataLink final : public AbstractCfg, public IKRIN {
 public:
  /// -1 for a custom link.
  int sameSizeDataIndex = -1;
  int _targetIndex = 0;
  std::vector<VertexDataChannelLink> links;
  bool enabled = false;

  VertexDataLink() = default;
  /// The defaults of that destination.
  explicit VertexDataLink(VertexDataDestination& destination);

  VertexDataSource* SameSizeValue() const;
  /// Null for a destination index outside the registry.
  VertexDataDestination* Destination() const { return VertexDataTypes::Destination(_targetIndex); }
  void SetDestination(const VertexDataDestination& destination) {
    _targetIndex = destination.myIndex;
  }

  /// Adds channel links until there is one for each component of the destination.
  void InitVals();
  void Pack();
  void PackVector3();
  void PackVector4();

  /// True when the link takes nothing from a source of class `T`.
  template <class T>
  bool FilterOutData() const {
    if (SameSizeValue()) return !VertexDataTypes::IsSourceType<T>(SameSizeValue());
    for (const VertexDataChannelLink& link : links) {
      if (VertexDataTypes::IsSourceType<T>(link.DataSource())) return false;
    }
    return true;
  }

  bool Inspect() override;

  /// "en", "t", "vals", "sameSize".
  CfgEncoder Encode() override;
  /// All records, then `InitVals`.
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// Whether the stored indexes name a destination and a source that fit it; a link that does
  /// not is logged and disabled when it is read.
  bool IsSound() const;
};

/// Which per-vertex data goes into which channel of the engine mesh: one link per destination,
/// in destination order.
class MeshPackagingProfile final : public AbstractCfg, public IKRIN, public IGotName {
 public:
  static constexpr std::string_view FolderName = "Mesh Profiles";
  /// The resources of the default profiles, in the order they are made.
  static constexpr std::array<std::string_view, 5> DefaultProfileNames = {
      "Simple", "Bevel", "Bevel Weighted", "AtlasedProjected", "Standard_Atlased"};

  std::vector<VertexDataLink> dtaLnks;
  std::string name = "unNamed";

  MeshPackagingProfile();

  /// The full build; false, logged, for a constructor without valid data.
  bool Repack(MeshConstructor& sm);
  /// Repacks only the links that take data from a source of class `T`.
  template <class T>
  bool UpdatePackage(MeshConstructor& sm) {
    BeginPackage(sm);
    for (VertexDataLink& link : dtaLnks) {
      if (link.enabled && !link.template FilterOutData<T>()) link.Pack();
    }
    EndPackage();
    return true;
  }

  template <class T>
  bool UsesSource() const {
    for (const VertexDataLink& link : dtaLnks) {
      if (link.enabled && !link.template FilterOutData<T>()) return true;
    }
    return false;
  }
  template <class T>
  bool UsesDestination() const {
    for (const VertexDataLink& link : dtaLnks) {
      if (VertexDataTypes::IsDestinationType<T>(link.Destination())) return link.enabled;
    }
    return false;
  }
  bool UsesColor() const { return UsesSource<VertexColor>(); }
  bool WritesColor() const { return UsesDestination<VertexColorTrg>(); }

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }
  bool Inspect() override;

  /// "n", then "sln" when there are links.
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// The five default profiles, read from the text resources of `FolderName`; a missing resource
  /// gives a profile of that name with the defaults.
  static std::vector<std::shared_ptr<MeshPackagingProfile>> LoadDefaultProfiles();
  /// The profile of that name, else the first; null for an empty list.
  static std::shared_ptr<MeshPackagingProfile> Find(
      const std::vector<std::shared_ptr<MeshPackagingProfile>>& profiles, std::string_view name);

 private:
  void BeginPackage(MeshConstructor& sm);
  void EndPackage();
};

}  // namespace morvaine::PainterMesh
