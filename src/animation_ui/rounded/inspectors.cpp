#include <algorithm>
#include <optional>

#include "animation_ui/rounded/modules.h"
#include "animation_ui/rounded/shader_tags.h"
#include "animation_ui/rounded_graphic.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/bw_engine/materials.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

namespace tags = PainterShaderTags;
using PositionDataType = RoundedGraphic::PositionDataType;

constexpr std::string_view info =
    "Rounded Graphic component provides additional data to pixel perfect UI shaders. Those shaders "
    "will often not display correctly in the scene view. Also they may be tricky at times so take "
    "note of all the warnings and hints that my show in this inspector. When Canvas is set To "
    "ScreenSpace-Camera it will also provide adjustive softening when scaled";

std::optional<PositionDataType> PositionDataFor(const Material& material) {
  if (tags::PixelPerfectUis::Position.Has(material)) return PositionDataType::ScreenPosition;
  if (tags::PixelPerfectUis::AtlasedPosition.Has(material)) return PositionDataType::AtlasPosition;
  if (tags::PixelPerfectUis::FadePosition.Has(material)) return PositionDataType::FadeOutPosition;
  return std::nullopt;
}

/// A warning with a button under it. True when that is clicked.
bool Complain(std::string_view warning, std::string_view remedy) {
  krin::writeWarning(warning);
  return krin::Click(remedy).nl();
}

}  // namespace

/// One pass of a graphic's inspector, a section to a function.
class RoundedGraphicInspector {
 public:
  explicit RoundedGraphicInspector(RoundedGraphic& graphic)
      : graphic_(graphic),
        material_(graphic.GetMaterial()),
        expected_(PositionDataFor(*material_)) {}

  void Draw() {
    CheckCanvas();
    EditCorners();
    EditMaterial();
    Color color = graphic_.GetColor();
    if (krin::edit(color).nl()) graphic_.SetColor(color);
    EditPositionData();
    EditSprite();
    EditPointer();
  }

 private:
  void CheckCanvas() {
    Canvas* canvas = graphic_.GetCanvas();
    if (!canvas) return krin::writeWarning("No Canvas");

    const auto require = [&](Canvas::Channel channel, std::string_view warning,
                             std::string_view remedy) {
      if (!canvas->HasChannel(channel) && Complain(warning, remedy))
        canvas->SetChannel(channel, true);
    };
    const bool fed = expected_ && graphic_.feedPositionData;
    require(Canvas::Channel::TexCoord1,
            "Material requires Canvas to pass Edges data trough Texture Coordinate 1 data channel",
            "Fix Canvas Texture Coordinate 1");
    if (fed) {
      require(Canvas::Channel::TexCoord2,
              "Material requires Canvas to pass Position Data trough Texcoord2 channel",
              "Fix Canvas ");
    }
    if (expected_ == PositionDataType::AtlasPosition ||
        (fed && expected_ == PositionDataType::FadeOutPosition)) {
      require(Canvas::Channel::TexCoord3, "Material requires Canvas to pass Texoord3 channel",
              "Fix Canvas");
    }

    if (canvas->GetRenderMode() != Canvas::RenderMode::World) return;
    krin::writeWarning("Rounded UI isn't always working on world space UI yet.");
    if (krin::Click("Change to Overlay")) canvas->SetRenderMode(Canvas::RenderMode::ScreenOverlay);
    if (krin::Click("Change to Camera").nl())
      canvas->SetRenderMode(Canvas::RenderMode::ScreenCamera);
  }

  void EditCorners() {
    bool linked = graphic_.LinkedCorners();
    BwEngine::SetShaderKeyword(material_, RoundedGraphic::UNLINKED_VERTICES, !linked);
    if (tags::PerEdgeData.Has(material_) &&
        tags::PerEdgeRoles::LinkedCourners.Has(material_) != linked &&
        Complain(linked ? "Material expects edge data to be Unlinked"
                        : "Material expects edge data to be linked",
                 "FIX")) {
      linked = !linked;
    }
    krin::toggle(linked, icon::Link, icon::UnLinked, "Linked corners").nl();
    graphic_.SetLinkedCorners(linked);

    for (int i = 0; i < (linked ? 1 : 4); ++i) {
      const std::string label =
          linked ? "Courners" : EnumName(static_cast<RoundedGraphic::Corner>(i));
      krin::edit01(label, graphic_._roundedCorners[i]).nl();
    }
  }

  void EditMaterial() {
    static std::vector<std::shared_ptr<Material>> _compatibleMaterials;
    std::erase_if(_compatibleMaterials, [](const auto& material) { return !IsAlive(material); });
    std::shared_ptr<Shader> shader = material_->GetShader();
    if (!tags::PixelPerfectUi.Has(material_)) {
      krin::writeWarning(BwUtils::F("{0} doesn't have {1} tag", shader ? shader->Name() : "NULL",
                                    tags::PixelPerfectUi.tag));
    } else if (std::ranges::count(_compatibleMaterials, material_) == 0) {
      _compatibleMaterials.push_back(material_);
    }

    std::shared_ptr<Material> material = material_;
    if (krin::select("Material", material, std::as_const(_compatibleMaterials)).nl()) {
      graphic_.SetMaterial(material);
    }
    if (krin::select("Shader", shader, RoundedGraphic::CompatibleShaders(),
                     {.stripSlashes = true})) {
      // The default material is that of every plain image too.
      if (material == Material::DefaultSprite()) material = material->Clone();
      material->SetShader(shader);
      graphic_.SetMaterial(material);
    }
    if (ShaderTags::ShaderTip.Has(material_)) {
      krin::FullWindowService::DocumentationClickOpen(ShaderTags::ShaderTip.Get(material_),
                                                      "Tip from shader tag");
    }
    if (krin::Click(icon::Refresh, "Refresh compatible Shaders list").nl()) {
      RoundedGraphic::_compatibleShaders.clear();
    }
  }

