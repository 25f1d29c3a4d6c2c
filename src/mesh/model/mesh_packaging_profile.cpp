/*
 * Fills an engine mesh's channels from configurable sources, and stores and edits the settings
 * that say which source feeds which destination. A repack hands the constructor to the shared
 * vertex data types, then packs the enabled links in list order. A link either copies a whole
 * source array or assembles its vectors component by component. Links share the sources, which
 * generate their data on request, so these are cleared after the last link has been packed. The
 * link in progress sits in one plain global pointer, so two threads packing at once would
 * overwrite each other's.
 */
#include "mesh/model/mesh_packaging_profile.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/log.h"
#include "engine/graphics/mesh.h"
#include "inspector_gui/krin.h"
#include "mesh/model/mesh_constructor.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_file.h"
#include "utilities/bw_math.h"
#include "utilities/format.h"

namespace morvaine::PainterMesh {
namespace {

using DecodeExtensions::ToInt;

/// The link being packed; a destination reads its own link through it.
VertexDataLink* packing = nullptr;

}  // namespace

// Null except while a Pack call is running.
VertexDataLink* CurrentlyPackedLink() { return packing; }

// Channel links.

const std::vector<float>* VertexDataChannelLink::GetDataArray() {
  // Returns null when srcIndex names no source. The source has to generate its data before
  // GetValue reads a component of it.
  VertexDataSource* source = DataSource();
  if (!source) return nullptr;
  source->GenerateIfNull();
  return source->GetValue(dstIndex);
}

// Zero indexes are left out of the text, so a missing tag means zero and Decode leaves that field
// as it was constructed.
CfgEncoder VertexDataChannelLink::Encode() {
  return CfgEncoder().Add_IfNotZero("t", srcIndex).Add_IfNotZero("v", dstIndex);
}

bool VertexDataChannelLink::Decode(std::string_view tag, std::string_view data) {
  if (tag == "t") {
    srcIndex = ToInt(data);
  } else if (tag == "v") {
    dstIndex = ToInt(data);
  } else {
    return false;
  }
  return true;
}

// Links.

VertexDataLink::VertexDataLink(VertexDataDestination& destination) {
  // The target must be set first: InitVals finds the destination through it to size the channel
  // list, and SetDefaults then receives a link that already has its channels.
  _targetIndex = destination.myIndex;
  InitVals();
  destination.SetDefaults(*this);
}

// A negative index means that the link is custom and takes its components from the channel links.
VertexDataSource* VertexDataLink::SameSizeValue() const {
  return sameSizeDataIndex < 0 ? nullptr : VertexDataTypes::Source(sameSizeDataIndex);
}

// Only ever adds channels, up to the destination's count. Existing ones keep their settings, and
// surplus ones stay.
void VertexDataLink::InitVals() {
  const VertexDataDestination* destination = Destination();
  if (!destination) return;
  while (links.size() < destination->channelsHas) links.emplace_back();
}

// A whole-array source must have exactly as many channels as the destination, so a source of 3
// does not fit a destination of 4. The channel links must name existing sources even when a
// whole-array source is chosen.
bool VertexDataLink::IsSound() const {
  const VertexDataDestination* destination = Destination();
  if (!destination) return false;
  if (sameSizeDataIndex >= 0) {
    const VertexDataSource* source = SameSizeValue();
    if (!source || source->channelsNeed != destination->channelsHas) return false;
  }
  return std::ranges::all_of(
      links, [](const VertexDataChannelLink& l) { return l.DataSource() != nullptr; });
}

void VertexDataLink::Pack() {
  VertexDataDestination* destination = Destination();
  if (!destination) return;
  // The previous link is put back at the end, so a Pack nested in another one does not lose the
  // outer link. The catch below lets that line run after a standard exception too.
  VertexDataLink* const previous = std::exchange(packing, this);
  try {
    switch (destination->channelsHas) {
      case 3:
        PackVector3();
        break;
      case 4:
        PackVector4();
        break;
      default:
        Log::Error(
            fmt::format("No packaging function for Vector{} target.", destination->channelsHas));
    }
  } catch (const std::exception& e) {
    // A failure is logged and stays within this link, so the caller goes on to the remaining
    // links.
    Log::Error(BwUtils::F("Exception in {0}  :  {1}", destination->NameForDisplayKRIN(), e.what()));
  }
  packing = previous;
}

namespace {

/// A copy that the destination keeps, or gives back when it writes another type.
template <class Vector>
std::vector<Vector> CopyToSet(const std::vector<Vector>& array) {
  // The source keeps its own array because another link may read it in the same repack, while the
  // destination takes this copy by move.
  std::vector<Vector> copy = ArrayShelf<Vector>::Take(array.size());
  copy.assign(array.begin(), array.end());
  return copy;
}

/// Each component from its link's source, in an array of `count` elements. The sources that keep
/// their data as arrays of vectors are read where they keep it, all in one pass over the vertices
/// at the end; the others give their values through the shared scratch array, one component at a
/// time. A component that no source gives is zero.
template <class Vector>
void PackCustom(std::vector<VertexDataChannelLink>& links, std::vector<Vector>& array,
                std::size_t count) {
  struct InPlace {
    int component;
    const float* values;
    std::size_t stride;
  };
  // These pointers are read only after the loop, so the arrays behind them must stay where they
  // are while later sources generate their data.
  std::array<InPlace, Vector::length()> inPlace;
  int inPlaceCount = 0;
  // Laid with zeros only once a source gives its values through the scratch array; otherwise the
  // pass at the end lays every element whole.
  bool laid = false;
  for (int c = 0; c < Vector::length() && c < std::ssize(links); ++c) {
    VertexDataSource* source = links[c].DataSource();
    if (!source) continue;
    source->GenerateIfNull();
    std::size_t stride = 0;
    if (const float* values = source->ValuesInPlace(links[c].dstIndex, count, stride)) {
      inPlace[inPlaceCount++] = {c, values, stride};
      continue;
    }
    // The values are copied out before the next source is asked, since that one may write over the
    // same scratch array.
    const std::vector<float>* values = source->GetValue(links[c].dstIndex);
    if (!values) continue;
    if (!laid) {
      array.assign(count, Vector(0));
      laid = true;
    }
    // A source with fewer values than there are vertices leaves the rest of this component at
    // zero, and surplus values are ignored.
    const std::size_t given = std::min(values->size(), array.size());
    for (std::size_t i = 0; i < given; ++i) array[i][c] = (*values)[i];
  }
  if (!laid) {
    // Every component from a place of its own: a component that no source gives reads a zero
    // that does not move.
    static constexpr float kZero = 0;
    std::array<const float*, Vector::length()> from;
    std::array<std::size_t, Vector::length()> stride;
    from.fill(&kZero);
    stride.fill(0);
    for (int j = 0; j < inPlaceCount; ++j) {
      from[inPlace[j].component] = inPlace[j].values;
      stride[inPlace[j].component] = inPlace[j].stride;
    }
    array.clear();
    array.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      Vector element;
      // With a stride of 4, vertex 2 reads values[8]. A component without a source has a stride of
      // 0, so it reads kZero for every vertex.
      for (int c = 0; c < Vector::length(); ++c) element[c] = from[c][i * stride[c]];
      array.push_back(element);
    }
    return;
  }
  // Some components came through the scratch array, so the array is already laid; this pass writes
  // just the in-place components over its zeros.
  if (inPlaceCount == 0) return;
  for (std::size_t i = 0; i < array.size(); ++i) {
    Vector& element = array[i];
    for (int j = 0; j < inPlaceCount; ++j)
      element[inPlace[j].component] = inPlace[j].values[i * inPlace[j].stride];
  }
}

}  // namespace

