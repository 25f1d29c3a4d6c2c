#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "serialisation/cfg/cfg_interfaces.h"

namespace morvaine {

/// A forward-only cursor over Cfg text. Tags and data are read strictly in turn, and are views
/// into the text:
///
///     CfgDecoder cody(text);
///     for (const std::string_view tag : cody) Use(tag, cody.GetData());
///
/// Malformed text, and reading out of turn, throw `std::invalid_argument` or `std::out_of_range`.
class CfgDecoder {
 public:
  /// Reads one record; true when it recognised the tag.
  using DecodeDelegate = std::function<bool(std::string_view tag, std::string_view data)>;

  /// How many decoders may be open at once. Text that nests deeper is a range error, which keeps a
  /// hostile text from overflowing the stack of a recursive reader.
  static constexpr int kMaxDepth = 200;

  /// The text must outlive the decoder.
  explicit CfgDecoder(std::string_view dataStream) : _data(dataStream) {
    if (openDecoders_ >= kMaxDepth) ThrowTooDeep();
    ++openDecoders_;
  }
  /// A temporary would not.
  CfgDecoder(std::same_as<std::string> auto&&) = delete;
  CfgDecoder(const CfgDecoder&) = delete;
  CfgDecoder& operator=(const CfgDecoder&) = delete;
  ~CfgDecoder() { --openDecoders_; }

  static constexpr std::string_view ListElementTag() { return "e"; }

  bool GotData() const { return _position < _data.size(); }
  /// The bytes that are still unread.
  std::size_t Remaining() const { return GotData() ? _data.size() - _position : 0; }
  std::string_view CurrentTag() const { return currentTag; }

  /// Empty at the end of the text.
  std::string_view GetNextTag();
  bool GotNextTag();
  /// The data of the record whose tag was just read.
  std::string_view GetData();
  /// The next tag and its data at once, as `GotNextTag` and `GetData` would give them.
  bool GotNextRecord(std::string_view& tag, std::string_view& data);
  /// The number of whole records from here on. Logs and throws nothing, and moves nothing.
  std::size_t CountRemainingRecords();

  class TagIterator {
   public:
    explicit TagIterator(CfgDecoder& decoder) : decoder_(&decoder) { ++*this; }
    std::string_view operator*() const { return decoder_->currentTag; }
    bool operator==(std::default_sentinel_t) const { return finished_; }
    TagIterator& operator++() {
      finished_ = !decoder_->GotNextTag();
      return *this;
    }

   private:
    CfgDecoder* decoder_;
    bool finished_ = false;
  };

  /// The remaining tags. Call `GetData` once for each.
  TagIterator begin() { return TagIterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  /// Passes every remaining record to a function, whose result is ignored.
  template <std::invocable<std::string_view, std::string_view> Function>
  void DecodeTagsFor(Function&& decodeDelegate) {
    for (std::string_view tag, data; GotNextRecord(tag, data);) decodeDelegate(tag, data);
  }

  /// Passes every remaining record to the object's `Decode(tag, data)`. An `IKeepUnrecognizedCfg`
  /// keeps the ones that it rejects.
  template <class T>
  requires std::derived_from<T, ICfg> || requires(T& value, std::string_view text) {
    value.Decode(text, text);
  }
  T& DecodeTagsFor(T& std) {
    if constexpr (std::derived_from<T, ICfg>) {
      DecodeObject(std);
    } else {
      for (std::string_view tag, data; GotNextRecord(tag, data);) std.Decode(tag, data);
    }
    return std;
  }

  /// Reads the records of a base class, which were stored under the level tag `tag`. The keeper
  /// files the rejected ones under the path of the levels that it is in.
  void DecodeTagsFor(const DecodeDelegate& decodeDelegate, IKeepUnrecognizedCfg& unrecognizedKeeper,
                     std::string_view tag);

  /// Logs errors instead of throwing, in nested objects too. A record that fails is skipped;
  /// malformed text ends the reading.
  void DecodeTagsIgnoreErrors(ICfg& std);

  /// The length of the longest prefix of `text` that is whole records. Logs and throws nothing.
  static std::size_t WellFormedLength(std::string_view text);
  /// The number of records in that prefix.
  static std::size_t CountRecords(std::string_view text);

 private:
  [[noreturn]] static void ThrowTooDeep();
  std::string_view ReadSection();
  std::string_view ReadData();
  void DecodeObject(ICfg& object);

  static inline int openDecoders_ = 0;
  static inline bool _ignoreErrors = false;

  std::string_view _data;
  std::size_t _position = 0;  // in bytes
  std::string_view currentTag;
  bool _expectingGetData = false;

 public:
  /// A stretch of a text that is known to be ASCII, where a byte is a UTF-16 unit and a length
  /// needs no scan. It grows a block at a time as the reading comes to it.
  struct KnownAscii {
    std::size_t from = 0;
    std::size_t end = 0;
  };

 private:
  KnownAscii knownAscii_;
};

}  // namespace morvaine
