#include "painter/painting/first_stroke_warm_up.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/shader.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"

namespace morvaine {

namespace {

KeywordSet KeywordsOf(std::initializer_list<std::string_view> keywords) {
  KeywordSet set;
  for (std::string_view keyword : keywords) {
    if (!keyword.empty()) set.Set(keyword, true);
  }
  return set;
}

}  // namespace

int WarmFirstStroke(const Brush& brush, const PainterDataAndConfig& cfg) {
  int drawn = 0;
  const auto warm = [&drawn](const std::shared_ptr<Shader>& shader, const KeywordSet& keywords) {
    if (shader) drawn += graphics::WarmVariants(shader, std::span(&keywords, 1));
  };

  BlitModes::Base& gpuMode = brush.GetBlitMode(false);
  const KeywordSet gpu =
      KeywordsOf({brush.GetBrushType(false).ShaderKeyword(false), gpuMode.ShaderKeyword(nullptr)});
  warm(gpuMode.ShaderForDoubleBuffer(), gpu);
  warm(gpuMode.ShaderForSingleBuffer(), gpu);
  if (brush.useAlphaBuffer && gpuMode.SupportsAlphaBufferPainting()) {
    warm(gpuMode.ShaderForAlphaOutput(), gpu);
    warm(gpuMode.ShaderForAlphaBufferBlit(), gpu);
  }
  warm(cfg.brushBufferCopy, {});
  // The texel-exact copy that moves the CPU image to the GPU when the target changes.
  warm(cfg.pixPerfectCopy, {});
  // The plain copy that moves the texture into the painting buffers when the stroke starts.
  warm(Shader::Find("Copy"), {});

  // The preview follows the brush of the target under the pointer, on the GPU or the CPU.
  const std::string_view channels = cfg.previewAlphaChanel ? "PREVIEW_ALPHA" : "PREVIEW_RGB";
  for (bool cpu : {false, true}) {
    const KeywordSet preview =
        KeywordsOf({brush.GetBrushType(cpu).ShaderKeyword(false),
                    brush.GetBlitMode(cpu).ShaderKeyword(nullptr), channels});
    for (const auto& shader : {cfg.previewMesh, cfg.previewBrush, cfg.previewTerrain})
      warm(shader, preview);
  }
  return drawn;
}

}  // namespace morvaine
