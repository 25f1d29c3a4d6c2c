/*
 * Keeps a material's own values over the defaults that its shader declares. A texture's tiling and
 * offset share one vector, tiling in xy and offset in zw, stored under the texture's name with
 * "_ST" added, so each of the two setters first reads the half that it must leave alone.
 */
#include "engine/graphics/material.h"

namespace morvaine {
namespace {

PropertyId TransformOf(PropertyId texture) { return texture.Name() + "_ST"; }

}  // namespace

Material::Material(std::shared_ptr<Shader> shader)
    : Object(shader ? shader->Name() : ""), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(Shader::Find(shaderName));
}

const std::shared_ptr<Material>& Material::DefaultSprite() {
  // Made at the first call and shared by all callers, so a change to it shows wherever it is used.
  static const auto material = Create("Sprites/Default");
  return material;
}

const std::shared_ptr<Material>& Material::AdditiveSprite() {
  static const auto material = Create("Sprites/Additive");
  return material;
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shader_);
  copy->SetName(Name());
  copy->PropertyBlock::operator=(*this);
  copy->keywords_ = keywords_;
  return copy;
}

std::string Material::Tag(std::string_view key, std::string_view defaultValue,
                          bool searchFallBacks) const {
  return shader_ ? shader_->Tag(key, defaultValue, searchFallBacks) : std::string(defaultValue);
}

std::shared_ptr<Texture> Material::MainTexture() const { return GetTexture("_MainTex"); }

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
  SetTexture("_MainTex", std::move(texture));
}

Vec2 Material::TextureScale(PropertyId texture) const { return TextureTransform(texture); }

Vec2 Material::TextureOffset(PropertyId texture) const {
  const Vec4 transform = TextureTransform(texture);
  return {transform.z, transform.w};
}

void Material::SetTextureScale(PropertyId texture, Vec2 scale) {
  SetVector(TransformOf(texture), {scale, TextureOffset(texture)});
}

void Material::SetTextureOffset(PropertyId texture, Vec2 offset) {
  // With no transform set or declared, an offset of (0.5, 0) is stored as (1, 1, 0.5, 0).
  SetVector(TransformOf(texture), {TextureScale(texture), offset});
}

const PropertyValue* Material::Default(PropertyId id) const {
  return shader_ ? shader_->Declaration().defaults.Find(id) : nullptr;
}

Vec4 Material::TextureTransform(PropertyId texture) const {
  // `get_if` gives null for a missing value as well as for one that is not a `Vec4`; the texture
  // is then neither scaled nor moved.
  const Vec4* transform = std::get_if<Vec4>(Find(TransformOf(texture)));
  return transform ? *transform : Vec4(1, 1, 0, 0);
}

}  // namespace morvaine
