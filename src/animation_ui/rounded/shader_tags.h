#pragma once

#include "shader_properties/shader_tags.h"

/// The tags by which a rounded shader says what it needs of its graphic.
namespace morvaine::PainterShaderTags {

inline const ShaderTag PixelPerfectUi{"PixelPerfectUI"};
namespace PixelPerfectUis {
inline const ShaderTagValue Simple{"Simple", PixelPerfectUi};
inline const ShaderTagValue Position{"Position", PixelPerfectUi};
inline const ShaderTagValue AtlasedPosition{"AtlasedPosition", PixelPerfectUi};
inline const ShaderTagValue FadePosition{"FadePosition", PixelPerfectUi};
}  // namespace PixelPerfectUis

inline const ShaderTag SpriteRole{"SpriteRole"};
namespace SpriteRoles {
inline const ShaderTagValue Hide{"Hide", SpriteRole};
inline const ShaderTagValue Tile{"Tile", SpriteRole};
inline const ShaderTagValue Normal{"Normal", SpriteRole};
}  // namespace SpriteRoles

inline const ShaderTag PerEdgeData{"PerEdgeData"};
namespace PerEdgeRoles {
inline const ShaderTagValue UnlinkedCourners{"Unlinked", PerEdgeData};
inline const ShaderTagValue LinkedCourners{"Linked", PerEdgeData};
}  // namespace PerEdgeRoles

}  // namespace morvaine::PainterShaderTags
