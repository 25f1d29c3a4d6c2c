// The painted material (the submesh slot), its texture properties, the texture in the selected
// property, and the preview shader that stands in for the material's own while it is edited.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"
#include "engine/ui/graphic.h"
#include "inspector_gui/game_view.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/mesh_editing.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_math.h"
#include "utilities/collections.h"
#include "utilities/format.h"

namespace morvaine {

namespace TEF = TextureEditorExtensionFunctions;

namespace {

ShaderProperty::TextureValue& PreviewTextureProperty() {
  return PainterShaderVariables::PreviewTexture;
}

}  // namespace

// --- Material slot

std::shared_ptr<Material> TintwrightPainter::GetMaterial(bool restoreOriginalShader) {
  if (restoreOriginalShader) CheckSetOriginalShader();
  if (meshRenderer) {
    const auto& materials = meshRenderer->SharedMaterials();
    if (materials.empty()) return nullptr;
    BwMath::ClampIndexToCount(materials, selectedSubMesh, 0);
    return materials[selectedSubMesh];
  }
  if (uiGraphic) {
    // A graphic without a material of its own draws with the one that every sprite shares, the
    // inspector's window among them: the preview shader and the tiling go on a copy of its own.
    if (uiGraphic->GetMaterial() == Material::DefaultSprite())
      uiGraphic->SetMaterial(Material::DefaultSprite()->Clone());
    return uiGraphic->GetMaterial();
  }
  if (terrain) return terrain->MaterialTemplate();
  return nullptr;
}

void TintwrightPainter::SetMaterial(std::shared_ptr<morvaine::Material> material) {
  if (meshRenderer && selectedSubMesh >= 0 &&
      selectedSubMesh < static_cast<int>(meshRenderer->SharedMaterials().size())) {
    std::vector<std::shared_ptr<morvaine::Material>> materials = meshRenderer->SharedMaterials();
    materials[selectedSubMesh] = std::move(material);
    meshRenderer->SetSharedMaterials(std::move(materials));
  } else if (terrain) {
    terrain->SetMaterialTemplate(std::move(material));
  } else if (uiGraphic) {
    uiGraphic->SetMaterial(std::move(material));
  } else {
    _fallbackMaterial = std::move(material);
  }
}

std::vector<std::shared_ptr<Material>> TintwrightPainter::Materials() {
  if (terrain || uiGraphic) {
    std::shared_ptr<morvaine::Material> material = GetMaterial(false);
    return {material ? material : _fallbackMaterial};
  }
  if (meshRenderer) return meshRenderer->SharedMaterials();
  return {_fallbackMaterial};
}

void TintwrightPainter::SetMaterials(std::vector<std::shared_ptr<morvaine::Material>> materials) {
  if (meshRenderer) {
    meshRenderer->SetSharedMaterials(std::move(materials));
    return;
  }
  std::shared_ptr<morvaine::Material> first = materials.empty() ? nullptr : materials.front();
  if (uiGraphic)
    uiGraphic->SetMaterial(std::move(first));
  else if (terrain)
    terrain->SetMaterialTemplate(std::move(first));
  else
    _fallbackMaterial = std::move(first);
}

std::shared_ptr<MaterialMeta> TintwrightPainter::MatDta() {
  return TEF::GetMaterialPainterMeta(GetMaterial(false));
}

int TintwrightPainter::SelectedTexture() {
  const std::shared_ptr<MaterialMeta> record = MatDta();
  return record ? record->selectedTexture : 0;
}

void TintwrightPainter::SetSelectedTexture(int index) {
  if (const std::shared_ptr<MaterialMeta> record = MatDta()) record->selectedTexture = index;
}

// --- Texture properties

const std::vector<TextureProperty>& TintwrightPainter::GetAllTextureNames() {
  const std::shared_ptr<MaterialMeta> recordHolder = MatDta();
  MaterialMeta* record = recordHolder.get();
  if (!record) {
    _lastTextureNames.clear();
    _lastFetchedTextureNamesFor = nullptr;
    return _lastTextureNames;
  }

  // The stored list is written only where the shader can be read, so it is built here from the
  // shader itself: while the preview is on, from the shader that the preview replaced.
  const std::shared_ptr<morvaine::Material> material = GetMaterial(false);
  const std::shared_ptr<Shader> shader = NotUsingPreview()
                                             ? (material ? material->GetShader() : nullptr)
                                             : previewHolderOriginalShader;

  if (record == _lastFetchedTextureNamesFor && !_lastTextureNames.empty() &&
      _lastTextureNamesShader.lock() == shader)
    return _lastTextureNames;

  if (!shader) {
    // Nothing to read: keep what the record stored.
    _lastTextureNames = record->materialsTextureFields;
  } else {
    _lastTextureNames.clear();
    for (const ShaderDeclaration::Property& property : shader->Declaration().properties) {
      if (property.kind != PropertyKind::Texture) continue;
      const std::string& name = property.id.Name();
      if (name == PreviewTextureProperty().Name()) continue;
      if (terrain &&
          (name.find("_Splat") != std::string::npos || name.find("_Normal") != std::string::npos))
        continue;
      _lastTextureNames.push_back(std::make_shared<ShaderProperty::TextureValue>(name));
    }
    std::vector<ShaderProperty::TextureValue> extra;
    for (const std::shared_ptr<ComponentModuleBase>& module : Modules())
      if (module) module->GetNonMaterialTextureNames(extra);
    // A shader may also declare what a module offers (a terrain shader its height map): it is
    // listed once.
    for (ShaderProperty::TextureValue& property : extra) {
      if (std::ranges::none_of(_lastTextureNames,
                               [&](const TextureProperty& listed) { return *listed == property; }))
        _lastTextureNames.push_back(std::make_shared<ShaderProperty::TextureValue>(property));
    }

    // Handles already stored keep their identity, so that pending downloads still match.
    for (TextureProperty& property : _lastTextureNames) {
      for (const TextureProperty& stored : record->materialsTextureFields) {
        if (stored && *stored == *property) {
          property = stored;
          break;
        }
      }
    }
    record->materialsTextureFields = _lastTextureNames;
  }
  _lastFetchedTextureNamesFor = record;
  _lastTextureNamesShader = shader;
  return _lastTextureNames;
}

TextureProperty TintwrightPainter::GetMaterialTextureProperty() {
  const std::vector<TextureProperty>& names = GetAllTextureNames();
  const int index = SelectedTexture();
  if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
  return names[index];
}

// --- Reading the texture

std::shared_ptr<Texture> TintwrightPainter::GetTextureOnMaterial() {
  const auto shown = [this]() -> std::shared_ptr<Texture> {
    if (!NotUsingPreview()) {
      if (meshEditing) return nullptr;
      if (!terrain) {
        const std::shared_ptr<morvaine::Material> material = GetMaterial(false);
        return material ? PreviewTextureProperty().Get(material) : nullptr;
      }
    }
    const TextureProperty property = GetMaterialTextureProperty();
    if (!property) return nullptr;
    for (const std::shared_ptr<ComponentModuleBase>& module : Modules()) {
      std::shared_ptr<Texture> texture;
      if (module && module->GetTexture(*property, texture)) return texture;
    }
    return property->Get(GetMaterial(false));
  };
  // A material kept across scenes, as the configuration's default one is, may still name a
  // texture destroyed with the scene that made it. That is no texture: strokes would go into it
  // and be lost, so the slot counts as empty and offers a new one.
  std::shared_ptr<Texture> texture = shown();
  return IsAlive(texture.get()) ? texture : nullptr;
}

// --- Writing the texture

void TintwrightPainter::ListIfShowingBuffers(const std::shared_ptr<TextureMeta>& record,
                                             const std::shared_ptr<Texture>& shown,
                                             const std::shared_ptr<morvaine::Material>& material,
                                             const TextureProperty& property) {
  if (!material || !record || !TEF::IsBigRenderTexturePair(shown.get())) return;
  if (PainterCamera* camera = PainterCamera::Inst()) {
    camera->ChangeBufferTarget(record, TEF::GetMaterialPainterMeta(material), property, this);
  }
}

std::shared_ptr<TextureMeta> TintwrightPainter::SetTextureOnMaterial(
    const TextureProperty& property, const std::shared_ptr<Texture>& texture,
    const std::shared_ptr<morvaine::Material>& material) {
  std::shared_ptr<TextureMeta> record = TEF::GetTextureMeta(texture);

  if (property) {
    if (record) {
      if (PainterDataAndConfig* cfg = Cfg()) TEF::AddIfNew(cfg->recentTextures, *property, record);
    }
    for (const std::shared_ptr<ComponentModuleBase>& module : Modules()) {
      if (module && module->SetTextureOnMaterial(*property, record.get())) return record;
    }
  }

  if (!material) return record;

  if (property) {
    const std::shared_ptr<Texture> shown = TEF::CurrentTexture(record.get());
    property->SetOn(material, shown);
    // A material that now shows the painting buffers, as one given their owner from the list of
    // recent textures does, gets the owner's texture back with the others when the buffers change
    // hands or go; else it would go on showing buffers that hold another image, or none.
    ListIfShowingBuffers(record, shown, material, property);
  }

  // The preview shows the texture only on the material that it was given to: the painter may be
  // previewing another one now, as when the buffers' last owner goes back to its old material.
  if (!NotUsingPreview() && !terrain && material == GetMaterial(false)) {
    SetTextureOnPreview(texture);
  }

  return record;
}

std::shared_ptr<TextureMeta> TintwrightPainter::SetTextureOnMaterial(
    const TextureProperty& property, const std::shared_ptr<Texture>& texture) {
  std::shared_ptr<TextureMeta> record = SetTextureOnMaterial(property, texture, GetMaterial(true));
  CheckPreviewShader();
  return record;
}

std::shared_ptr<TextureMeta> TintwrightPainter::SetTextureOnMaterial(
    const std::shared_ptr<Texture>& texture) {
  return SetTextureOnMaterial(GetMaterialTextureProperty(), texture);
}

std::shared_ptr<TextureMeta> TintwrightPainter::SetTextureOnMaterial(TextureMeta& record) {
  return SetTextureOnMaterial(TEF::CurrentTexture(&record));
}

void TintwrightPainter::RemoveTextureFromMaterial() { SetTextureOnMaterial(nullptr); }

void TintwrightPainter::SetTextureOnPreview(const std::shared_ptr<Texture>& texture) {
  if (meshEditing) return;
  const std::shared_ptr<morvaine::Material> material = GetMaterial(false);
  const std::shared_ptr<TextureMeta> record = TEF::GetTextureMeta(texture);
  const std::shared_ptr<Texture> shown = TEF::CurrentTexture(record.get());
  PreviewTextureProperty().SetOn(material, shown);
  // A preview of the painting buffers is given their owner's texture back with the materials
  // that show them, whatever its slot shows; else it would show buffers that are gone.
  ListIfShowingBuffers(record, shown, material, GetMaterialTextureProperty());
  if (record && material) {
    PreviewTextureProperty().SetOffset(material, PreviewOffset(*record));
    PreviewTextureProperty().SetTiling(material, PreviewTiling(*record));
  }
}

// A UI graphic's vertices carry the texture's own coordinates, those of the sprite's part of it,
// so the preview takes them as they are; the record's tiling maps the graphic's rectangle.
Vec2 TintwrightPainter::PreviewTiling(const TextureMeta& record) const {
  return IsUiGraphicPainter() ? Vec2(1, 1) : record.tiling;
}

Vec2 TintwrightPainter::PreviewOffset(const TextureMeta& record) const {
  return IsUiGraphicPainter() ? Vec2(0, 0) : record.offset;
}

void TintwrightPainter::ChangeTexture(const std::shared_ptr<Texture>& texture) {
  textureWasChanged = false;
  const TextureProperty property = GetMaterialTextureProperty();
  if (!texture) {
    RemoveTextureFromMaterial();
    return;
  }
  std::shared_ptr<TextureMeta> record = TEF::GetImgDataIfExists(texture);
  if (!record) {
    record = std::make_shared<TextureMeta>();
    record->Init(texture);
    record->useTexCoord2 = property && property->Name().find("_UV2") != std::string::npos;
  }
  SetTextureOnMaterial(property, texture);
  UpdateOrSetTexTarget(record->target);
  UpdateTilingFromMaterial();
}

void TintwrightPainter::ChangeTexture(TextureMeta& record) {
  ChangeTexture(TEF::CurrentTexture(&record));
}

void TintwrightPainter::OnChangedTexture_OnMaterial() {
  if (terrain && !NotUsingPreview()) return;
  ChangeTexture(GetTextureOnMaterial());
}

// --- Tiling and offset

void TintwrightPainter::UpdateTilingFromMaterial() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  const std::shared_ptr<morvaine::Material> material = GetMaterial(false);
  if (NotUsingPreview() || terrain || IsUiGraphicPainter()) {
    const TextureProperty property = GetMaterialTextureProperty();
    if (!property) return;
    for (const std::shared_ptr<ComponentModuleBase>& module : Modules()) {
      if (module && module->UpdateTilingFromMaterial(*property)) return;
    }
    if (record && material) {
      record->tiling = property->GetTiling(material);
      record->offset = property->GetOffset(material);
    }
  } else if (record) {
    record->tiling = PreviewTextureProperty().GetTiling(material);
    record->offset = PreviewTextureProperty().GetOffset(material);
  }
}

