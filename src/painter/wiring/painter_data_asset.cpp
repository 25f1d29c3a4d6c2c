// The asset "Painter_Data": the painter configuration that ships with the program, with its
// shaders, brush masks, source textures, two volumetric decals, a palette and a custom blit mode.
// Its pictures are drawn here, so that the painter works out of the box with nothing to import.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "painter/core/color_schemes.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_meta.h"
#include "painter/core/volumetric_decal.h"
#include "painter/painting/blit_modes.h"

namespace morvaine {

namespace {

/// The shader of that name, or null without a logged error while it is not written yet.
std::shared_ptr<Shader> Known(std::string_view name) {
  const std::vector<std::string>& names = Shader::Names();
  return std::ranges::binary_search(names, name) ? Shader::Find(name) : nullptr;
}

/// A square picture from a function of the position, each coordinate from -1 to 1.
template <class Paint>
std::shared_ptr<Texture2D> Picture(std::string name, int side, Paint&& paint) {
  auto texture = std::make_shared<Texture2D>(side, side);
  std::vector<Color> pixels(static_cast<std::size_t>(side * side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) * 2 - 1;
      pixels[static_cast<std::size_t>(y) * side + x] = paint(u, v);
    }
  }
  texture->SetPixels(pixels);
  texture->SetWrap(WrapMode::Repeat);
  texture->Apply();
  texture->SetName(std::move(name));
  return texture;
}

Color Grey(float value, float alpha = 1) { return Color(value, value, value, alpha); }

void AssignShaders(PainterDataAndConfig& cfg) {
  cfg.pixPerfectCopy = Known("Painter/Copy Texel Exact");
  cfg.brushBufferCopy = Known("Painter/Buffer Copy");
  cfg.bufferColorFill = Known("Painter/Fill");
  cfg.bufferBlendRGB = Known("Painter/Blend");
  cfg.bufferCopyR = Known("Painter/Copy Into R");
  cfg.bufferCopyG = Known("Painter/Copy Into G");
  cfg.bufferCopyB = Known("Painter/Copy Into B");
  cfg.bufferCopyA = Known("Painter/Copy Into A");
  cfg.bufferCopyDownscaleX4 = Known("Painter/Downscale X4");
  cfg.bufferCopyDownscaleX8 = Known("Painter/Downscale X8");
  cfg.bufferCopyDownscaleX16_Approx = Known("Painter/Downscale X16 Approx");
  cfg.bufferCopyDownscaleX32_Approx = Known("Painter/Downscale X32 Approx");
  cfg.bufferCopyDownscaleX64_Approx = Known("Painter/Downscale X64 Approx");
  // The brush passes, the alpha-buffer outputs and composites, the previews and the ray-trace
  // output, by the names that their shader files declare.
  cfg.additiveAlphaOutput = Known("Painter/Alpha Output");
  cfg.additiveAlphaAndUVOutput = Known("Painter/Alpha And UV Output");
  cfg.multishadeBufferBlit = Known("Painter/Alpha Buffer Blit");
  cfg.blurAndSmudgeBufferBlit = Known("Painter/Alpha Buffer Blur And Smudge");
  cfg.projectorBrushBufferBlit = Known("Painter/Alpha Buffer Projector");
  cfg.brushBlit = Known("Painter/Brush Blit");
  cfg.brushAdd = Known("Painter/Brush Add");
  cfg.brushCopy = Known("Painter/Brush Copy");
  cfg.brushDoubleBuffer = Known("Painter/Brush Double Buffer");
  cfg.brushDoubleBufferProjector = Known("Painter/Brush Double Buffer Projector");
  cfg.brushBlurAndSmudge = Known("Painter/Brush Blur And Smudge");
  cfg.inkColorSpread = Known("Painter/Ink Spread");
  cfg.rayTraceOutput = Known("Painter/Ray Trace Output");
  cfg.previewMesh = Known("Painter/Preview Mesh");
  cfg.previewBrush = Known("Painter/Preview Brush");
  cfg.previewTerrain = Known("Painter/Preview Terrain");
  // A material of its own starts from this one: lit, untinted, texture in "_MainTex".
  if (const std::shared_ptr<Shader> lit = Known("Painter/Default")) {
    cfg.defaultMaterial = std::make_shared<Material>(lit);
    cfg.defaultMaterial->SetName("Painter Default");
  }
}

void AddMasks(PainterDataAndConfig& cfg) {
  cfg.masks.push_back(Picture("Soft Dot", 64, [](float u, float v) {
    const float d = std::min(1.f, std::sqrt(u * u + v * v));
    return Grey(1, 1 - d * d);
  }));
  cfg.masks.push_back(Picture("Stripes", 64, [](float u, float) {
    return Grey(1, 0.5f + 0.5f * std::cos(u * 3.14159265f * 4));
  }));
  cfg.masks.push_back(Picture("Speckles", 64, [](float u, float v) {
    const float s = std::sin(u * 37.1f + v * 11.3f) * std::sin(v * 29.7f - u * 7.9f);
    return Grey(1, s > 0.2f ? 1.f : 0.f);
  }));
}

void AddSourceTextures(PainterDataAndConfig& cfg) {
  cfg.sourceTextures.push_back(Picture("Checker", 64, [](float u, float v) {
    const bool odd =
        (static_cast<int>(std::floor(u * 4)) + static_cast<int>(std::floor(v * 4))) & 1;
    return odd ? Color(0.95f, 0.9f, 0.8f, 1) : Color(0.2f, 0.25f, 0.35f, 1);
  }));
  cfg.sourceTextures.push_back(Picture("Sunset", 64, [](float u, float v) {
    const float t = (v + 1) / 2;
    return Color(1 - 0.3f * t, 0.4f + 0.3f * t * (1 - std::abs(u)), 0.2f + 0.7f * t, 1);
  }));
}

void AddDecals(PainterDataAndConfig& cfg) {
  const auto decal = [&](std::string name, BrushTypes::VolumetricDecalType type, auto&& height) {
    auto made = std::make_shared<BrushTypes::VolumetricDecal>();
    made->decalName = name;
    made->type = type;
    made->heightMap = Picture(name + " Height", 64, height);
    made->overlay = Picture(name + " Overlay", 64, [](float u, float v) {
      const float d = std::min(1.f, std::sqrt(u * u + v * v));
      return Color(0.55f + 0.3f * v, 0.5f, 0.45f - 0.2f * u, 1 - d);
    });
    cfg.decals.push_back(made);
  };
  decal("Rivet", BrushTypes::VolumetricDecalType::Add, [](float u, float v) {
    const float d = std::min(1.f, std::sqrt(u * u + v * v));
    return Grey(1, std::sqrt(std::max(0.f, 1 - d * d)));
  });
  decal("Dent", BrushTypes::VolumetricDecalType::Dent, [](float u, float v) {
    const float d = std::min(1.f, std::sqrt(u * u + v * v));
    return Grey(1, 1 - d);
  });
}

void AddPalette(PainterDataAndConfig& cfg) {
  auto palette = std::make_shared<ColorScheme>();
  palette->paletteName = "Reef";
  palette->_colors = {Color(0.05f, 0.2f, 0.35f, 1), Color(0.1f, 0.55f, 0.6f, 1),
                      Color(0.95f, 0.5f, 0.35f, 1), Color(0.98f, 0.85f, 0.55f, 1),
                      Color(0.6f, 0.2f, 0.45f, 1),  Color(0.9f, 0.95f, 0.9f, 1)};
  cfg.colorSchemes.push_back(palette);
}

void AddCustomBlitMode(PainterDataAndConfig& cfg) {
  auto mode = std::make_shared<BlitModeCustom>();
  mode->SetName("Invert");
  // Turns what lies under the brush to its opposite colour; it reads the back buffer.
  mode->shader = Known("Painter/Custom Invert");
  mode->doubleBuffer = true;
  mode->showColorSliders = false;
  // Known by itself too, so that the mode's object field can bring it back into the list.
  Resources::Register("Painter Blit Modes/Invert", mode);
  cfg.customBlitModes.push_back(mode);
}

/// The files of one extension in a folder of the persistent data folder, by name; none when it
/// cannot be read.
std::vector<std::filesystem::path> FilesIn(std::string_view folder, std::string_view extension) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(Files::PersistentFolder() / folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == extension)
      found.push_back(entry.path());
  }
  std::ranges::sort(found);
  return found;
}

