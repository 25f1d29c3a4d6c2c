/*
 * Draws the controller's settings and, in a foldout, its working state. The fields are edited in
 * place, so a change takes effect at the controller's next step or pass. The buttons call the same
 * methods that a running request uses, which lets each stage be tried by itself.
 */
#include "animation_ui/screen_blur_controller.h"
#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

void Preview(std::string_view label, const std::shared_ptr<Texture>& texture) {
  krin::nl(BwUtils::F(label, IsAlive(texture) ? texture->Name() : "NULL"));
  krin::nl(texture, 200);
}

}  // namespace

bool ScreenBlurController::Inspect() {
  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(*this).nl();
  if (!GetObject().Get<Camera>()) {
    krin::writeWarning("No Camera Detected on this Game Object. I need camera");
  }
  krin::editEnum("Post Process Method", _postProcessMethod).nl();
  krin::edit("Copy shader", copyShader).nl();
  krin::edit("Post-Process", postProcessShader).nl();
  krin::edit("Iterations:", postProcessIteration).nl();

  if ((IsAlive(_screenTexture) ? krin::Click(icon::Refresh) : krin::Click("Request Screen Render"))
          .nl()) {
    // Replaces the callbacks of any earlier request. The null one is fine, since _onUpdated is
    // tested before each call.
    RequestUpdate([] { Log::Info("Screen Generating done"); }, nullptr);
  }

  if (IsUsingCrt()) {
    krin::edit("Custom Render Texture", _effetBuffer).nl();
  } else if (_renderTextures.size() != 2) {
    krin::writeWarning("Need 2 Render Textures for Post-Process");
    // The two empty places are filled by CreateMissingTargets at the next pass or request.
    if (krin::Click("Fix").nl()) _renderTextures.assign(2, nullptr);
  } else {
    krin::edit_Array("Render Textures", _renderTextures).nl();
  }

  if (krin::foldout("Debug", _showDependencies).nl()) InspectDebug();
  return changed;
}

void ScreenBlurController::InspectDebug() {
  if (copyShader) {
    // A shader of this engine has one pass.
    krin::nl(
        BwUtils::F("Copy Shader. Supported={0} | Pass Count = {1}", copyShader->IsSupported(), 1));
  }
  // Choosing Requested here grabs after the next render, with the callbacks that are already
  // stored.
  krin::editEnum("State", step).nl();
  if (krin::Click("Swap")) Swap();
  // ScreenTexture creates the grab if there is none, and BlitRt recognises it and copies only the
  // camera's part.
  if (krin::Click("Screen->Buffer")) BlitRt(ScreenTexture(), copyShader);
  if (krin::Click("Blur").nl()) BlitRt(postProcessShader);

  krin::edit("Screen Texture (Optional):", _screenTexture).nl();
  krin::nl(_screenTexture, 200);

  if (IsAlive(_effectMaterialInstance)) {
    krin::edit("Temp Mat Instance", _effectMaterialInstance);
    // EffectMaterial keeps its instance while that is alive, so a changed prototype shows only
    // after this. The next pass then makes a new instance.
    if (krin::Click(icon::Clear).nl()) DestroyNow(*_effectMaterialInstance);
  } else {
    krin::edit("Material (Optional)", materialPrototype).nl();
  }

  Preview("Main Texture: {0}", MainTexture());
  Preview("Previous Texture: {0}", PreviousTexture());
}

}  // namespace morvaine