void TintwrightPainter::UpdateTilingToMaterial() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  const std::shared_ptr<morvaine::Material> material = GetMaterial(false);
  if (!record || !material) return;
  if (NotUsingPreview() || terrain) {
    const TextureProperty property = GetMaterialTextureProperty();
    if (!property) return;
    property->SetTiling(material, record->tiling);
    property->SetOffset(material, record->offset);
  } else {
    PreviewTextureProperty().SetTiling(material, PreviewTiling(*record));
    PreviewTextureProperty().SetOffset(material, PreviewOffset(*record));
  }
}

// --- Preview shader

void PreviewShaderHolder::CheckSetOriginalShader() {
  if (!previewHolderMaterial) return;
  previewHolderMaterial->SetShader(previewHolderOriginalShader);
  previewHolderMaterial = nullptr;
  previewHolderOriginalShader = nullptr;
  if (PainterCamera* camera = PainterCamera::Inst()) camera->FinalizePreviousAlphaDataTarget();
}

bool TintwrightPainter::NotUsingPreview() {
  return !previewHolderMaterial || previewHolderMaterial != GetMaterial(false);
}

void TintwrightPainter::SetOriginalShaderOnThis() {
  if (previewHolderMaterial && previewHolderMaterial == GetMaterial(false))
    CheckSetOriginalShader();
}

