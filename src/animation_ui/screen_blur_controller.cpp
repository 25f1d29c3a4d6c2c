/*
 * Takes a request through its steps. RequestUpdate arms it, OnAfterRender grabs the rendered
 * screen, and OnFrame copies the camera's part into a small target and then runs one pass a frame
 * until it turns the step off. Both BlitRt overloads leave their result in MainTexture and end in
 * NotifyUpdated. Callbacks run in the middle of this and may change the step, so it is assigned
 * before they are called.
 */
#include "animation_ui/screen_blur_controller.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace morvaine {

ScreenBlurController& ScreenBlurController::AddTo(Camera& camera) {
  auto& controller = camera.GetObject().Add<ScreenBlurController>();
  controller.copyShader = Shader::Find("Screen Blur/Copy");
  controller.postProcessShader = Shader::Find("Screen Blur/Blur");
  controller._postProcessMethod = PostProcessMethod::GraphicsBlit;
  return controller;
}

void ScreenBlurController::Warm() {
  if (requested_) return;
  BlitRt(Texture2D::White(), copyShader);
  BlitRt(postProcessShader);
}

void ScreenBlurController::RequestUpdate(std::function<void()> onFirstRendered,
                                         std::function<void()> onEveryUpdate) {
  _onFirstRender = std::move(onFirstRendered);
  _onUpdated = std::move(onEveryUpdate);
  step = BlurStep::Requested;
  requested_ = true;
  CreateMissingTargets();
}

const std::shared_ptr<RenderTexture>& ScreenBlurController::ScreenTexture() {
  if (!IsAlive(_screenTexture)) {
    _screenTexture = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    _screenTexture->SetName("Screen Grab");
  }
  _screenTexture->Resize(Screen::Width(), Screen::Height());
  return _screenTexture;
}

Material& ScreenBlurController::EffectMaterial() {
  if (!IsAlive(_effectMaterialInstance)) {
    _effectMaterialInstance =
        IsAlive(materialPrototype) ? materialPrototype->Clone() : Material::Create("Diffuse");
  }
  return *_effectMaterialInstance;
}

void ScreenBlurController::BlitRt(const std::shared_ptr<Texture>& texture,
                                  const std::shared_ptr<Shader>& shader) {
  static const PropertyId kView("_View");
  CreateMissingTargets();
  Material& material = EffectMaterial();
  if (shader) material.SetShader(shader);
  // Only the grab can have bars beside the camera's view; other textures are used whole.
  const Rect view = texture == _screenTexture ? viewInGrab_ : Rect{0, 0, 1, 1};
  material.Set(kView, Vec4(view.Min(), view.Size()));
  if (IsUsingCrt()) _effetBuffer->SetMaterial(_effectMaterialInstance);
  if (_postProcessMethod != PostProcessMethod::GraphicsBlit) material.SetMainTexture(texture);
  graphics::Blit(texture.get(), MainTexture().get(), shader || IsUsingCrt() ? &material : nullptr);
  NotifyUpdated();
}

void ScreenBlurController::BlitRt(const std::shared_ptr<Shader>& shader) {
  CreateMissingTargets();
  EffectMaterial().SetShader(shader);
  if (IsUsingCrt()) {
    _effetBuffer->SetMaterial(_effectMaterialInstance);
    _effetBuffer->Update();
  } else {
    // A pass reads the latest result and draws over the older one, so it never samples the target
    // it writes. If target 1 is the latest, it becomes the previous one here and target 0 is
    // drawn.
    Swap();
    graphics::Blit(PreviousTexture().get(), MainTexture().get(),
                   shader ? &EffectMaterial() : nullptr);
  }
  NotifyUpdated();
}

void ScreenBlurController::OnAfterRender() {
  if (step != BlurStep::Requested) return;
  step = BlurStep::ReturnedFromCamera;
  const Vec2 screen(Screen::Size());
  graphics::CopyTarget(*ScreenTexture());
  if (const Camera* camera = GetObject().Get<Camera>()) {
    const Rect view = camera->PixelRect();
    // On a screen 1000 pixels wide, a view from 200 to 800 becomes 0.2 to 0.8.
    viewInGrab_ = Rect::FromMinMax(view.Min() / screen, view.Max() / screen);
  }

  // The copy keeps the function alive while it runs, as it may call RequestUpdate, which replaces
  // the stored one.
  if (const auto callback = _onFirstRender) callback();
  if (step != BlurStep::ReturnedFromCamera) return;
  if (const auto callback = _onUpdated) callback();
}

void ScreenBlurController::OnFrame() {
  // Any callback may start another request or reset this one, so the step is read again after each.
  const auto goesOn = [this] { return step == BlurStep::Blurring; };
  if (step == BlurStep::ReturnedFromCamera) {
    step = BlurStep::Blurring;
    blurIteration = 0;
    BlitRt(_screenTexture, copyShader);
    // A blur goes on in the next frame. With Nothing, the request ends at the sharp copy.
    if (command != ProcessCommand::Nothing || !goesOn()) return;
    step = BlurStep::Off;
    NotifyUpdated();
  } else if (goesOn()) {
    if (blurIteration == 0) NotifyUpdated();
    if (!goesOn()) return;
    // Counted before the comparison: with postProcessIteration at 2, passes run at counts 1, 2 and
    // 3, and the third turns the step off. That comes before the pass because its callback may
    // make a new request, which a later assignment would cancel.
    if (++blurIteration > postProcessIteration) step = BlurStep::Off;
    BlitRt(postProcessShader);
  }
}

std::shared_ptr<RenderTexture> ScreenBlurController::TargetAt(std::size_t index) const {
  // The self-updating texture is both the main and the previous one, so Swap makes no difference
  // to it.
  if (IsUsingCrt()) return _effetBuffer;
  return index < _renderTextures.size() ? _renderTextures[index] : nullptr;
}

void ScreenBlurController::CreateMissingTargets() {
  const auto create = []<class T>(std::shared_ptr<T>& target) {
    if (IsAlive(target)) return;
    target = std::make_shared<T>(kTargetSize.x, kTargetSize.y);
    target->SetName("Screen Blur");
  };
  if (IsUsingCrt()) return create(_effetBuffer);
  // Targets already in the first two places are kept; only those that are not alive are made anew.
  _renderTextures.resize(2);
  for (auto& target : _renderTextures) create(target);
}

void ScreenBlurController::NotifyUpdated() {
  if (const auto callback = _onUpdated) Log::Guard(callback);
}

}  // namespace morvaine
