/*
 * Gives shader property names small numbers and keeps values under those numbers in a list that is
 * searched from the front. A name gets its number when a `PropertyId` is first made from it and
 * keeps it until the program ends, so equal names compare equal as integers. The typed getters
 * look in the block's own values and then ask `Default`, while `Set` and `Find` work on the own
 * values alone.
 */
#include "engine/graphics/property_block.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace morvaine {
namespace {

struct PropertyNames {
  std::deque<std::string> names{""};  ///< A deque, so that the keys of `ids` stay valid.
  std::unordered_map<std::string_view, std::int32_t> ids{{"", 0}};
};

PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& [names, ids] = Names();
  if (const auto known = ids.find(name); known != ids.end()) {
    value_ = known->second;
  } else {
    // Taken before the append, so it is the index the name is about to get: the first new name
    // after the empty one gets 1.
    value_ = static_cast<std::int32_t>(names.size());
    // The key views the string stored in the deque, since the caller's characters may be gone
    // after this call.
    ids.emplace(names.emplace_back(name), value_);
  }
}

const std::string& PropertyId::Name() const { return Names().names[value_]; }

template <class T>
T PropertyBlock::Get(PropertyId id, T absent) const {
  const PropertyValue* own = Find(id);
  // An own value of another kind hides the default: with a float set, `GetVector` gives zero even
  // if `Default` holds a vector.
  const T* value = std::get_if<T>(own ? own : Default(id));
  return value ? *value : absent;
}

float PropertyBlock::GetFloat(PropertyId id) const { return Get(id, 0.0f); }
Vec4 PropertyBlock::GetVector(PropertyId id) const { return Get(id, Vec4(0)); }
Color PropertyBlock::GetColor(PropertyId id) const { return Color(GetVector(id)); }
Mat4 PropertyBlock::GetMatrix(PropertyId id) const { return Get(id, Mat4(0)); }

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
  return Get(id, std::shared_ptr<Texture>());
}

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
  for (auto& [key, stored] : values_) {
    if (key != id) continue;
    stored = std::move(value);
    return;
  }
  values_.emplace_back(id, std::move(value));
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
  for (const auto& [key, value] : values_) {
    if (key == id) return &value;
  }
  return nullptr;
}

void KeywordSet::Set(std::string_view keyword, bool on) {
  const auto found = std::ranges::find(enabled_, keyword);
  if (found == enabled_.end()) {
    if (on) enabled_.emplace_back(keyword);
  } else if (!on) {
    enabled_.erase(found);
  }
}

bool KeywordSet::Has(std::string_view keyword) const {
  return std::ranges::find(enabled_, keyword) != enabled_.end();
}

}  // namespace morvaine
