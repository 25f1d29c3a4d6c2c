#include "serialisation/cfg/list_meta_data.h"

namespace morvaine {

ListMetaData::ListMetaData(std::string nameMe, bool allowDeleting, bool allowReordering,
                           bool keepTypeData, bool showAddButton, bool showEditListButton,
                           bool showSearchButton, bool showDictionaryKey, morvaine::icon enterIcon)
    : label(std::move(nameMe)),
      keepTypeData(keepTypeData),
      allowDelete(allowDeleting),
      allowReorder(allowReordering),
      showEditListButton(showEditListButton),
      showSearchButton(showSearchButton),
      showDictionaryKey(showDictionaryKey),
      showAddButton(showAddButton),
      icon(enterIcon) {}

bool ListMetaData::GetIsSelected(int i) const {
  const ElementData* element = (*this)[i];
  return element && element->selected;
}

void ListMetaData::SetIsSelected(int i, bool value) {
  if (value || (*this)[i]) elementDatas[i].selected = value;
}

std::vector<int> ListMetaData::GetSelectedElements() const {
  std::vector<int> selected;
  for (const auto& element : elementDatas) {
    if (element->selected) selected.push_back(elementDatas.currentEnumerationIndex);
  }
  return selected;
}

CfgEncoder ListMetaData::Encode() {
  CfgEncoder cody;
  cody.Add_IfNotNegative("insp", inspected)
      .Add_IfNotNegative("pi", previousInspected)
      .Add_IfNotZero("st", listSectionStartIndex)
      .Add_IfTrue("adl", allowDuplicants)
      .Add_IfNotDefault("s", searchData);
  if (folderToSearch != DefaultFolderToSearch) cody.Add_String("fld", folderToSearch);
  cody.Add_IfNotDefault("ed", elementDatas);
  return cody;
}

bool ListMetaData::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  if (tag == "insp")
    inspected = ToInt(data);
  else if (tag == "pi")
    previousInspected = ToInt(data);
  else if (tag == "st")
    listSectionStartIndex = ToInt(data);
  else if (tag == "adl")
    allowDuplicants = ToBool(data);
  else if (tag == "reord")
    allowReorder = ToBool(data);
  else if (tag == "ktd")
    keepTypeData = ToBool(data);
  else if (tag == "del")
    allowDelete = ToBool(data);
  else if (tag == "s")
    searchData.Decode(data);
  else if (tag == "fld")
    folderToSearch = data;
  else if (tag == "ed")
    elementDatas.Decode(data);
  else
    return false;
  return true;
}

}  // namespace morvaine
