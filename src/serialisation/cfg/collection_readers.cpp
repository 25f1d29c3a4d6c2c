#include "serialisation/cfg/collection_readers.h"

#include <stdexcept>

#include "serialisation/cfg/list_meta_data.h"

namespace morvaine::cfg_detail {

const TypeInfo* ClassOfTag(std::string_view tag, const TypeList& types) {
  const int index = DecodeExtensions::ToIntFromTextSafe(tag, -1);
  return index >= 0 && index < std::ssize(types) ? types[index] : nullptr;
}

void ReadListWithMeta(std::string_view data, ListMetaData& ld, const RecordReader& readElement,
                      bool skipWrappedElements) {
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view record) {
    if (tag == CfgEncoder::ListMetaTag) {
      ld.Decode(record);
    } else if (tag != CfgEncoder::ListTag) {
      readElement(tag, record);
    } else if (!skipWrappedElements) {
      CfgDecoder(record).DecodeTagsFor(readElement);
    }
  });
}

void KeepUnrecognized(ListMetaData& ld, int index, std::string_view tag, std::string_view data) {
  ElementData& kept = ld.elementDatas[index];
  // The placeholder stands for the text that came with the metadata.
  const bool placeholder = tag == CfgEncoder::UnrecognizedTag &&
                           data == CfgEncoder::UnrecognizedPlaceholder && kept.unrecognized;
  kept.Unrecognized(std::string(tag), placeholder ? kept.stdDta : std::string(data));
}

std::size_t CheckedArrayLength(std::string_view data, std::size_t bytesLeft) {
  constexpr std::size_t kShortestRecord = std::string_view("e|0||").size();
  const std::size_t room = (bytesLeft + 1) / kShortestRecord;  // the last terminator is optional
  const int length = DecodeExtensions::ToInt(data);
  if (length < 0 || static_cast<std::size_t>(length) > room) {
    throw std::out_of_range(fmt::format("The text cannot hold a Cfg array of length {}", length));
  }
  return static_cast<std::size_t>(length);
}

void ThrowArrayOverrun() {
  throw std::out_of_range("A Cfg array has more elements than its length");
}

void ThrowDuplicateKey(std::string_view tag) {
  throw std::invalid_argument(fmt::format("A Cfg dictionary has a duplicate key [{}]", tag));
}

}  // namespace morvaine::cfg_detail
