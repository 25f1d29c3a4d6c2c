/*
 * Registers each renderer for its lifetime and keeps its materials and property blocks in separate
 * lists by slot. The lists grow independently, so a slot may have a material without a block, or
 * the reverse.
 */
#include "engine/scene/renderer.h"

#include <stdexcept>

#include "engine/core/instances.h"
#include "engine/graphics/material.h"

namespace morvaine {

Renderer::Renderer() { Instances<Renderer>().push_back(this); }
Renderer::~Renderer() { std::erase(Instances<Renderer>(), this); }

const std::vector<Renderer*>& Renderer::All() { return Instances<Renderer>(); }

int Renderer::RenderQueue() const {
  const std::shared_ptr<Material> material = SharedMaterial();
  return material && material->GetShader() ? material->GetShader()->RenderQueue()
                                           : Shader::kTransparentQueue;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  const std::shared_ptr<Material> material = SharedMaterial();
  // The weak pointer recognises the copy made earlier without keeping it alive once replaced. Only
  // the first slot is copied.
  if (material && material != ownMaterial_.lock()) {
    SetSharedMaterial(material->Clone());
    ownMaterial_ = SharedMaterial();
  }
  return SharedMaterial();
}

const PropertyBlock& Renderer::GetPropertyBlock(int slot) const {
  // Static, so the reference returned for a slot without a block stays valid.
  static const PropertyBlock empty;
  return slot >= 0 && slot < std::ssize(blocks_) ? blocks_[slot] : empty;
}

void Renderer::SetPropertyBlock(PropertyBlock block, int slot) {
  if (slot < 0) throw std::out_of_range("A material slot cannot be negative");
  // Fills any gap with empty blocks: slot 2 on an empty list makes three. Growing can invalidate
  // references that `GetPropertyBlock` returned earlier.
  if (slot >= std::ssize(blocks_)) blocks_.resize(static_cast<std::size_t>(slot) + 1);
  blocks_[slot] = std::move(block);
}

}  // namespace morvaine