void VertexDataLink::PackVector3() {
  // Dereferenced without a check: Pack has already returned if there is no destination, and it
  // chooses this function by the channel count.
  VertexDataDestination& destination = *Destination();
  if (VertexDataSource* source = SameSizeValue()) {
    source->GenerateIfNull();
    // When the source returns no array, the destination is not set at all; custom packing, by
    // contrast, sets an array of zeros when it finds no source.
    if (const std::vector<Vec3>* array = source->GetV3(destination))
      destination.Set(CopyToSet(*array));
    return;
  }
  std::vector<Vec3> array = ArrayShelf<Vec3>::Take(VertexDataTypes::VCnt());
  PackCustom(links, array, VertexDataTypes::VCnt());
  destination.Set(std::move(array));
}

void VertexDataLink::PackVector4() {
  VertexDataDestination& destination = *Destination();
  if (VertexDataSource* source = SameSizeValue()) {
    source->GenerateIfNull();
    // Here the destination is given the source's array by reference and makes the copy itself,
    // unlike the three-component case.
    if (const std::vector<Vec4>* array = source->GetV4(destination)) destination.SetCopyOf(*array);
    return;
  }
  std::vector<Vec4> array = ArrayShelf<Vec4>::Take(VertexDataTypes::VCnt());
  PackCustom(links, array, VertexDataTypes::VCnt());
  destination.Set(std::move(array));
}

