#include "serialisation/cfg/countless_cfg.h"

namespace morvaine {

CfgEncoder CountlessCfgBase::Encode() {
  std::vector<int> stored, slots, written;
  GetAllOrdered(stored, slots);
  CfgEncoder vals;
  // An element that leaves no record must leave no index either, or the rest would shift.
  for (const int index : stored) {
    if (EncodeElement(index, vals)) written.push_back(index);
  }
  return CfgEncoder()
      .Add("inds", written)
      .Add("vals", vals)
      .Add_IfNotNegative("brws", _edited)
      .Add("last", lastFreeIndex)
      .Add_Bool("add", _allowAdd)
      .Add_Bool("del", _allowDelete);
}

bool CountlessCfgBase::Decode(std::string_view tg, std::string_view data) {
  using namespace DecodeExtensions;
  if (tg == "inds")
    Decode_List(data, _tmpDecodeInds);
  else if (tg == "vals")
    DecodeValues(data);
  else if (tg == "brws")
    _edited = ToInt(data);
  else if (tg == "last")
    lastFreeIndex = ToInt(data);
  else if (tg == "add")
    _allowAdd = ToBool(data);
  else if (tg == "del")
    _allowDelete = ToBool(data);
  else
    CreateElement(ToInt(tg), data);
  return true;
}

void CountlessCfgBase::DecodeValues(std::string_view data) {
  const std::vector<int> indexes = std::exchange(_tmpDecodeInds, {});
  CfgDecoder cody(data);
  int read = 0;
  // An element without an index is dropped.
  for (; read < std::ssize(indexes) && cody.GotNextTag(); ++read) {
    DecodeElement(indexes[read], cody.CurrentTag(), cody.GetData());
  }
  count = read;
}

}  // namespace morvaine