  void EditPositionData() {
    krin::toggleIcon("Position Data", graphic_.feedPositionData).nl();
    if (!graphic_.feedPositionData) {
      if (expected_) krin::writeWarning("Shader expects Position data");
      return;
    }

    PositionDataType& type = graphic_._positionDataType;
    krin::editEnum("Position: ", type);
    krin::FullWindowService::DocumentationClickOpen(
        "Shaders that use position data often don't look right in the scene view.",
        "Camera dependancy warning")
        .nl();
    if (!expected_) {
      krin::writeWarning(
          "Shader doesn't have any PixelPerfectUI Position Tags. Position updates may not be "
          "needed");
    } else if (expected_ != type && expected_ == PositionDataType::ScreenPosition) {
      krin::writeWarning("Shader is expecting Screen Position");
    } else if (expected_ != type && expected_ == PositionDataType::AtlasPosition) {
      krin::writeWarning("Shader is expecting Atlased Position");
    }

    // Our atlases never rotate a picture, but they do cut off its transparent margins.
    const std::shared_ptr<Sprite>& sprite = graphic_.GetSprite();
    if (type == PositionDataType::AtlasPosition && IsAlive(sprite) &&
        sprite->Trim().Size() != sprite->Size()) {
      krin::writeWarning("Tight Packing is not supported by rounded UI");
    }
    if (type == PositionDataType::FadeOutPosition)
      krin::edit("Fade out at", graphic_.faeOutUvPosition).nl();
  }

  void EditSprite() {
    if (tags::SpriteRoles::Hide.Has(material_)) return;
    krin::edit(tags::SpriteRole.Get(material_, false, "Sprite"), graphic_.GetSprite()).nl();
    RectTransform& rect = graphic_.GetRectTransform();
    const Vec2 native = graphic_.SpriteRect().Size();
    if (IsAlive(graphic_.GetSprite()) && rect.Size() != native &&
        krin::Click("Set Native Size").nl()) {
      rect.SetSize(native);
    }
  }

  void EditPointer() {
    bool maskable = graphic_.IsMaskable();
    if (krin::toggleIcon("Maskable", maskable)) graphic_.SetMaskable(maskable);
    krin::FullWindowService::DocumentationClickOpen("Will the graphic work with Masking").nl();

    bool clickable = graphic_.IsRaycastTarget();
    if (krin::toggleIcon({"Click-able", "Is RayCast Target"}, clickable).nl())
      graphic_.SetRaycastTarget(clickable);
    if (clickable) krin::edit_Property("On Click").nl();
  }

  RoundedGraphic& graphic_;
  const std::shared_ptr<Material> material_;
  const std::optional<PositionDataType> expected_;
};

bool RoundedGraphic::Inspect() {
  inspected = this;
  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(*this);
  krin::FullWindowService::DocumentationClickOpen(info, "About Rounded Graphic").nl();
  if (!_showModules) RoundedGraphicInspector(*this).Draw();

  RoundedButtonModuleBase::all();  // The list offers the registered classes.
  if (krin::enter_List("Modules", _modules, _inspectedModule, _showModules).nl()) {
    StdExtensions::SaveCfgData(*this);
  }
  if (changed) SetVerticesDirty();
  return changed;
}

bool RoundedButtonStretchedUniformOffset::Inspect() {
  if (!RoundedGraphic::inspected) return false;
  const krin::ChangeWatch changed;
  RectTransform& rect = RoundedGraphic::inspected->GetRectTransform();
  if (rect.AnchorMin() != Vec2(0) || rect.AnchorMax() != Vec2(1)) {
    if (krin::Click("Stretch Anchors").nl()) rect.SetAnchors(Vec2(0), Vec2(1));
    return changed;
  }

  if (krin::Click(BwUtils::F("Refresh size ({0})", size)).nl()) {
    size = std::max(std::abs(rect.Size().x), std::abs(rect.Size().y));
  }
  float offset = rect.OffsetMin().x;
  if (krin::edit("Offset", offset, -size, size).nl()) rect.SetOffsets(Vec2(offset), Vec2(-offset));
  return changed;
}

bool RoundedButtonNativeSizeForOverlayOffset::Inspect() {
  const Ref<RoundedGraphic> graphic = RoundedGraphic::inspected;
  if (!graphic || !graphic->GetMaterial()->GetShader()) {
    krin::nl("No Material");
    return false;
  }

  const krin::ChangeWatch changed;
  const Material& material = *graphic->GetMaterial();
  std::vector<std::string> names;
  for (const auto& property : material.GetShader()->Declaration().properties) {
    if (property.kind == PropertyKind::Texture) names.emplace_back(property.id.Name());
  }
  std::string name = referenceTexture.Name();
  if (krin::select("Texture", name, names).nl())
    referenceTexture = ShaderProperty::TextureValue(name);

  const std::shared_ptr<Texture> texture = referenceTexture.Get(material);
  if (IsAlive(texture) && krin::Click("Set Native Size for Texture, using it's Tile/Offset").nl()) {
    graphic->GetRectTransform().SetSize(Vec2(texture->Size()) *
                                        referenceTexture.GetTiling(material));
  }
  return changed;
}

bool RoundedButtonCornersOnClick::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit01("Normal", valueWhenOff).nl();
  krin::edit01("On Hover", valueWhenOver).nl();
  krin::Nested_Inspect(_roundedCorners).nl();
  return changed;
}

}  // namespace morvaine
