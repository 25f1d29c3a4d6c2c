#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/material.h"
#include "engine/scene/renderer.h"
#include "utilities/if_alive.h"

namespace morvaine::BwEngine {

/// Switches a keyword on one material, or for all. An empty keyword does nothing.
void SetShaderKeyword(IfAlive<Material> material, std::string_view keyword, bool on);
void SetShaderKeyword(std::string_view keyword, bool on);

/// Switches one of two global keywords on, and the other off.
void ToggleShaderKeywords(bool value, std::string_view ifTrue, std::string_view ifFalse);

/// Throws for a material that is not alive.
bool GetKeyword(IfAlive<const Material> material, std::string_view keyword);

/// Whether the shader's tag, or else the default, is not empty. Shaders have no fallbacks to
/// search.
bool HasTag(IfAlive<const Material> material, std::string_view tag, bool searchFallbacks = false,
            std::string_view defaultValue = {});

/// The renderer's own copy of its material; null for a missing renderer.
std::shared_ptr<Material> MaterialWhatever(IfAlive<Renderer> renderer);

}  // namespace morvaine::BwEngine