void TintwrightPainter::CheckPreviewShader() {
  const std::shared_ptr<MaterialMeta> record = MatDta();
  if (!record) return;
  if (!IsCurrentTool() || (LockTextureEditing() && !IsEditingThisMesh())) {
    SetOriginalShaderOnThis();
  } else if (record->usePreviewShader && NotUsingPreview()) {
    SetPreviewShader();
  }
}

void TintwrightPainter::SetPreviewShader() {
  const std::shared_ptr<morvaine::Material> material = GetMaterial(false);

  if (previewHolderMaterial) {
    if (previewHolderMaterial == material) return;
    CheckSetOriginalShader();
  }

  const IMeshEditing* editing = IMeshEditing::Current();
  if (meshEditing && editing && editing->Target() && editing->Target() != this) return;

  const std::shared_ptr<TextureMeta> record = TexMeta();
  const std::shared_ptr<Texture> texture = TEF::CurrentTexture(record.get());

  if (!texture && !meshEditing) {
    if (const std::shared_ptr<MaterialMeta> materialRecord = MatDta())
      materialRecord->usePreviewShader = false;
    return;
  }

  if (!material) {
    InstantiateMaterial(false);
    return;
  }

  std::shared_ptr<Shader> shader;
  PainterDataAndConfig* cfg = Cfg();
  if (meshEditing) {
    shader = cfg ? cfg->previewMesh : nullptr;
  } else if (terrain) {
    shader = cfg ? cfg->previewTerrain : nullptr;
  } else {
    for (IPainterManagerModuleBrush* plugin : CameraModuleBase::BrushPlugins()) {
      shader = plugin->GetPreviewShader(*this);
      if (shader) break;
    }
    if (!shader && cfg) shader = cfg->previewBrush;
  }

  if (!shader) {
    Log::Error("Preview shader not found");
    return;
  }

  previewHolderOriginalShader = material->GetShader();
  previewHolderMaterial = material;
  material->SetShader(shader);

  if (texture && !meshEditing) SetTextureOnPreview(texture);

  if (const std::shared_ptr<MaterialMeta> materialRecord = MatDta())
    materialRecord->usePreviewShader = true;
  Update_Brush_Parameters_For_Preview_Shader();
}

