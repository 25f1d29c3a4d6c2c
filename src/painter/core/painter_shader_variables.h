#pragma once

// The painter's side of its shader contract: the global properties and keywords that it writes,
// every one prefixed "_bwTp_", and the material tags by which it recognises what a shader offers.
// The shaders under assets/shaders/painter read exactly these names.

#include <memory>
#include <string_view>

#include "animation_ui/rounded/shader_tags.h"
#include "shader_properties/shader_property.h"
#include "shader_properties/shader_tags.h"
#include "shader_properties/texture_value.h"

namespace morvaine {

class Texture;

namespace PainterShaderVariables {

using ShaderProperty::ColorFloat4Value;
using ShaderProperty::FloatValue;
using ShaderProperty::TextureValue;
using ShaderProperty::VectorValue;

// Global property handles, in the order of the contract.
inline VectorValue TerrainPosition{"_bwTp_mergeTeraPosition"};
inline VectorValue TerrainTiling{"_bwTp_mergeTerrainTiling"};
inline VectorValue TerrainScale{"_bwTp_mergeTerrainScale"};
inline TextureValue TerrainHeight{"_bwTp_mergeTerrainHeight"};
inline TextureValue TerrainControlMain{"_bwTp_mergeControl"};
inline TextureValue TerrainLight{"_bwTp_TerrainColors"};
inline TextureValue PreviewTexture{"_bwTp_PreviewTex"};
inline FloatValue TexturesInAtlasRow{"_bwTp_AtlasTextures"};
/// One over the aspect correction of the copy being drawn; 1 between copies.
inline FloatValue BufferCopyAspectRatio{"_bwTp_BufferCopyAspectRatio"};
/// (1/width, 1/height, width, height) of a copy's source.
inline VectorValue SourceTextureTexelSize{"_bwTp_BufferSourceTexelSize"};
/// w is the brush size.
inline VectorValue BRUSH_WORLD_POS_FROM{"_bwTp_brushWorldPosFrom"};
/// w is the distance moved.
inline VectorValue BRUSH_WORLD_POS_TO{"_bwTp_brushWorldPosTo"};
/// w is the preview's alpha.
inline VectorValue BRUSH_UV_POS_FROM{"_bwTp_brushUvPosFrom"};
inline VectorValue BRUSH_UV_POS_TO{"_bwTp_brushUvPosTo"};
inline VectorValue BRUSH_EDITED_UV_OFFSET{"_bwTp_brushEditedUVoffset"};
inline VectorValue BRUSH_ATLAS_SECTION_AND_ROWS{"_bwTp_brushAtlasSectionAndRows"};
/// The back buffer, which double-buffered brushes read.
inline TextureValue DESTINATION_BUFFER{"_bwTp_DestBuffer"};
inline FloatValue CopyColorTransparency{"_bwTp_CopyBlitAlpha"};
/// Written in linear light while the configuration paints in linear colour space.
inline ColorFloat4Value BrushColorProperty{"_bwTp_brushColor"};
inline VectorValue ChannelCopySourceMask{"_bwTp_ChannelSourceMask"};
inline VectorValue BrushMaskProperty{"_bwTp_brushMask"};
/// (mask tiling, hardness squared, 1 unless the mask's alpha is flipped, greyscale mask).
inline VectorValue MaskDynamicsProperty{"_bwTp_maskDynamics"};
inline VectorValue MaskOffsetProperty{"_bwTp_maskOffset"};
/// (alpha portion, size, size relative to the texture, blur).
inline VectorValue BrushFormProperty{"_bwTp_brushForm"};
/// (source colour usage, clamp, underlay, ignore source transparency).
inline VectorValue TextureSourceParameters{"_bwTp_srcTextureUsage"};
inline VectorValue cameraPosition_Property{"_bwTp_RTcamPosition"};
/// (alpha limit, pixel jitter, alpha-buffer painting, 0).
inline VectorValue AlphaBufferConfigProperty{"_bwTp_AlphaBufferCfg"};
/// (1/width, 1/height, width, height) of the painted texture.
inline VectorValue OriginalTextureTexelSize{"_bwTp_TargetTexture_TexelSize"};
inline TextureValue SourceMaskProperty{"_bwTp_SourceMask"};
inline TextureValue SourceTextureProperty{"_bwTp_SourceTexture"};
inline TextureValue TransparentLayerUnderProperty{"_bwTp_TransparentLayerUnderlay"};
inline TextureValue AlphaPaintingBuffer{"_bwTp_AlphaBuffer"};

/// Sets "_bwTp_BufferSourceTexelSize" from the texture; a missing texture changes nothing.
void SourceTextureSize(const Texture* texture);
inline void SourceTextureSize(const std::shared_ptr<Texture>& texture) {
  SourceTextureSize(texture.get());
}

// Names.
inline constexpr std::string_view GlobalPropertyPrefix = "g_";
inline constexpr std::string_view TERRAIN_CONTROL_TEXTURE = "_bwTp_mergeControl";
/// Followed by the splat's index.
inline constexpr std::string_view TERRAIN_SPLAT_DIFFUSE = "_bwTp_mergeSplat_";
inline constexpr std::string_view TERRAIN_NORMAL_MAP = "_bwTp_mergeSplatN_";
inline constexpr std::string_view ATLASED_TEXTURES = "_bwTp_AtlasTextures";
inline constexpr std::string_view UV_NORMAL = "_bwTp_UV_NORMAL";
inline constexpr std::string_view UV_ATLASED = "_bwTp_UV_ATLASED";
inline constexpr std::string_view UV_PROJECTED = "_bwTp_UV_PROJECTED";
inline constexpr std::string_view UV_PIXELATED = "_bwTp_UV_PIXELATED";
inline constexpr std::string_view EDGE_WIDTH_FROM_COL_A = "_bwTp_EDGE_WIDTH_FROM_COL_A";
inline constexpr std::string_view BRUSH_TEXCOORD_2 = "_bwTp_BRUSH_TEXCOORD_2";
inline constexpr std::string_view TARGET_TRANSPARENT_LAYER = "_bwTp_TARGET_TRANSPARENT_LAYER";
inline constexpr std::string_view USE_DEPTH_FOR_PROJECTOR = "_bwTp_USE_DEPTH_FOR_PROJECTOR";
inline constexpr std::string_view isAtlasedProperty = "_ATLASED";
/// A texture property whose name holds it can be atlased on an atlased material.
inline constexpr std::string_view isAtlasableDisaplyNameTag = "_ATL";
/// A texture property whose name holds it is painted through the second texture coordinates.
inline constexpr std::string_view isUV2DisaplyNameTag = "_UV2";
inline constexpr std::string_view MESH_PREVIEW_UV2 = "_bwTp_MESH_PREVIEW_UV2";
inline constexpr std::string_view MESH_PREVIEW_LIT = "_bwTp_MESH_PREVIEW_LIT";
inline constexpr std::string_view MESH_PREVIEW_NORMAL = "_bwTp_MESH_PREVIEW_NORMAL";
inline constexpr std::string_view MESH_PREVIEW_VERTCOLOR = "_bwTp_MESH_PREVIEW_VERTCOLOR";
inline constexpr std::string_view MESH_PREVIEW_PROJECTION = "_bwTp_MESH_PREVIEW_PROJECTION";

}  // namespace PainterShaderVariables

/// The material tags that the painter reads, with the values it expects of each.
namespace PainterShaderTags {

// `PixelPerfectUi`, `SpriteRole` and `PerEdgeData`, which the rounded graphics read too, are
// declared with them (animation_ui/rounded/shader_tags.h).

/// Read per texture property: the key is the property's name followed by "_LayerType".
inline const ShaderTag LayerType{"_LayerType"};
namespace LayerTypes {
inline const ShaderTagValue Transparent{"Transparent", LayerType};
}  // namespace LayerTypes

/// Read per texture property, as `LayerType` is.
inline const ShaderTag SamplingMode{"_TextureSampling"};
namespace SamplingModes {
inline const ShaderTagValue Uv1{"UV1", SamplingMode};
inline const ShaderTagValue Uv2{"UV2", SamplingMode};
inline const ShaderTagValue TriplanarProjection{"TriplanarProjection", SamplingMode};
}  // namespace SamplingModes

/// Read per channel property: the role of a vertex-colour channel, as text.
inline const ShaderTag VertexColorRole{"_VertexColorRole"};

/// Names the mesh packaging that a material wants; "Standard" when missing.
inline const ShaderTag MeshSolution{"Solution"};
namespace MeshSolutions {
inline const ShaderTagValue Bevel{"Bevel", MeshSolution};
inline const ShaderTagValue AtlasedProjected{"AtlasedProjected", MeshSolution};
}  // namespace MeshSolutions

}  // namespace PainterShaderTags
}  // namespace morvaine
