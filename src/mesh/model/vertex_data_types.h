#pragma once

// The channels of an engine mesh and the per-vertex data of the mesh constructor that packaging
// profiles connect. Profiles store both by their index here, so the order of the two tables is
// a stored format.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/vector.h"
#include "mesh/model/array_shelf.h"
#include "utilities/interfaces.h"

namespace morvaine::PainterMesh {

class MeshConstructor;
class VertexDataLink;

/// A channel of an engine mesh that a link of a profile fills.
class VertexDataDestination : public IGotDisplayName {
 public:
  std::uint8_t channelsHas = 4;
  int myIndex = 0;

  ~VertexDataDestination() override = default;
  /// The array is the destination's to keep.
  virtual void Set(std::vector<Vec3> array);
  virtual void Set(std::vector<Vec4> array);
  /// A source's own array, which stays the source's: `Set` of a copy.
  virtual void SetCopyOf(const std::vector<Vec4>& array);
  /// Channel i takes component i.
  virtual void SetDefaults(VertexDataLink& link);
  /// "x", "y", "z", "w" by the index modulo 4; "Error" for a negative one.
  virtual std::string GetFieldName(int index) const;
  /// The link of the current build's profile at this destination's index, or null.
  VertexDataLink* GetMySolution() const;
};

/// Per-vertex data that the current build computes on first request.
class VertexDataSource : public IGotDisplayName {
 public:
  std::uint8_t channelsNeed = 1;
  int myIndex = 0;

  ~VertexDataSource() override = default;
  /// "X", "Y", "Z", "W" by the index modulo 4; "Error" for a negative one.
  virtual std::string GetFieldName(int index) const;
  /// Forgets the array of the last build.
  virtual void Clear() = 0;
  virtual void GenerateIfNull();
  /// One component of every vertex, in the registry's shared scratch array, which the next call
  /// of any source overwrites. Throws for a component past the source's vector size.
  virtual const std::vector<float>* GetValue(int component);
  /// What `GetValue` would copy out for the first `count` vertices, read where the source keeps
  /// it: component `component` of each, `stride` floats apart. Null when the source keeps no such
  /// array of at least `count` (then `GetValue` gives it); throws as `GetValue` does.
  virtual const float* ValuesInPlace(int component, std::size_t count, std::size_t& stride);
  virtual const std::vector<Vec2>* GetV2(VertexDataDestination& destination);
  virtual const std::vector<Vec3>* GetV3(VertexDataDestination& destination);
  virtual const std::vector<Vec4>* GetV4(VertexDataDestination& destination);
};

// The destinations, in registry order.

class VertexPosTrg final : public VertexDataDestination {
 public:
  std::string NameForDisplayKRIN() const override { return "position"; }
  void Set(std::vector<Vec3> array) override;
  using VertexDataDestination::Set;
  void SetDefaults(VertexDataLink& link) override;
};

class VertexUVTrg final : public VertexDataDestination {
 public:
  int MyUvChanel() const { return myIndex - 1; }
  std::string NameForDisplayKRIN() const override;
  void Set(std::vector<Vec4> array) override;
  using VertexDataDestination::Set;
  void SetDefaults(VertexDataLink& link) override;
};

class VertexNormalTrg final : public VertexDataDestination {
 public:
  std::string NameForDisplayKRIN() const override { return "normal"; }
  void Set(std::vector<Vec3> array) override;
  using VertexDataDestination::Set;
  void SetDefaults(VertexDataLink& link) override;
};

class VertexTangentTrg final : public VertexDataDestination {
 public:
  std::string NameForDisplayKRIN() const override { return "tangent"; }
  void Set(std::vector<Vec4> array) override;
  using VertexDataDestination::Set;
  void SetDefaults(VertexDataLink& link) override;
};

class VertexColorTrg final : public VertexDataDestination {
 public:
  std::string NameForDisplayKRIN() const override { return "color"; }
  void Set(std::vector<Vec4> array) override;
  /// The colours straight from the source's array.
  void SetCopyOf(const std::vector<Vec4>& array) override;
  using VertexDataDestination::Set;
  void SetDefaults(VertexDataLink& link) override;
  std::string GetFieldName(int index) const override;
};

// The sources, in registry order.

/// A source whose data is one array of `N`-component vectors.
template <class Vector>
class VertexVectorSource : public VertexDataSource {
 public:
  void Clear() override {
    data_ = nullptr;
    if (own_) ArrayShelf<Vector>::GiveBack(*own_);
    own_.reset();
  }
  const std::vector<float>* GetValue(int component) override;
  const float* ValuesInPlace(int component, std::size_t count, std::size_t& stride) override;

 protected:
  /// The build's own array, or `own_`.
  const std::vector<Vector>* data_ = nullptr;
  std::optional<std::vector<Vector>> own_;
};

class VertexPos final : public VertexVectorSource<Vec3> {
 public:
  static inline VertexPos* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "position"; }
  void GenerateIfNull() override;
  const std::vector<Vec3>* GetV3(VertexDataDestination& destination) override;
};

class VertexUv final : public VertexVectorSource<Vec2> {
 public:
  static inline std::array<VertexUv*, 2> inst{};
  explicit VertexUv(int uvSet) : _myUvIndex(uvSet) {}
  std::string NameForDisplayKRIN() const override;
  void GenerateIfNull() override;
  const std::vector<Vec2>* GetV2(VertexDataDestination& destination) override;

 private:
  int _myUvIndex;
};

