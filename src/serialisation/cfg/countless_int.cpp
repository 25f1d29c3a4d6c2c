#include "serialisation/cfg/countless_int.h"

#include "serialisation/cfg/collection_readers.h"

namespace morvaine {

void CountlessInt::Set(int ind, int val) {
  if (val == 0) return RemoveFruit(ind);
  FindOrAddFruit(ind).value = val;
}

void CountlessInt::Add(int ind, int val) {
  std::int32_t& sum = FindOrAddFruit(ind).value;
  sum = static_cast<std::int32_t>(std::int64_t{sum} + val);
}

SnapshotIterator<int> CountlessInt::begin() const {
  std::vector<int> indexes, vals;
  GetItAll(indexes, vals);
  return {std::move(vals), std::move(indexes), currentEnumerationIndex};
}

CfgEncoder CountlessInt::Encode() {
  std::vector<int> indexes, vals;
  GetItAll(indexes, vals);
  return CfgEncoder().Add("inds", indexes).Add("vals", vals).Add("last", lastFreeIndex);
}

bool CountlessInt::Decode(std::string_view tg, std::string_view data) {
  if (tg == "inds") {
    DecodeExtensions::Decode_List(data, inds);
  } else if (tg == "vals") {
    const std::vector<int> indexes = std::exchange(inds, {});
    std::vector<int> vals;
    DecodeExtensions::Decode_List(data, vals);
    vals.resize(std::min(vals.size(), indexes.size()));  // a value without an index is dropped
    for (std::size_t i = 0; i < vals.size(); ++i) Set(indexes[i], vals[i]);
    count = static_cast<int>(vals.size());
  } else if (tg == "last") {
    lastFreeIndex = DecodeExtensions::ToInt(data);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine
