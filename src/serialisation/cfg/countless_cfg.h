#pragma once

// Sparse arrays of Cfg objects, and the Cfg form of the plain sparse arrays.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "serialisation/cfg/cfg_countless_base.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/countless/un_nullable.h"

namespace morvaine {

/// The text and the inspector of `CountlessCfg`, whatever it holds.
class CountlessCfgBase : public CfgCountlessBase, public IInspectedValues {
 public:
  CfgEncoder Encode() override;
  using CfgCountlessBase::Decode;
  /// Takes any tag that it does not know for the index of an element.
  bool Decode(std::string_view tg, std::string_view data) override;
  bool Inspect() override;
  LogLevel RangeErrorLevel() const override { return LogLevel::Error; }

  /// Whether the inspector offers these buttons.
  bool _allowAdd = false;
  bool _allowDelete = false;

 protected:
  virtual const TypeInfo& ElementClass() const = 0;
  /// Stores a new element, read from `data` if that is given.
  virtual void CreateElement(int index, std::optional<std::string_view> data) = 0;
  /// False when the element left no record.
  virtual bool EncodeElement(int index, CfgEncoder& cody) = 0;
  /// Stores the element of a list record at `index`, unless it reads as null.
  virtual void DecodeElement(int index, std::string_view tag, std::string_view data) = 0;

 private:
  void DecodeValues(std::string_view data);

  std::vector<int> _tmpDecodeInds;  // from an "inds" record to the "vals" that follows
  int _edited = -1;
};

/// A sparse array of Cfg objects; see `CountlessStore` for its operations.
template <class T>
class CountlessCfg : public CountlessStore<std::shared_ptr<T>, CountlessCfgBase> {
 private:
  const TypeInfo& ElementClass() const override { return TypeOf<T>(); }

  void CreateElement(int index, std::optional<std::string_view> data) override {
    const std::shared_ptr<T> element = cfg_detail::Create<T>(TypeOf<T>());
    if (data) cfg_detail::DecodeWhole(*element, *data);
    this->Set(index, element);
  }

  bool EncodeElement(int index, CfgEncoder& cody) override {
    return cody.AddElement(this->Get(index).get(), StdExtensions::TryGetDerivedClasses<T>());
  }

  void DecodeElement(int index, std::string_view tag, std::string_view data) override {
    if (tag == CfgEncoder::NullTag) return;
    auto element = DecodeExtensions::DecodeElement<std::shared_ptr<T>>(tag, data);
    if (element) this->Set(index, std::move(element));
  }
};

/// A `CountlessCfg` that creates an element when an empty index is read.
template <class T>
using UnNullableCfg = NeverNull<T, CountlessCfg<T>>;

/// Sparse lists of Cfg objects. Every list that is not empty is a record under its index.
template <class T>
class UnNullableCfgLists : public UnNullableLists<std::shared_ptr<T>>, public virtual ICfg {
 public:
  CfgEncoder Encode() override {
    CfgEncoder cody;
    std::vector<int> inds;
    const auto lists = this->GetAllObjs(inds);
    for (std::size_t i = 0; i < inds.size(); ++i) {
      cody.Add_IfNotEmpty(std::to_string(inds[i]), *lists[i]);
    }
    return cody;
  }

  void Decode(std::string_view data) override {
    this->Clear();
    ICfg::Decode(data);
  }

  bool Decode(std::string_view tag, std::string_view data) override {
    const auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    DecodeExtensions::Decode_List(data, *list);
    this->Set(DecodeExtensions::ToInt(tag), list);
    return true;
  }
};

namespace ExtensionsForGenericCountless {

/// Every value under its index.
template <class T>
CfgEncoder Encode(const Countless<T>& c) {
  CfgEncoder cody;
  for (const T& value : c) cody.Add(std::to_string(c.currentEnumerationIndex), value);
  return cody;
}

/// Replaces the array.
template <class T>
void DecodeInto(std::string_view data, Countless<T>& c) {
  Countless<T> read;
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view value) {
    read.Set(DecodeExtensions::ToInt(tag), DecodeExtensions::DecodeInto<T>(value));
  });
  c = read;
}

/// Null when there is no array or no element; creates nothing.
template <class T>
std::shared_ptr<T> TryGet(const UnNullableCfg<T>* unn, int index) {
  return unn ? unn->GetIfExists(index) : nullptr;
}

/// A plain list of the entries, whose open element the caller remembers.
bool Inspect(CountlessCfgBase& countless, int& inspected);

}  // namespace ExtensionsForGenericCountless
}  // namespace morvaine