class VertexNormal final : public VertexVectorSource<Vec3> {
 public:
  static inline VertexNormal* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "normal"; }
  void GenerateIfNull() override;
  const std::vector<Vec3>* GetV3(VertexDataDestination& destination) override;
};

class VertexTangent final : public VertexVectorSource<Vec4> {
 public:
  static inline VertexTangent* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "tangent"; }
  void GenerateIfNull() override;
  const std::vector<float>* GetValue(int component) override;
  /// For the tangent channel, has the engine recalculate the tangents and returns null.
  const std::vector<Vec4>* GetV4(VertexDataDestination& destination) override;
};

class VertexSharpNormal final : public VertexVectorSource<Vec3> {
 public:
  static inline VertexSharpNormal* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "SharpNormal"; }
  void GenerateIfNull() override;
  const std::vector<Vec3>* GetV3(VertexDataDestination& destination) override;
};

class VertexColor final : public VertexVectorSource<Vec4> {
 public:
  static inline VertexColor* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "Color"; }
  std::string GetFieldName(int index) const override;
  /// The colours are widened to vectors only for a link that reads them so: the colour channel
  /// takes them as they are.
  void GenerateIfNull() override {}
  const std::vector<float>* GetValue(int component) override;
  const float* ValuesInPlace(int component, std::size_t count, std::size_t& stride) override;
  const std::vector<Vec4>* GetV4(VertexDataDestination& destination) override;

 private:
  void Widen();
};

class VertexIndex final : public VertexDataSource {
 public:
  static inline VertexIndex* _inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "vertexIndex"; }
  std::string GetFieldName(int) const override { return "index"; }
  void Clear() override { inds.reset(); }
  void GenerateIfNull() override;
  const std::vector<float>* GetValue(int component) override;

 private:
  std::optional<std::vector<int>> inds;
};

class VertexShadow final : public VertexVectorSource<Vec4> {
 public:
  static inline VertexShadow* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "shadow"; }
  std::string GetFieldName(int index) const override;
  void GenerateIfNull() override;
  const std::vector<Vec4>* GetV4(VertexDataDestination& destination) override;
};

class VertexAtlasTextures final : public VertexVectorSource<Vec4> {
 public:
  static inline VertexAtlasTextures* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "Atlas Texture"; }
  std::string GetFieldName(int index) const override;
  void GenerateIfNull() override;
  const std::vector<Vec4>* GetV4(VertexDataDestination& destination) override;
};

class VertexNull final : public VertexDataSource {
 public:
  static inline VertexNull* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "null"; }
  std::string GetFieldName(int) const override { return "null"; }
  void Clear() override { zeroVal.reset(); }
  /// A new array of zeros at every fetch.
  void GenerateIfNull() override;
  const std::vector<float>* GetValue(int component) override;

 private:
  std::optional<std::vector<float>> zeroVal;
};

class VertexEdge final : public VertexVectorSource<Vec4> {
 public:
  static inline VertexEdge* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "Edge"; }
  std::string GetFieldName(int index) const override;
  void GenerateIfNull() override;
  const std::vector<Vec4>* GetV4(VertexDataDestination& destination) override;
};

/// The normal of the triangle at its own corner j, the smoothed normal of the opposite edges at
/// the two others.
template <int J>
class EdgeNormal final : public VertexVectorSource<Vec3> {
 public:
  static inline EdgeNormal* inst = nullptr;
  std::string NameForDisplayKRIN() const override {
    static constexpr const char* kNames[3] = {"LineNormal_0", "LineNormal_1", "LineNormal_2"};
    return kNames[J];
  }
  std::string GetFieldName(int index) const override;
  void GenerateIfNull() override;
  const std::vector<Vec3>* GetV3(VertexDataDestination& destination) override;
};
using EdgeNormal0 = EdgeNormal<0>;
using EdgeNormal1 = EdgeNormal<1>;
using EdgeNormal2 = EdgeNormal<2>;

class VertexEdgeByWeight final : public VertexVectorSource<Vec3> {
 public:
  static inline VertexEdgeByWeight* inst = nullptr;
  std::string NameForDisplayKRIN() const override { return "Edge * weight"; }
  std::string GetFieldName(int index) const override;
  void GenerateIfNull() override;
  const std::vector<Vec3>* GetV3(VertexDataDestination& destination) override;
};

/// The link whose channel is being packed, or null between packings.
VertexDataLink* CurrentlyPackedLink();

/// The two registries and the build in progress. One build at a time.
namespace VertexDataTypes {

constexpr int kDestinations = 8;
constexpr int kSources = 16;

MeshConstructor* CurMeshDta();
/// Takes the constructor's vertex count and a fresh scratch array of that size.
void SetCurMeshDta(MeshConstructor* constructor);
int VCnt();
std::vector<float>& ChanelMedium();

const std::array<std::unique_ptr<VertexDataDestination>, kDestinations>& DataDestinations();
const std::array<std::unique_ptr<VertexDataSource>, kSources>& DataTypes();
/// Null for an index outside the table.
VertexDataDestination* Destination(int index);
VertexDataSource* Source(int index);

std::vector<VertexDataSource*> GetTypesBySize(int size);
const std::vector<std::string>& GetAllTypesNames();

/// The class is exactly `T`; derived classes do not match.
template <class T>
bool IsSourceType(const VertexDataSource* source) {
  return source && typeid(*source) == typeid(T);
}
template <class T>
bool IsDestinationType(const VertexDataDestination* destination) {
  return destination && typeid(*destination) == typeid(T);
}

}  // namespace VertexDataTypes
}  // namespace morvaine::PainterMesh
