#include "serialisation/cfg/cfg_references_holder.h"

namespace morvaine {

CfgEncoder CfgReferencesHolder::Encode() {
  return StdExtensions::EncodeUnrecognized(*this).Add("listDta", _listMetaData);
}

bool CfgReferencesHolder::Decode(std::string_view tag, std::string_view data) {
  if (tag != "listDta") return false;
  _listMetaData.Decode(data);
  return true;
}

void CfgReferencesHolder::ResetInspector() {
  inspectedItems = -1;
  _inspectedDebugItems = -1;
  inspectedReference = -1;
}

}  // namespace morvaine