// A disabled link stores at most its target, so its source choice is lost on saving. An enabled
// one stores either its channel links or its whole-array source, depending on the sign of
// sameSizeDataIndex.
CfgEncoder VertexDataLink::Encode() {
  CfgEncoder cody;
  cody.Add_IfTrue("en", enabled).Add_IfNotZero("t", _targetIndex);
  if (enabled && sameSizeDataIndex < 0 && !links.empty()) {
    CfgEncoder list;
    for (VertexDataChannelLink& link : links) list.Add("e", link.Encode());
    cody.Add("vals", list);
  }
  if (enabled) cody.Add_IfNotNegative("sameSize", sameSizeDataIndex);
  return cody;
}

void VertexDataLink::Decode(std::string_view data) {
  AbstractCfg::Decode(data);
  // The text may hold fewer channels than the destination has, so the list is filled up before the
  // check.
  InitVals();
  if (!IsSound()) {
    Log::Warning(fmt::format(
        "A packaging link names destination {} and source {}, which do not fit; it is disabled",
        _targetIndex, sameSizeDataIndex));
    // An unfit link stays in the list, disabled, with its indexes reset to usable values. The
    // target is repaired first because the next test reads the destination's channel count, and
    // this relies on destination 0 existing.
    enabled = false;
    if (!Destination()) _targetIndex = 0;
    if (SameSizeValue() == nullptr || SameSizeValue()->channelsNeed != Destination()->channelsHas)
      sameSizeDataIndex = -1;
    for (VertexDataChannelLink& link : links) {
      if (!link.DataSource()) link = VertexDataChannelLink();
    }
    // The target may have changed to one with more channels, so the list is filled up again.
    InitVals();
  }
}

bool VertexDataLink::Decode(std::string_view tag, std::string_view data) {
  if (tag == "en") {
    enabled = DecodeExtensions::ToBool(data);
  } else if (tag == "t") {
    _targetIndex = ToInt(data);
    // Encode writes "en" before "t", so an enabled link is already known here and gets its
    // channels from the "vals" or "sameSize" that follows. A disabled link has neither tag and is
    // filled now.
    if (!enabled) InitVals();
  } else if (tag == "vals") {
    std::vector<VertexDataChannelLink> read;
    CfgDecoder cody(data);
    for (const std::string_view element : cody) {
      (void)element;
      // The loop has to advance the decoder to reach each entry; the tag itself is ignored, and
      // the position in the text gives the channel.
      read.emplace_back().Decode(cody.GetData());
    }
    links = std::move(read);
    // Stored channels imply a custom link, so a whole-array choice is dropped.
    sameSizeDataIndex = -1;
  } else if (tag == "sameSize") {
    sameSizeDataIndex = ToInt(data);
    InitVals();
  } else {
    return false;
  }
  return true;
}

bool VertexDataLink::Inspect() {
  const krin::ChangeWatch changed;
  VertexDataDestination* destination = Destination();
  if (!destination) return false;
  krin::toggleIcon({destination->NameForDisplayKRIN() + ":", 80}, enabled);
  if (enabled) {
    const std::vector<VertexDataSource*> sameSize =
        VertexDataTypes::GetTypesBySize(static_cast<int>(links.size()));
    std::vector<std::string> names;
    // The position after the last source stands for "Custom". With three fitting sources the
    // choices 0 to 2 are sources, and 3 gives an index of -1 below.
    int choice = static_cast<int>(sameSize.size());
    for (std::size_t i = 0; i < sameSize.size(); ++i) {
      names.push_back(sameSize[i]->NameForDisplayKRIN());
      if (sameSize[i]->myIndex == sameSizeDataIndex) choice = static_cast<int>(i);
    }
    names.emplace_back("Custom");
    // The link takes what the drop-down shows, also a "Custom" shown for a source that fits no
    // choice.
    krin::select(choice, names);
    const int chosen = choice < std::ssize(sameSize) ? sameSize[choice]->myIndex : -1;
    if (chosen != sameSizeDataIndex) {
      sameSizeDataIndex = chosen;
      krin::change();
    }
    krin::nl();
  }
  if (sameSizeDataIndex < 0) {
    const std::vector<std::string>& all = VertexDataTypes::GetAllTypesNames();
    for (std::size_t c = 0; c < links.size(); ++c) {
      VertexDataChannelLink& link = links[c];
      krin::write({destination->GetFieldName(static_cast<int>(c)), 40});
      krin::select(link.srcIndex, all);
      if (VertexDataSource* source = link.DataSource()) {
        std::vector<std::string> components;
        components.reserve(source->channelsNeed);
        for (int i = 0; i < source->channelsNeed; ++i)
          components.push_back(source->GetFieldName(i));
        krin::select(link.dstIndex, components);
        // A newly picked source may have fewer components than the last one: an index of 3, valid
        // for four components, is out of range for three.
        BwMath::ClampIndexToCount(components, link.dstIndex);
      }
      krin::nl();
    }
  }
  krin::nl("**************************************************");
  return changed;
}

