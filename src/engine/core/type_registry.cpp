/*
 * Keeps one entry for each class, made on first request and found by its `type_info`. Registration
 * fills the entry with a link to its base, a cast and a factory, and lists it in order. Queries
 * walk the base links or that list, and a shared counter lets callers notice changes.
 */
#include "engine/core/type_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace morvaine {
namespace {

std::vector<const TypeInfo*>& RegistrationOrder() {
  static std::vector<const TypeInfo*> types;
  return types;
}

uint64_t& Changes() {
  static uint64_t changes = 0;
  return changes;
}

std::string Demangle(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

/// Drops every qualifier, those of template arguments included.
std::string Unqualified(const std::string& fullName) {
  std::string name;
  std::vector<size_t> starts{0};  // Where the current name began, for each open bracket.
  for (size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    // Cuts back to where the current name began: "a::Map<b::Key, c::Value>" becomes "Map<Key,
    // Value>", since each argument has its own start, here 4 and 9.
    if (fullName.compare(i, 2, "::") == 0) {
      name.resize(starts.back());
      ++i;
      continue;
    }
    name += c;
    if (c == '<' || c == '(') starts.push_back(name.size());
    // The first start is never popped, so `back` stays valid even with an unmatched closing
    // bracket.
    if ((c == '>' || c == ')') && starts.size() > 1) starts.pop_back();
    // A new argument starts after ", "; without this, its "::" would erase the arguments before
    // it.
    if (c == ' ' && i > 0 && fullName[i - 1] == ',') starts.back() = name.size();
  }
  return name;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : fullName_(Demangle(type)) {
  name_ = type == typeid(std::string) ? "string" : Unqualified(fullName_);
}

TypeInfo& TypeInfo::Entry(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> entries;
  // Null for a class seen for the first time. The entry lives behind a pointer, so its address
  // holds when the map grows.
  std::unique_ptr<TypeInfo>& entry = entries[type];
  if (!entry) entry.reset(new TypeInfo(type));
  return *entry;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) { return Entry(type); }

void TypeInfo::Register(const TypeInfo* base, Upcast toBase, Factory create, TaggedType tagged) {
  if (tagged.displayName.empty()) tagged.displayName = tagged.tag;
  auto& order = RegistrationOrder();
  const bool known = std::ranges::find(order, this) != order.end();
  // Compared before the fields are overwritten, so repeating the same registration does not raise
  // the counter.
  if (!known || base_ != base || create_ != create || tagged_.tag != tagged.tag ||
      tagged_.displayName != tagged.displayName ||
      tagged_.allowMultiplePerList != tagged.allowMultiplePerList) {
    ++Changes();
  }
  base_ = base;
  toBase_ = toBase;
  create_ = create;
  tagged_ = std::move(tagged);
  if (!known) order.push_back(this);
}

uint64_t TypeInfo::Generation() { return Changes(); }

void UnregisterType(const TypeInfo& type) {
  // Every entry is made by `Entry`, none is constant.
  auto& entry = const_cast<TypeInfo&>(type);
  entry.base_ = nullptr;
  entry.toBase_ = nullptr;
  entry.create_ = nullptr;
  entry.tagged_ = {};
  // Registering the class later puts it at the end of the order, not back in its old place.
  std::erase(RegistrationOrder(), &type);
  ++Changes();
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

std::vector<const TypeInfo*> TypeInfo::DerivedTypes() const {
  std::vector<const TypeInfo*> derived;
  for (const TypeInfo* type : RegistrationOrder()) {
    if (type != this && type->CanCreate() && type->IsA(*this)) derived.push_back(type);
  }
  return derived;
}

std::shared_ptr<void> TypeInfo::CreateAs(const TypeInfo& wanted) const {
  if (!CanCreate() || !IsA(wanted)) return nullptr;
  const std::shared_ptr<void> object = create_();
  void* address = object.get();
  // Casts one base at a time, as a base can lie at another address within the object. `IsA` has
  // shown that the walk meets `wanted` before the links end.
  for (const TypeInfo* type = this; type != &wanted; type = type->base_) {
    address = type->toBase_(address);
  }
  // Points at the base part but shares ownership of the whole object, which is thus destroyed as
  // its own class.
  return {object, address};
}

}  // namespace morvaine
