#include "serialisation/cfg/countless_bool.h"

#include "serialisation/cfg/collection_readers.h"

namespace morvaine {
namespace {

constexpr int kFlagsPerWord = 32;

int WordOf(int index) { return index / kFlagsPerWord; }
std::int32_t BitOf(int index) { return static_cast<std::int32_t>(1u << (index % kFlagsPerWord)); }

}  // namespace

bool CountlessBool::Get(int ind) const {
  const VariableBranch* word = ind < 0 ? nullptr : FindFruit(WordOf(ind));
  return word && (word->value & BitOf(ind)) != 0;
}

void CountlessBool::Set(int ind, bool val) {
  RejectNegative(ind);
  if (Get(ind) != val) Toggle(ind);
}

bool CountlessBool::Toggle(int ind) {
  RejectNegative(ind);
  const std::int32_t mask = FindOrAddFruit(WordOf(ind)).value ^= BitOf(ind);
  if (mask == 0) RemoveFruit(WordOf(ind));
  return (mask & BitOf(ind)) != 0;
}

std::vector<int> CountlessBool::GetItAll() const {
  std::vector<int> words, masks, indexes;
  GetAllOrdered(words, masks);
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (int bit = 0; bit < kFlagsPerWord; ++bit) {
      if (masks[i] & BitOf(bit)) indexes.push_back(words[i] * kFlagsPerWord + bit);
    }
  }
  return indexes;
}

CfgEncoder CountlessBool::Encode() {
  return CfgEncoder().Add("inds", GetItAll()).Add("last", lastFreeIndex);
}

bool CountlessBool::Decode(std::string_view tg, std::string_view data) {
  if (tg == "inds") {
    std::vector<int> indexes;
    for (const int index : DecodeExtensions::Decode_List(data, indexes)) Set(index, true);
    count = static_cast<int>(indexes.size());
  } else if (tg == "last") {
    lastFreeIndex = DecodeExtensions::ToInt(data);
  } else {
    return false;
  }
  return true;
}

}  // namespace morvaine