void TintwrightPainter::Update_Brush_Parameters_For_Preview_Shader() {
  const std::shared_ptr<TextureMeta> record = TexMeta();
  if (!record || NotUsingPreview()) return;
  morvaine::PaintCommand::ForPainterComponent& command = PaintCommand();
  command.SetTextureData(record);
  if (PainterCamera* camera = PainterCamera::Inst())
    camera->SHADER_BRUSH_UPDATE(morvaine::PaintCommand::Reset(command));
  for (const std::shared_ptr<ComponentModuleBase>& module : Modules())
    if (module) module->Update_Brush_Parameters_For_Preview_Shader();
  PainterCamera::_previewAlpha = 1;
}

// --- New material

std::shared_ptr<Material> TintwrightPainter::InstantiateMaterial(bool /*saveIt*/) {
  CheckSetOriginalShader();

  std::shared_ptr<TextureMeta> record = TexMeta();
  const TexTarget target = record ? record->target : TexTarget::Texture2D;
  if (record && GetMaterial(false)) UpdateOrSetTexTarget(TexTarget::Texture2D);

  InitIfNotInitialized();

  std::shared_ptr<morvaine::Material> source = GetMaterial(true);
  PainterDataAndConfig* cfg = Cfg();
  if (source || !terrain) {
    // The copy gets a record of its own; it keeps the choices of the source's record, or the
    // painter would lose the selected property and paint nothing.
    const std::shared_ptr<MaterialMeta> sourceRecord =
        source ? TEF::GetMaterialPainterMeta(source) : nullptr;
    const int selected = sourceRecord ? sourceRecord->selectedTexture : 0;
    const bool usePreview = sourceRecord && sourceRecord->usePreviewShader;
    std::vector<TextureProperty> fields;
    if (sourceRecord) fields = sourceRecord->materialsTextureFields;

    if (!source && cfg) source = cfg->defaultMaterial;
    std::shared_ptr<morvaine::Material> copy =
        source ? source->Clone() : std::make_shared<morvaine::Material>();
    SetMaterial(copy);

    if (const std::shared_ptr<MaterialMeta> copyRecord = TEF::GetMaterialPainterMeta(copy)) {
      copyRecord->selectedTexture = selected;
      copyRecord->usePreviewShader = usePreview;
      if (copyRecord->materialsTextureFields.empty()) copyRecord->materialsTextureFields = fields;
    }
    CheckPreviewShader();
  } else {
    auto created = std::make_shared<morvaine::Material>(cfg ? cfg->previewTerrain : nullptr);
    created->SetName(created->Name() + "_Terrain material");
    terrain->SetMaterialTemplate(std::move(created));
  }

  if (const std::shared_ptr<morvaine::Material> material = GetMaterial(false))
    material->SetName(GetObject().Name());

  OnChangedTexture_OnMaterial();
  if (TexMeta() && GetMaterial(false)) UpdateOrSetTexTarget(target);

  krin::GameView::ShowNotification(BwUtils::F("Instantiating Material on {0}", GetObject().Name()));
  return GetMaterial(false);
}

}  // namespace morvaine
