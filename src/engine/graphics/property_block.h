#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace morvaine {

class Texture;

/// The number of a shader property's name. A name converts to it; keep the id where it is used
/// every frame. The empty name is 0.
class PropertyId {
 public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  std::int32_t Value() const { return value_; }
  const std::string& Name() const;
  bool operator==(const PropertyId&) const = default;

 private:
  std::int32_t value_ = 0;
};

/// Colours are stored as vectors.
using PropertyValue = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

/// Values for shader properties. A draw takes each from the first of these that has it: the draw's
/// own block, the material, `Shader::Globals()`, the shader's default; else it is zero, or white
/// for a texture. Reading a value that is absent, or of another kind, gives zero or null.
class PropertyBlock {
 public:
  PropertyBlock() = default;
  PropertyBlock(const PropertyBlock&) = default;
  PropertyBlock(PropertyBlock&&) = default;
  PropertyBlock& operator=(const PropertyBlock&) = default;
  PropertyBlock& operator=(PropertyBlock&&) = default;
  virtual ~PropertyBlock() = default;

  void SetFloat(PropertyId id, float value) { Set(id, value); }
  void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
  void SetColor(PropertyId id, const Color& value) { Set(id, value.ToVec4()); }
  void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }

  float GetFloat(PropertyId id) const;
  Vec4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Mat4 GetMatrix(PropertyId id) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;

  void Set(PropertyId id, PropertyValue value);
  /// The value set on this very block, or null.
  const PropertyValue* Find(PropertyId id) const;
  bool IsEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 protected:
  /// What the getters read for a property that was never set.
  virtual const PropertyValue* Default(PropertyId) const { return nullptr; }

 private:
  template <class T>
  T Get(PropertyId id, T absent) const;

  std::vector<std::pair<PropertyId, PropertyValue>> values_;
};

/// The enabled keywords of a material or of the whole program, in the order they were enabled.
class KeywordSet {
 public:
  void Set(std::string_view keyword, bool on);
  bool Has(std::string_view keyword) const;
  const std::vector<std::string>& Enabled() const { return enabled_; }

 private:
  std::vector<std::string> enabled_;
};

}  // namespace morvaine
