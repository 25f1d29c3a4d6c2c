/*
 * Looks the texture record up through the owner on each call; the raw pointer keeps nothing alive.
 */
#include "painter/painting/component_module_base.h"

#include "painter/core/texture_meta.h"
#include "painter/painting/tintwright_painter.h"

namespace morvaine {

TextureMeta* ComponentModuleBase::ImgMeta() const {
  TintwrightPainter* owner = painter.Get();
  return owner ? owner->TexMeta().get() : nullptr;
}

}  // namespace morvaine
