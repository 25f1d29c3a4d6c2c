#include "serialisation/cfg/component_cfg.h"

namespace morvaine {

CfgEncoder ComponentCfg::Encode() {
  return StdExtensions::EncodeUnrecognized(*this).Add_IfNotNegative("db", inspectedItems);
}

void ComponentCfg::Decode(std::string_view data) {
  UnrecognizedStd().Clear();
  ICfg::Decode(data);
}

bool ComponentCfg::Decode(std::string_view tag, std::string_view data) {
  if (tag != "db") return false;
  inspectedItems = DecodeExtensions::ToInt(data);
  return true;
}

void ComponentCfg::SetNameForKRIN(std::string name) {
  if (!name.empty() && !IsDestroyed()) SetName(std::move(name));
}

void ComponentCfg::ResetInspector() {
  inspectedItems = -1;
  _inspectedDebugItems = -1;
}

}  // namespace morvaine
