// A material record.

#include "fuzz_reader.h"
#include "painter/core/material_meta.h"

namespace morvaine::fuzz {

std::string SeedText() {
  MaterialMeta record;
  record.selectedTexture = 3;
  record.usePreviewShader = true;
  // The empty entry in the middle puts a missing texture field between two present ones into the
  // seed.
  record.materialsTextureFields = {std::make_shared<ShaderProperty::TextureValue>("_MainTex"),
                                   nullptr,
                                   std::make_shared<ShaderProperty::TextureValue>("_BumpMap")};
  // An extra entry, written as tag, length and value, goes before the record's own.
  return "kept|1|z|" + record.Encode().ToString();
}

void Read(std::string_view text) {
  MaterialMeta read;
  read.Decode(text);
  MaterialMeta again;
  again.Decode(read.Encode().ToString());
}

}  // namespace morvaine::fuzz
