#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/graphics/material.h"
#include "engine/scene/renderer.h"
#include "serialisation/cfg/abstract_cfg.h"
#include "utilities/if_alive.h"
#include "utilities/interfaces.h"

/// Typed handles of shader properties. A handle looks its name up once, remembers the latest value
/// given to it, and writes that to a material, a property block, a renderer or the global state:
///
///     static ShaderProperty::FloatValue depth("_Depth");
///     depth.SetOn(material, 40);
///     depth.SetGlobal(12);
///
/// A material that is not alive is skipped. No write is filtered out for being unchanged.
namespace morvaine::ShaderProperty {

/// A block of its own. A material is a block too, but takes the overloads that know its keywords.
template <class T>
concept PlainBlock = std::same_as<T, PropertyBlock>;

/// Handles of the same property are equal, whatever their kind and value.
class BaseShaderPropertyIndex : public AbstractCfg,
                                public IGotDisplayName,
                                public IKRIN_ListInspect {
 public:
  BaseShaderPropertyIndex() = default;
  explicit BaseShaderPropertyIndex(std::string name) : name(std::move(name)), id(this->name) {}

  const std::string& Name() const { return name; }
  PropertyId Id() const { return id; }
  const std::string& ToString() const { return name; }
  bool operator==(const BaseShaderPropertyIndex& other) const { return id == other.id; }

  /// These write the latest value. A renderer keeps the other values of its block.
  void SetOn(IfAlive<Material> material) const;
  void SetOn(PlainBlock auto& block) const { WriteTo(block); }
  Renderer& SetOn(Renderer& renderer, std::same_as<int> auto materialIndex) const {
    return SetOnSlot(renderer, materialIndex);
  }

  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::string NameForDisplayKRIN() const override { return name; }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

 protected:
  virtual void WriteTo(PropertyBlock& block) const = 0;
  Renderer& SetOnSlot(Renderer& renderer, int materialIndex) const;

 private:
  std::string name;
  PropertyId id;
};

/// A handle for a float, colour, 4-vector, matrix or texture.
template <class T>
class IndexGeneric : public BaseShaderPropertyIndex {
 public:
  using BaseShaderPropertyIndex::BaseShaderPropertyIndex;
  using BaseShaderPropertyIndex::SetOn;

  /// These store the value and write it. A renderer takes it for its first material.
  virtual Material* SetOn(IfAlive<Material> material, const T& value) {
    latestValue = value;
    SetOn(material);
    return material.Get();
  }
  void SetOn(PlainBlock auto& block, const T& value) {
    latestValue = value;
    WriteTo(block);
  }
  Renderer& SetOn(Renderer& renderer, const T& value) {
    latestValue = value;
    return SetOnSlot(renderer, 0);
  }

  /// What the material holds; zero or null when it is not alive.
  T Get(IfAlive<const Material> material) const {
    return material ? ReadFrom(*material) : ReadFrom(PropertyBlock());
  }

  /// What every material sees, whoever set it.
  T GlobalValue() const { return ReadFrom(Shader::Globals()); }
  void SetGlobalValue(const T& value) {
    latestValue = value;
    SetGlobal();
  }
  T GetGlobal() const { return GlobalValue(); }
  void SetGlobal(const T& value) { SetGlobalValue(value); }
  void SetGlobal() { WriteGlobal(); }

  T latestValue = ReadFrom(PropertyBlock());

 protected:
  virtual void WriteGlobal() { WriteTo(Shader::Globals()); }

  void WriteTo(PropertyBlock& block) const override {
    if constexpr (std::same_as<T, Color>) {
      block.SetColor(Id(), latestValue);
    } else {
      block.Set(Id(), latestValue);
    }
  }

 private:
  T ReadFrom(const PropertyBlock& block) const {
    if constexpr (std::same_as<T, float>)
      return block.GetFloat(Id());
    else if constexpr (std::same_as<T, Color>)
      return block.GetColor(Id());
    else if constexpr (std::same_as<T, Vec4>)
      return block.GetVector(Id());
    else if constexpr (std::same_as<T, Mat4>)
      return block.GetMatrix(Id());
    else
      return block.GetTexture(Id());
  }
};

using FloatValue = IndexGeneric<float>;
using VectorValue = IndexGeneric<Vec4>;
using MatrixValue = IndexGeneric<Mat4>;

/// A colour that starts grey, and can be written in linear light.
class ColorFloat4Value final : public IndexGeneric<Color> {
 public:
  explicit ColorFloat4Value(std::string name = {}, bool convertToLinear = false);
  ColorFloat4Value(std::string name, const Color& startingColor, bool convertToLinear = false);

  /// The shared handle of "_TintColor".
  static ColorFloat4Value& tintColor();

  bool ConvertToLinear() const { return _convertToLinear; }
  void SetConvertToLinear(bool convert) { _convertToLinear = convert; }

  /// The latest value, as it is written.
  Color ConvertedColor() const { return _convertToLinear ? latestValue.ToLinear() : latestValue; }

 private:
  void WriteTo(PropertyBlock& block) const override;

  bool _convertToLinear;
};

// The same operations with the target first. Those that write return it.

template <class T>
T Get(IfAlive<const Material> material, const IndexGeneric<T>& property) {
  return property.Get(material);
}

/// Whether the material's shader declares the property.
bool Has(IfAlive<const Material> material, const BaseShaderPropertyIndex& property);

template <class Target>
Target Set(Target&& target, const BaseShaderPropertyIndex& property) {
  property.SetOn(target);
  return std::forward<Target>(target);
}

template <class Target, class T>
Target Set(Target&& target, IndexGeneric<T>& property, const std::type_identity_t<T>& value) {
  property.SetOn(target, value);
  return std::forward<Target>(target);
}

}  // namespace morvaine::ShaderProperty

template <std::derived_from<morvaine::ShaderProperty::BaseShaderPropertyIndex> Handle>
struct std::hash<Handle> {
  std::size_t operator()(const Handle& handle) const {
    return static_cast<std::size_t>(handle.Id().Value());
  }
};
