/*
 * Hands out square textures of one size from two free lists, making a new texture when the list
 * asked is empty, and publishes a noise texture together with its shader keyword. Taking a texture
 * moves it out of its list, so the pool holds no reference to what is in use; render textures
 * re-enter through ReturnOne. The pool is reached through a static pointer that enabling sets and
 * destruction clears. The noise component sends its state to the shaders when it is enabled and
 * after an inspector change.
 */
#include "painter/core/textures_pool.h"

#include "engine/math/scalar.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "utilities/bw_engine/materials.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine {

TexturesPool* TexturesPool::ForceInstance() {
  // The result is null when there is no pool and the application is quitting, so callers have to
  // check it.
  if (!inst && !applicationIsQuitting) {
    inst = &BwEngine::Instantiate<TexturesPool>("Textures Pool");
  }
  return inst;
}

void TexturesPool::OnEnable() {
  inst = this;
  width = ClosestPowerOfTwo(width);
}

void TexturesPool::OnDestroy() {
  // Another pool may have been enabled since and taken over the pointer; destroying the older one
  // must not clear it.
  if (inst == this) inst = nullptr;
}

std::shared_ptr<Texture2D> TexturesPool::GetTexture2D() {
  if (!_t2DList.empty()) {
    std::shared_ptr<Texture2D> texture = std::move(_t2DList.back());
    _t2DList.pop_back();
    return texture;
  }
  auto texture = std::make_shared<Texture2D>(
      width, width, TextureFormat::Rgba32, false,
      PainterCamera::Conversion(nonColorData ? ColorConversion::Linear : ColorConversion::Default));
  texture->SetWrap(WrapMode::Repeat);
  texture->SetName("Tex2D_fromPool");
  ++texturesCreated;
  return texture;
}

std::shared_ptr<RenderTexture> TexturesPool::GetRenderTexture() {
  // A reused texture still holds its former picture; take the overload with a colour when the
  // contents matter.
  if (_rtList.empty()) return CreateRenderTexture();
  std::shared_ptr<RenderTexture> texture = std::move(_rtList.back());
  _rtList.pop_back();
  return texture;
}

std::shared_ptr<RenderTexture> TexturesPool::GetRenderTexture(Color color) {
  std::shared_ptr<RenderTexture> texture = GetRenderTexture();
  if (PainterCamera* camera = PainterCamera::Inst()) camera->Render(color, texture);
  return texture;
}

std::shared_ptr<RenderTexture> TexturesPool::CreateRenderTexture() {
  auto texture =
      std::make_shared<RenderTexture>(width, width, 0, RenderTextureFormat::Rgba8,
                                      PainterCamera::Conversion(ColorConversion::Default));
  texture->SetWrap(WrapMode::Repeat);
  texture->SetName("RenderTexture_fromPool");
  ++texturesCreated;
  return texture;
}

void TexturesPool::ReturnOne(std::shared_ptr<RenderTexture> renderTexture) {
  // Hand a texture back once and stop drawing to it: duplicates are not looked for, and a second
  // entry would give one texture to two takers.
  if (renderTexture) _rtList.push_back(std::move(renderTexture));
}

bool TexturesPool::Inspect() {
  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(*this);
  krin::toggle("Data (Non Color) Texture", nonColorData).nl();
  krin::edit_List("Textures 2D", _t2DList).nl();
  krin::edit_List("Render Textures", _rtList).nl();
  krin::selectPow2("Size:", width, 16, 4096).nl();
  return changed;
}

void NoiseTextureMGMT::UpdateShaderGlobal() {
  // The flag is settled first, so the keyword is never on with a null texture. It stays false
  // afterwards: assigning a texture later does not switch the noise back on by itself.
  enableNoise = enableNoise && prerenderedNoiseTexture;
  BwEngine::SetShaderKeyword(SHADER_NOISE_TEXTURE, enableNoise);
  _noiseTextureGlobal.SetGlobal(prerenderedNoiseTexture);
}

bool NoiseTextureMGMT::Inspect() {
  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(*this);
  krin::FullWindowService::DocumentationClickOpen(
      "This component will set noise texture as a global parameter. Using texture is faster then "
      "generating noise in shader.",
      "About Noise Texture Manager");
  krin::nl();
  krin::edit(std::string(NoiseTextureName), prerenderedNoiseTexture).nl();
  if (prerenderedNoiseTexture) {
    krin::toggleIcon(SHADER_NOISE_TEXTURE, enableNoise).nl();
    if (enableNoise) krin::write_ForCopy(NoiseTextureName).nl();
  }
  if (changed) UpdateShaderGlobal();
  return changed;
}

}  // namespace morvaine
