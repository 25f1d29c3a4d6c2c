/*
 * Gives a decal its display label and its inspector, which edits the name, type and two textures
 * and reports whether anything changed.
 */
#include "painter/core/volumetric_decal.h"

#include "engine/core/enum_names.h"
#include "engine/graphics/texture.h"
#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine::BrushTypes {

std::string VolumetricDecal::NameForDisplayKRIN() const {
  return BwUtils::F("{0} ({1})", decalName, std::string(EnumName(type)));
}

bool VolumetricDecal::Inspect() {
  // Created before the fields so that it covers the edits below.
  const krin::ChangeWatch changed;
  krin::edit(decalName).nl();
  krin::write({"GetBrushType", 40});
  krin::editEnum(type).nl();
  krin::edit("Height Map", heightMap).nl();
  krin::edit("Overlay", overlay).nl();
  return changed;
}

}  // namespace morvaine::BrushTypes