/// What an earlier run saved, the recordings and the pictures, is offered again: the lists of the
/// configuration live only as long as the program, and their files stayed out of reach.
void ListSavedFiles(PainterDataAndConfig& cfg) {
  for (const auto& file : FilesIn(cfg.vectorsFolderName, ".txt"))
    cfg.recordingNames.push_back(file.stem().string());
  for (const auto& file : FilesIn(TextureMeta::SavedImagesFolder, ".png"))
    cfg.tintwrightSavedTextures.push_back(file.string());
}

std::shared_ptr<PainterDataAndConfig> MakePainterData() {
  auto cfg = std::make_shared<PainterDataAndConfig>();
  AssignShaders(*cfg);
  AddMasks(*cfg);
  AddSourceTextures(*cfg);
  AddDecals(*cfg);
  AddPalette(*cfg);
  AddCustomBlitMode(*cfg);
  ListSavedFiles(*cfg);
  return cfg;
}

}  // namespace

std::shared_ptr<PainterDataAndConfig> PainterCamera::FindConfiguration() {
  // The first configuration among the resources, by path; else the one that ships, "Painter_Data",
  // which is made here on first use, so that there always is one.
  const std::vector<std::shared_ptr<PainterDataAndConfig>> all =
      Resources::FindAll<PainterDataAndConfig>();
  if (!all.empty()) return all.front();
  const std::string_view name = PainterDataAndConfig::ResourceName;
  auto made = MakePainterData();
  Resources::Register(std::string(name), made);
  return made;
}

}  // namespace morvaine
