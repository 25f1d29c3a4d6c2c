/*
 * Switches shader keywords and reads material properties through handles that may hold nothing
 * alive. Most functions test the handle first, while `GetKeyword` goes straight through it.
 */
#include "utilities/bw_engine/materials.h"

namespace morvaine::BwEngine {

void SetShaderKeyword(IfAlive<Material> material, std::string_view keyword, bool on) {
  if (material && !keyword.empty()) material->Keywords().Set(keyword, on);
}

void SetShaderKeyword(std::string_view keyword, bool on) {
  if (!keyword.empty()) Shader::GlobalKeywords().Set(keyword, on);
}

void ToggleShaderKeywords(bool value, std::string_view ifTrue, std::string_view ifFalse) {
  // Off comes before on, so a keyword given under both names ends up on. An empty name on either
  // side is skipped.
  SetShaderKeyword(value ? ifFalse : ifTrue, false);
  SetShaderKeyword(value ? ifTrue : ifFalse, true);
}

bool GetKeyword(IfAlive<const Material> material, std::string_view keyword) {
  return material->Keywords().Has(keyword);
}

bool HasTag(IfAlive<const Material> material, std::string_view tag, bool /*searchFallbacks*/,
            std::string_view defaultValue) {
  // A live material without the tag still yields true if the default is not empty; a missing
  // material yields false regardless.
  return material && !material->Tag(tag, defaultValue).empty();
}

std::shared_ptr<Material> MaterialWhatever(IfAlive<Renderer> renderer) {
  return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace morvaine::BwEngine