// Profiles.

MeshPackagingProfile::MeshPackagingProfile() {
  // A new profile starts with one link for each known destination, in their order, with the
  // defaults that the destination sets.
  for (const auto& destination : VertexDataTypes::DataDestinations())
    dtaLnks.emplace_back(*destination);
}

void MeshPackagingProfile::BeginPackage(MeshConstructor& sm) {
  VertexDataTypes::SetCurMeshDta(&sm);
}

// Clears the sources, including those that no link has used, so that the next package generates
// its data afresh.
void MeshPackagingProfile::EndPackage() {
  for (const auto& source : VertexDataTypes::DataTypes()) source->Clear();
}

// Validity is checked before anything is cleared, so a refused repack leaves the engine mesh as it
// was. Channels whose links are disabled are not packed again after the clear.
bool MeshPackagingProfile::Repack(MeshConstructor& sm) {
  if (!sm.Valid()) {
    Log::Error("Got no data for mesh regeneration. ");
    return false;
  }
  sm.mesh->Clear();
  BeginPackage(sm);
  for (VertexDataLink& link : dtaLnks) {
    if (link.enabled) link.Pack();
  }
  EndPackage();
  return true;
}

bool MeshPackagingProfile::Inspect() {
  const krin::ChangeWatch changed;
  krin::editDelayed({"Profile Name: ", 80}, name).nl();
  for (VertexDataLink& link : dtaLnks) link.Inspect();
  return changed;
}

CfgEncoder MeshPackagingProfile::Encode() {
  CfgEncoder cody;
  cody.Add_String("n", name);
  if (!dtaLnks.empty()) {
    CfgEncoder list;
    for (VertexDataLink& link : dtaLnks) list.Add("e", link.Encode());
    cody.Add("sln", list);
  }
  return cody;
}

bool MeshPackagingProfile::Decode(std::string_view tag, std::string_view data) {
  if (tag == "n") {
    name = data;
  } else if (tag == "sln") {
    // Read into a list of its own, so an exception midway leaves the current links in place. The
    // finished list replaces them whole: a destination that the text does not name gets no link.
    std::vector<VertexDataLink> read;
    CfgDecoder cody(data);
    for (const std::string_view element : cody) {
      (void)element;
      read.emplace_back().Decode(cody.GetData());
    }
    dtaLnks = std::move(read);
  } else {
    return false;
  }
  return true;
}

// Returns one profile for each default name, in the same order, even when its resource is missing
// or unreadable. A missing one keeps the constructor's links under the default name.
std::vector<std::shared_ptr<MeshPackagingProfile>> MeshPackagingProfile::LoadDefaultProfiles() {
  std::vector<std::shared_ptr<MeshPackagingProfile>> profiles;
  for (const std::string_view profileName : DefaultProfileNames) {
    auto profile = std::make_shared<MeshPackagingProfile>();
    profile->name = profileName;
    if (const std::optional<std::string> text =
            BwFile::Load::FromResources(FolderName, profileName, false)) {
      try {
        profile->Decode(*text);
      } catch (const std::exception& e) {
        Log::Error(
            fmt::format("The packaging profile {} could not be read: {}", profileName, e.what()));
        // Decoding may have changed part of the profile before it threw, so a new one replaces it.
        profile = std::make_shared<MeshPackagingProfile>();
        profile->name = profileName;
      }
    }
    profiles.push_back(std::move(profile));
  }
  return profiles;
}

// The first match wins among equal names, and null entries are skipped. An unknown name falls back
// to the first entry, which is returned without a null check, and an empty list gives null.
std::shared_ptr<MeshPackagingProfile> MeshPackagingProfile::Find(
    const std::vector<std::shared_ptr<MeshPackagingProfile>>& profiles,
    std::string_view profileName) {
  for (const auto& profile : profiles) {
    if (profile && profile->name == profileName) return profile;
  }
  return profiles.empty() ? nullptr : profiles.front();
}

}  // namespace morvaine::PainterMesh
