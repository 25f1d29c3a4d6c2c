/*
 * Carries the per-vertex data of the mesh under construction into the channels of an engine mesh,
 * through two tables held by one registry. SetCurMeshDta installs the constructor, and whatever
 * goes through Build throws until then. A source fetches its array from the constructor, in
 * GenerateIfNull or at the first read, and gives it out whole through GetV2, GetV3 or GetV4, or by
 * component through GetValue or ValuesInPlace; a destination then hands the packed array to the
 * mesh. Sources keep what they fetched until Clear, which SetCurMeshDta does not call, so a change
 * of build needs both.
 */
#include "mesh/model/vertex_data_types.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/graphics/mesh.h"
#include "mesh/model/mesh_constructor.h"
#include "mesh/model/mesh_packaging_profile.h"

namespace morvaine::PainterMesh {
namespace {

// Owns both tables for the life of the program, so the raw pointers handed out by the lookups and
// the `inst` members stay valid between builds.
struct Registry {
  MeshConstructor* current = nullptr;
  // Read from the constructor once, in SetCurMeshDta; a later change of its vertexCount is not
  // seen here.
  int vCnt = 0;
  std::vector<float> chanelMedium;
  /// The scratch array is laid with zeros for a build on its first use: most builds need none.
  bool mediumLaid = false;
  std::array<std::unique_ptr<VertexDataDestination>, VertexDataTypes::kDestinations> destinations;
  std::array<std::unique_ptr<VertexDataSource>, VertexDataTypes::kSources> sources;
  // Display names in source order, filled by the first GetAllTypesNames.
  std::vector<std::string> names;

