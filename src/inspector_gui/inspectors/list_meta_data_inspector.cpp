// The inspectors of list metadata and of the tagged classes that lists hold.

#include "inspector_gui/krin.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/tagged_modules_list.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/format.h"

namespace morvaine {

// The list's own options are hidden while its elements are entered. The result is false even after
// an edit.
bool ListMetaData::Inspect() {
  krin::nl();
  if (!_enterElementDatas) {
    krin::toggleIcon("Show 'Explore Encoding' Button", ElementData::enableEnterInspectEncoding)
        .nl();
    krin::edit({"List Label", 70}, label).nl();
    krin::toggleIcon(
        {"Keep Type Data", "Will keep unrecognized data when you switch between class types."},
        keepTypeData)
        .nl();
    krin::toggleIcon("Allow Delete", allowDelete).nl();
    krin::toggleIcon("Allow Reorder", allowReorder).nl();
  }
  if (krin::enter("Elements", _enterElementDatas).nl()) elementDatas.Inspect();
  return false;
}

bool ElementData::Inspect() {
  if (unrecognized) {
    krin::writeWarning(BwUtils::F("Was unrecognized under tag {0}", unrecognizedUnderTag));
  }
  if (!_perTypeConfig.empty()) krin::edit_Dictionary_Values("Per type config", _perTypeConfig).nl();
  return false;
}

// Without a types holder the type is left as it was and a warning takes the place of the choice.
bool ElementData::SelectClass(const TypeInfo*& type, const TaggedTypesCfg* all) {
  if (all) return krin::nl(all->Select(type));
  krin::writeWarning("No Types Holder");
  return false;
}

void ElementData::WriteUnrecognizedTag() const {
  if (!unrecognized) return;
  krin::write({unrecognizedUnderTag,
               BwUtils::F("Type Tag {0} was unrecognized during decoding", unrecognizedUnderTag),
               40});
}

void ElementData::WriteKeptNames() const {
  WriteUnrecognizedTag();
  if (!name.empty()) krin::write(name);
}

// The tag is written first so that it stands to the left of the field. The name serves as the
// field's label and is not edited here.
bool ElementData::KRIN_inList_Obj(const ObjectReference& field) {
  WriteUnrecognizedTag();
  return krin::edit({name, 100}, field.AsRef());
}

// One index serves IndexOf, DisplayNames() and Types(), so all three must keep the same order:
// picking the third name sets type to Types().at(2). Without a pick, type is not touched.
bool TaggedTypesCfg::Select(const TypeInfo*& type) const {
  int index = IndexOf(type);
  if (!krin::select(index, std::span<const std::string>(DisplayNames()))) return false;
  type = Types().at(index);
  return true;
}

// The list editor gets a member because it tells lists apart by address, and a local vector would
// not keep one between frames. Clearing it afterwards releases the shared ownership of the modules
// until the next drawing.
bool TaggedModulesListBase::InspectModules(std::vector<std::shared_ptr<IGotClassTag>> modules) {
  drawn_ = std::move(modules);
  krin::edit_List(modulesMeta, drawn_).nl();
  drawn_.clear();
  return false;
}

}  // namespace morvaine
