#include "serialisation/cfg/configuration.h"

namespace morvaine {

CfgEncoder Configuration::Encode() {
  return CfgEncoder().Add_String("n", name).Add_IfNotEmpty("d", data);
}

bool Configuration::Decode(std::string_view tag, std::string_view value) {
  if (tag == "n")
    name = value;
  else if (tag == "d")
    data = value;
  else
    return false;
  return true;
}

}  // namespace morvaine