  // The `inst` pointers are null until this has run, that is, until something first calls Reg.
  Registry() {
    destinations = {std::make_unique<VertexPosTrg>(),     std::make_unique<VertexUVTrg>(),
                    std::make_unique<VertexUVTrg>(),      std::make_unique<VertexUVTrg>(),
                    std::make_unique<VertexUVTrg>(),      std::make_unique<VertexNormalTrg>(),
                    std::make_unique<VertexTangentTrg>(), std::make_unique<VertexColorTrg>()};
    // Floats per vertex, matched to the destinations by position: 3 for position and normal, 4 for
    // the four UV channels, tangent and color.
    const std::uint8_t sizes[] = {3, 4, 4, 4, 4, 3, 4, 4};
    for (int i = 0; i < VertexDataTypes::kDestinations; ++i) {
      // For the UV destinations the index also picks the channel: places 1 to 4 become UV0 to UV3
      // through MyUvChanel.
      destinations[i]->myIndex = i;
      destinations[i]->channelsHas = sizes[i];
    }
    sources = {std::make_unique<VertexPos>(),     std::make_unique<VertexUv>(0),
               std::make_unique<VertexUv>(1),     std::make_unique<VertexNormal>(),
               std::make_unique<VertexTangent>(), std::make_unique<VertexSharpNormal>(),
               std::make_unique<VertexColor>(),   std::make_unique<VertexIndex>(),
               std::make_unique<VertexShadow>(),  std::make_unique<VertexAtlasTextures>(),
               std::make_unique<VertexNull>(),    std::make_unique<VertexEdge>(),
               std::make_unique<EdgeNormal0>(),   std::make_unique<EdgeNormal1>(),
               std::make_unique<EdgeNormal2>(),   std::make_unique<VertexEdgeByWeight>()};
    // Matched to the sources by position, as the sizes above are. Places 1 and 2 are the uv sets
    // with 2 floats each; places 7 and 10, the vertex index and the null source, have 1.
    const std::uint8_t needs[] = {3, 2, 2, 3, 4, 3, 4, 1, 4, 4, 1, 4, 3, 3, 3, 3};
    for (int i = 0; i < VertexDataTypes::kSources; ++i) {
      sources[i]->myIndex = i;
      sources[i]->channelsNeed = needs[i];
    }
    // These casts are unchecked, so each number must name the place where that very class was
    // created above. A change in the source list has to be carried into `needs` and into these
    // lines together.
    VertexPos::inst = static_cast<VertexPos*>(sources[0].get());
    VertexUv::inst = {static_cast<VertexUv*>(sources[1].get()),
                      static_cast<VertexUv*>(sources[2].get())};
    VertexNormal::inst = static_cast<VertexNormal*>(sources[3].get());
    VertexTangent::inst = static_cast<VertexTangent*>(sources[4].get());
    VertexSharpNormal::inst = static_cast<VertexSharpNormal*>(sources[5].get());
    VertexColor::inst = static_cast<VertexColor*>(sources[6].get());
    VertexIndex::_inst = static_cast<VertexIndex*>(sources[7].get());
    VertexShadow::inst = static_cast<VertexShadow*>(sources[8].get());
    VertexAtlasTextures::inst = static_cast<VertexAtlasTextures*>(sources[9].get());
    VertexNull::inst = static_cast<VertexNull*>(sources[10].get());
    VertexEdge::inst = static_cast<VertexEdge*>(sources[11].get());
    EdgeNormal0::inst = static_cast<EdgeNormal0*>(sources[12].get());
    EdgeNormal1::inst = static_cast<EdgeNormal1*>(sources[13].get());
    EdgeNormal2::inst = static_cast<EdgeNormal2*>(sources[14].get());
    VertexEdgeByWeight::inst = static_cast<VertexEdgeByWeight*>(sources[15].get());
  }
};

// Built on the first call, so no other static object has to be constructed before it. The Registry
// constructor must not call back into this function while it runs.
Registry& Reg() {
  static Registry registry;
  return registry;
}

// The access for code that cannot work without a build: it throws where CurMeshDta would return
// null.
MeshConstructor& Build() {
  MeshConstructor* build = Reg().current;
  if (!build) throw std::logic_error("No mesh is being built");
  return *build;
}

/// The class's own name, as the logs give it: `EdgeNormal<1>` reads "EdgeNormal1".
template <class T>
std::string ClassName(const T& object) {
  std::string name = TypeOf(object).Name();
  std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
  return name;
}

// The negative test has to come first, because % keeps the sign in C++: -1 % 4 is -1 and would
// read before the array. Index 5 wraps to names[1].
std::string FieldName(int index, const char* const names[4]) {
  return index < 0 ? "Error" : names[index % 4];
}

}  // namespace

// The registry.

namespace VertexDataTypes {

MeshConstructor* CurMeshDta() { return Reg().current; }

// Null ends the build and leaves a vertex count of 0.
void SetCurMeshDta(MeshConstructor* constructor) {
  Registry& reg = Reg();
  reg.current = constructor;
  // A negative count is raised to 0, since it later becomes an unsigned vector size, where -1
  // would turn into an enormous one.
  reg.vCnt = constructor ? std::max(0, constructor->vertexCount) : 0;
  // Only empties the array and keeps its memory for the next build; the zeros are laid again when
  // ChanelMedium is next called.
  reg.chanelMedium.clear();
  reg.mediumLaid = false;
}

int VCnt() { return Reg().vCnt; }
std::vector<float>& ChanelMedium() {
  Registry& reg = Reg();
  // A flag rather than a test for an empty array, which could not tell a laid array of 0 vertices
  // from one not yet laid. Later calls in the same build return the array with the last values
  // still in it.
  if (!reg.mediumLaid) {
    reg.chanelMedium.assign(reg.vCnt, 0.0f);
    reg.mediumLaid = true;
  }
  return reg.chanelMedium;
}

const std::array<std::unique_ptr<VertexDataDestination>, kDestinations>& DataDestinations() {
  return Reg().destinations;
}
const std::array<std::unique_ptr<VertexDataSource>, kSources>& DataTypes() { return Reg().sources; }

VertexDataDestination* Destination(int index) {
  // Links use -1 for no source, and a stored index may lie outside the table, so both ends are
  // tested: 7 is the last destination, 8 gives null.
  return index >= 0 && index < kDestinations ? Reg().destinations[index].get() : nullptr;
}
VertexDataSource* Source(int index) {
  return index >= 0 && index < kSources ? Reg().sources[index].get() : nullptr;
}

// Matches the exact size, not sources that are merely large enough: 2 finds the two uv sets, 1
// finds vertexIndex and null. The registry still owns what the pointers refer to.
std::vector<VertexDataSource*> GetTypesBySize(int size) {
  std::vector<VertexDataSource*> found;
  for (const auto& source : Reg().sources) {
    if (source->channelsNeed == size) found.push_back(source.get());
  }
  return found;
}

const std::vector<std::string>& GetAllTypesNames() {
  Registry& reg = Reg();
  if (reg.names.empty()) {
    for (const auto& source : reg.sources) reg.names.push_back(source->NameForDisplayKRIN());
  }
  return reg.names;
}

}  // namespace VertexDataTypes

// Destinations.

void VertexDataDestination::Set(std::vector<Vec3>) {
  // Reached when a destination does not override the overload for this vector size. The array is
  // dropped and the mesh is left as it was.
  Log::Error("Vector3[] input not implemented for " + ClassName(*this));
}
void VertexDataDestination::Set(std::vector<Vec4>) {
  Log::Error("Vector4[] input not implemented for array of " + ClassName(*this));
}

// Set is virtual, so the copy lands in the derived class's override, which may move it into the
// mesh without touching the source's array.
void VertexDataDestination::SetCopyOf(const std::vector<Vec4>& array) {
  std::vector<Vec4> copy = ArrayShelf<Vec4>::Take(array.size());
  copy.assign(array.begin(), array.end());
  Set(std::move(copy));
}

// Sets only dstIndex; the overrides call this first and then fill in the source and the enabled
// flag.
void VertexDataDestination::SetDefaults(VertexDataLink& link) {
  for (std::size_t i = 0; i < link.links.size(); ++i) link.links[i].dstIndex = static_cast<int>(i);
}

std::string VertexDataDestination::GetFieldName(int index) const {
  static const char* const names[4] = {"x", "y", "z", "w"};
  return FieldName(index, names);
}

// Relies on the profile keeping its links in destination order. A profile with fewer links than
// there are destinations gives null for the rest.
VertexDataLink* VertexDataDestination::GetMySolution() const {
  MeshConstructor* build = VertexDataTypes::CurMeshDta();
  if (!build || !build->profile || myIndex >= std::ssize(build->profile->dtaLnks)) return nullptr;
  return &build->profile->dtaLnks[myIndex];
}

// Sends the triangles along with the points, and the points go first because the indices refer to
// them. Without triangle lists, the submeshes and bounds are left alone.
void VertexPosTrg::Set(std::vector<Vec3> array) {
  MeshConstructor& build = Build();
  build.mesh->SetVertices(std::move(array));
  if (build.triangles) {
    // The count is set before the lists, so that each submesh number used below exists: three
    // lists fill submeshes 0, 1 and 2.
    build.mesh->SetSubmeshCount(static_cast<int>(build.triangles->size()));
    for (std::size_t s = 0; s < build.triangles->size(); ++s) {
      // A copy, since the build reads its lists on; in room from the shelf.
      const std::vector<std::uint32_t>& list = (*build.triangles)[s];
      std::vector<std::uint32_t> indices = ArrayShelf<std::uint32_t>::Take(list.size());
      indices.assign(list.begin(), list.end());
      build.mesh->SetTriangles(std::move(indices), static_cast<int>(s));
    }
    build.mesh->RecalculateBounds();
  }
}

void VertexPosTrg::SetDefaults(VertexDataLink& link) {
  VertexDataDestination::SetDefaults(link);
  link.enabled = true;
  link.sameSizeDataIndex = VertexPos::inst->myIndex;
}

std::string VertexUVTrg::NameForDisplayKRIN() const { return "UV" + std::to_string(MyUvChanel()); }

void VertexUVTrg::Set(std::vector<Vec4> array) {
  // The link being packed, whatever its place in the profile.
  const VertexDataLink* link = CurrentlyPackedLink();
  // Outside a packing there is no current link, so the profile's link at this channel's own index
  // decides.
  if (!link) link = GetMySolution();
  // Holds only for a link put together by component, with sameSizeDataIndex below 0, whose third
  // and fourth parts both come from the null source. Then (0.25, 0.5, 7, 9) is sent as (0.25, 0.5,
  // 0, 0); a link that takes a whole source array keeps all four values.
  const bool twoComponents =
      link && link->sameSizeDataIndex < 0 && link->links.size() >= 4 &&
      VertexDataTypes::IsSourceType<VertexNull>(link->links[2].DataSource()) &&
      VertexDataTypes::IsSourceType<VertexNull>(link->links[3].DataSource());
  if (twoComponents) {
    // Two components: the others read as zero, as in a channel set from pairs.
    for (Vec4& uv : array) uv = Vec4(uv.x, uv.y, 0, 0);
  }
  Build().mesh->SetUvs(MyUvChanel(), std::move(array));
}

void VertexUVTrg::SetDefaults(VertexDataLink& link) {
  VertexDataDestination::SetDefaults(link);
  // Only UV0 is switched on by default; the other channels get just the plain component order from
  // the base class.
  if (MyUvChanel() != 0) return;
  link.enabled = true;
  link.sameSizeDataIndex = -1;
  const int uv0 = VertexUv::inst[0]->myIndex;
  const int uv1 = VertexUv::inst[1]->myIndex;
  // Pairs of source index and component. With the uv sets at places 1 and 2 this is {1,0}, {1,1},
  // {2,0}, {2,1}: x and y carry the first set, z and w the second.
  const int sources[4][2] = {{uv0, 0}, {uv0, 1}, {uv1, 0}, {uv1, 1}};
  for (int i = 0; i < 4 && i < std::ssize(link.links); ++i) {
    link.links[i].srcIndex = sources[i][0];
    // dstIndex holds the component read from the source, while the position i is the channel
    // filled. This replaces the base default, so part 2 goes from component 2 to component 0.
    link.links[i].dstIndex = sources[i][1];
  }
}

void VertexNormalTrg::Set(std::vector<Vec3> array) { Build().mesh->SetNormals(std::move(array)); }
void VertexNormalTrg::SetDefaults(VertexDataLink& link) {
  VertexDataDestination::SetDefaults(link);
  link.enabled = true;
  link.sameSizeDataIndex = VertexNormal::inst->myIndex;
}

void VertexTangentTrg::Set(std::vector<Vec4> array) { Build().mesh->SetTangents(std::move(array)); }
void VertexTangentTrg::SetDefaults(VertexDataLink& link) {
  VertexDataDestination::SetDefaults(link);
  link.enabled = true;
  link.sameSizeDataIndex = VertexTangent::inst->myIndex;
}

void VertexColorTrg::Set(std::vector<Vec4> array) {
  // The mesh takes Color values, so the vectors are only read; their memory goes back to the shelf
  // once the conversion is done.
  SetCopyOf(array);
  ArrayShelf<Vec4>::GiveBack(array);
}
// Overridden to convert directly, which spares the intermediate Vec4 copy that the base version
// makes. The loop appends, so it counts on the shelf's vector starting out empty.
void VertexColorTrg::SetCopyOf(const std::vector<Vec4>& array) {
  std::vector<Color> colours = ArrayShelf<Color>::Take(array.size());
  colours.reserve(array.size());
  for (const Vec4& colour : array) colours.emplace_back(colour);
  Build().mesh->SetColors(std::move(colours));
}
void VertexColorTrg::SetDefaults(VertexDataLink& link) {
  VertexDataDestination::SetDefaults(link);
  link.enabled = true;
  link.sameSizeDataIndex = VertexColor::inst->myIndex;
  // Besides naming the colour source as a whole, the link's first four parts point at it component
  // by component, R to A.
  for (std::size_t i = 0; i < link.links.size() && i < 4; ++i) {
    link.links[i].srcIndex = VertexColor::inst->myIndex;
    link.links[i].dstIndex = static_cast<int>(i);
  }
}
std::string VertexColorTrg::GetFieldName(int index) const {
  static const char* const names[4] = {"R", "G", "B", "A"};
  // Does not wrap as the base version does: index 4 is "Error" here, while the base would give
  // "x".
  return index >= 0 && index < 4 ? names[index] : "Error";
}

// Sources.

std::string VertexDataSource::GetFieldName(int index) const {
  static const char* const names[4] = {"X", "Y", "Z", "W"};
  return FieldName(index, names);
}

void VertexDataSource::GenerateIfNull() {
  Log::Error(ClassName(*this) + " does not generate any data");
}
// Null tells the caller that this source has no values by component.
const std::vector<float>* VertexDataSource::GetValue(int) { return nullptr; }
// Null sends the caller to GetValue; the stride is left unwritten.
const float* VertexDataSource::ValuesInPlace(int, std::size_t, std::size_t&) { return nullptr; }
const std::vector<Vec2>* VertexDataSource::GetV2(VertexDataDestination&) {
  Log::Error("Mesh Data type " + ClassName(*this) + " does not provide Vector2 array");
  return nullptr;
}
const std::vector<Vec3>* VertexDataSource::GetV3(VertexDataDestination&) {
  Log::Error("Mesh Data type " + ClassName(*this) + " does not provide Vector3 array");
  return nullptr;
}
const std::vector<Vec4>* VertexDataSource::GetV4(VertexDataDestination&) {
  Log::Error("Mesh Data type " + ClassName(*this) + " does not provide Vector4 array");
  return nullptr;
}

// Copies one component into the shared scratch array. It does not fetch anything itself, so
// without an earlier GenerateIfNull it returns null; a component out of range throws even then.
template <class Vector>
const std::vector<float>* VertexVectorSource<Vector>::GetValue(int component) {
  if (component < 0 || component >= Vector::length()) {
    throw std::out_of_range("Component " + std::to_string(component) + " of a vector of " +
                            std::to_string(Vector::length()));
  }
  if (!data_) return nullptr;
  std::vector<float>& medium = VertexDataTypes::ChanelMedium();
  // Bounded by both arrays. With 5 vertices and a source of 3, entries 0 to 2 are written and 3
  // and 4 keep what they held.
  const std::size_t count = std::min(medium.size(), data_->size());
  for (std::size_t i = 0; i < count; ++i) medium[i] = (*data_)[i][component];
  return &medium;
}

// Gives a view into the source's own array instead of a copy. For component 1 of a Vec3 the
// pointer starts at float 1 and the stride is 3, so the next vertices are at floats 4 and 7.
template <class Vector>
const float* VertexVectorSource<Vector>::ValuesInPlace(int component, std::size_t count,
                                                       std::size_t& stride) {
  if (component < 0 || component >= Vector::length()) {
    throw std::out_of_range("Component " + std::to_string(component) + " of a vector of " +
                            std::to_string(Vector::length()));
  }
  // The stride counts floats, so a vector with padding would put every vertex after the first at
  // the wrong place.
  static_assert(sizeof(Vector) == Vector::length() * sizeof(float));
  if (!data_ || data_->size() < count) return nullptr;
  stride = Vector::length();
  return reinterpret_cast<const float*>(data_->data()) + component;
}

// The member bodies are in this source file, so a vector size used elsewhere needs its own line
// here to link.
template class VertexVectorSource<Vec2>;
template class VertexVectorSource<Vec3>;
template class VertexVectorSource<Vec4>;

void VertexPos::GenerateIfNull() {
  // Keeps a pointer to the constructor's array, not a copy, so Clear has to come before that array
  // goes away.
  if (!data_) data_ = &Build().Position();
}
const std::vector<Vec3>* VertexPos::GetV3(VertexDataDestination&) { return data_; }

std::string VertexUv::NameForDisplayKRIN() const { return "uv" + std::to_string(_myUvIndex); }
void VertexUv::GenerateIfNull() {
  // Set 0 reads Uv; any other number reads Uv1.
  if (!data_) data_ = _myUvIndex == 0 ? &Build().Uv() : &Build().Uv1();
}
const std::vector<Vec2>* VertexUv::GetV2(VertexDataDestination&) { return data_; }

void VertexNormal::GenerateIfNull() {
  if (!data_) data_ = &Build().Normals();
}
const std::vector<Vec3>* VertexNormal::GetV3(VertexDataDestination&) {
  // Fetches on its own, so unlike VertexPos it can be asked for its array without a prior
  // GenerateIfNull.
  GenerateIfNull();
  return data_;
}

// The tangents are computed only when a link reads them: a link that sends them to the tangent
// channel leaves them to the engine, so computing them first would only be thrown away. The
// normals that they stand on are made all the same, with what making them gives the mesh's
// triangles and points.
void VertexTangent::GenerateIfNull() {
  // data_ stays null here. ValuesInPlace therefore returns null at first, and the caller's
  // fallback to GetValue is what computes the tangents; after that they can be read in place.
  if (!data_) Build().Normals();
}

const std::vector<float>* VertexTangent::GetValue(int component) {
  if (!data_) data_ = &Build().Tangents();
  return VertexVectorSource<Vec4>::GetValue(component);
}

const std::vector<Vec4>* VertexTangent::GetV4(VertexDataDestination& destination) {
  // Null here means that the mesh already has its tangents and nothing is left to set, not that
  // the data is missing.
  if (VertexDataTypes::IsDestinationType<VertexTangentTrg>(&destination)) {
    Build().RecalculateMeshTangents();
    return nullptr;
  }
  if (!data_) data_ = &Build().Tangents();
  return data_;
}

void VertexSharpNormal::GenerateIfNull() {
  if (!data_) data_ = &Build().SharpNormals();
}
const std::vector<Vec3>* VertexSharpNormal::GetV3(VertexDataDestination&) { return data_; }

std::string VertexColor::GetFieldName(int index) const {
  static const char* const names[4] = {"R", "G", "B", "A"};
  return index >= 0 && index < 4 ? names[index] : "Error";
}
// Does nothing once data_ is set, so each reader can call it first. data_ points into own_, which
// is why Clear drops both together.
void VertexColor::Widen() {
  if (data_) return;
  const std::vector<Color>& colours = Build().Colors();
  std::vector<Vec4> wide = ArrayShelf<Vec4>::Take(colours.size());
  wide.reserve(colours.size());
  for (const Color& colour : colours) wide.push_back(colour.ToVec4());
  own_ = std::move(wide);
  data_ = &*own_;
}
const std::vector<float>* VertexColor::GetValue(int component) {
  // GenerateIfNull does nothing for this class, so without this the base version would find no
  // data and return null.
  Widen();
  return VertexVectorSource<Vec4>::GetValue(component);
}
const float* VertexColor::ValuesInPlace(int component, std::size_t count, std::size_t& stride) {
  Widen();
  return VertexVectorSource<Vec4>::ValuesInPlace(component, count, stride);
}
const std::vector<Vec4>* VertexColor::GetV4(VertexDataDestination& destination) {
  // The shortcut is taken only while nothing has been widened. If an earlier link already widened
  // the colours, the existing vectors are returned for the destination to convert. After the
  // shortcut, null means the colours are already in the mesh.
  if (VertexDataTypes::IsDestinationType<VertexColorTrg>(&destination) && !data_) {
    // The same values as the vectors would give back, without them.
    const std::vector<Color>& colours = Build().Colors();
    std::vector<Color> copy = ArrayShelf<Color>::Take(colours.size());
    copy.assign(colours.begin(), colours.end());
    Build().mesh->SetColors(std::move(copy));
    return nullptr;
  }
  Widen();
  return data_;
}

void VertexIndex::GenerateIfNull() {
  // The indices are held by value, not by pointer as in the vector sources.
  if (!inds) inds = Build().VertexIndex();
}
const std::vector<float>* VertexIndex::GetValue(int) {
  if (!inds) return nullptr;
  std::vector<float>& medium = VertexDataTypes::ChanelMedium();
  const std::size_t count = std::min(medium.size(), inds->size());
  // The component is ignored, as there is one value per vertex. A float holds whole numbers
  // exactly up to 16777216; above that, neighbouring indices can become equal.
  for (std::size_t i = 0; i < count; ++i) medium[i] = static_cast<float>((*inds)[i]);
  return &medium;
}

// Any number is accepted and printed as it is, so there is no "Error" case.
std::string VertexShadow::GetFieldName(int index) const { return "light " + std::to_string(index); }
void VertexShadow::GenerateIfNull() {
  if (!data_) data_ = &Build().ShadowBake();
}
const std::vector<Vec4>* VertexShadow::GetV4(VertexDataDestination&) { return data_; }

std::string VertexAtlasTextures::GetFieldName(int index) const {
  return "tex " + std::to_string(index);
}
void VertexAtlasTextures::GenerateIfNull() {
  if (!data_) data_ = &Build().TriangleTextures();
}
const std::vector<Vec4>* VertexAtlasTextures::GetV4(VertexDataDestination&) { return data_; }

// Has no test for existing data despite its name, so the length follows the current vertex count
// at each call. The zeros have their own array and are not disturbed when another source fills the
// scratch array.
void VertexNull::GenerateIfNull() { zeroVal = std::vector<float>(VertexDataTypes::VCnt(), 0.0f); }
const std::vector<float>* VertexNull::GetValue(int) { return zeroVal ? &*zeroVal : nullptr; }

std::string VertexEdge::GetFieldName(int index) const {
  static const char* const names[4] = {"x", "y", "z", "Strength"};
  // The fourth component is a strength rather than a coordinate, hence the separate names.
  return index >= 0 && index < 4 ? names[index] : "Error";
}
void VertexEdge::GenerateIfNull() {
  if (!data_) data_ = &Build().EdgeData();
}
const std::vector<Vec4>* VertexEdge::GetV4(VertexDataDestination&) { return data_; }

template <int J>
std::string EdgeNormal<J>::GetFieldName(int index) const {
  static const char* const names[3] = {"x", "y", "z"};
  return index >= 0 && index < 3 ? names[index] : "Error";
}
template <int J>
void EdgeNormal<J>::GenerateIfNull() {
  // J is the triangle corner whose array is requested. `this->` is required because data_ belongs
  // to a base class that depends on the template parameter.
  if (!this->data_) this->data_ = &Build().EdgeNormalOrSharp(J);
}
template <int J>
const std::vector<Vec3>* EdgeNormal<J>::GetV3(VertexDataDestination&) {
  return this->data_;
}
// The bodies above are visible only in this source file, so each J in use needs its line here; the
// display names also stop at 2.
template class EdgeNormal<0>;
template class EdgeNormal<1>;
template class EdgeNormal<2>;

std::string VertexEdgeByWeight::GetFieldName(int index) const {
  static const char* const names[3] = {"x", "y", "z"};
  // Three names for three components: index 3 gives "Error" instead of wrapping to "x".
  return index >= 0 && index < 3 ? names[index] : "Error";
}
void VertexEdgeByWeight::GenerateIfNull() {
  if (!data_) data_ = &Build().EdgeDataByWeight();
}
const std::vector<Vec3>* VertexEdgeByWeight::GetV3(VertexDataDestination&) { return data_; }

}  // namespace morvaine::PainterMesh
