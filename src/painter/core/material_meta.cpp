/*
 * Saves, restores and inspects the painter's record of one material. Encoding writes each setting
 * under a short tag and decoding matches those same strings, so a tag has to change in both places
 * at once. The inspectors edit the same fields in place.
 */
#include "painter/core/material_meta.h"

#include "engine/graphics/shader.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/cfg.h"
#include "utilities/bw_engine/editor_services.h"

namespace morvaine {

CfgEncoder MaterialMeta::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  if (material) cody.Add_Reference("mat", material);
  // A texture index of 0 and flags that are false leave no tag, which matches the defaults of a
  // fresh record. Decoding into a record already in use therefore keeps its old value for such a
  // field.
  cody.Add_IfNotZero("texInd", selectedTexture)
      .Add_IfTrue("pv", usePreviewShader)
      .Add_IfTrue("colToV", colorToVertexColorOnMerge)
      .Add("tfs", materialsTextureFields);
  return cody;
}

bool MaterialMeta::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  if (tag == "mat") {
    Decode_Reference(data, material);
  } else if (tag == "texInd") {
    selectedTexture = ToInt(data);
  } else if (tag == "pv") {
    usePreviewShader = ToBool(data);
  } else if (tag == "tfs") {
    Decode_List(data, materialsTextureFields);
  } else if (tag == "colToV") {
    colorToVertexColorOnMerge = ToBool(data);
  } else {
    return false;
  }
  return true;
}

std::string MaterialMeta::NameForDisplayKRIN() const {
  return material ? material->Name() : "Error";
}

bool MaterialMeta::InspectInList(IInspectedList& /*list*/, int ind, int& edited) {
  krin::edit(NameForDisplayKRIN(), material);
  // A click hands this row's index out through `edited`; otherwise the caller's value stays.
  if (krin::Click(icon::Enter)) edited = ind;
  return false;
}

bool MaterialMeta::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Material:", material).nl();
  // Tested after the field above, which can replace or empty the material in this same pass.
  if (material) {
    krin::edit("Shader: ", material->GetShader());
    krin::ClickHighlight(material->GetShader());
    krin::nl();
  }
  krin::toggleIcon("Color to Vertex color on Merge", colorToVertexColorOnMerge).nl();
  krin::edit_List("Textures", materialsTextureFields).nl();
  if (material) {
    const std::vector<std::string> colors = BwEngine::GetColorProperties(material.get());
    if (!colors.empty()) {
      krin::nl("Colors");
      for (const std::string& name : colors) krin::write_ForCopy(name).nl();
    }
  }
  return changed;
}

}  // namespace morvaine
