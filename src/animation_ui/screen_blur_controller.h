#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Camera;
class Material;
class Shader;

/// On a camera's object: grabs the screen on request, and blurs a small copy of it by one pass a
/// frame. The copy holds what the camera shows, without the bars beside it, so it fits the canvas.
class ScreenBlurController final : public Component, public IKRIN {
 public:
  enum class PostProcessMethod { CustomRenderTexture, GraphicsBlit, GlBlit };
  enum class BlurStep { Off, Requested, ReturnedFromCamera, Blurring };
  enum class ProcessCommand { Blur, Nothing };

  /// Of the targets that the controller makes when it was given none. As the size is fixed, so are
  /// the look and the cost of the blur on every screen.
  inline static const Vec2Int kTargetSize{216, 384};

  /// Adds a controller, with the shipped shaders, to the camera's object. `Warm` it before the
  /// first request.
  static ScreenBlurController& AddTo(Camera& camera);
  /// Makes the targets and runs both passes once, so that the first request waits for no compiler.
  /// Once a request has been made it does nothing, since the passes would draw over its picture.
  void Warm();
  /// The running controllers.
  static const std::vector<Ref<ScreenBlurController>>& Instances() { return instances; }

  /// Grabs the screen after the next render, and takes over from any earlier request, also from
  /// inside its callbacks. `onFirstRendered` follows the grab; `onEveryUpdate` follows that and
  /// every pass, and should show `CurrentTexture`, which may be another one each time.
  void RequestUpdate(std::function<void()> onFirstRendered, std::function<void()> onEveryUpdate);
  void Reset() { step = BlurStep::Off; }
  BlurStep Step() const { return step; }

  std::shared_ptr<Texture> CurrentTexture() const { return MainTexture(); }
  /// The latest result and the one before it.
  std::shared_ptr<RenderTexture> MainTexture() const { return TargetAt(_latestIsZero ? 0 : 1); }
  std::shared_ptr<RenderTexture> PreviousTexture() const { return TargetAt(_latestIsZero ? 1 : 0); }
  void Swap() { _latestIsZero = !_latestIsZero; }
  /// The sharp grab of the whole screen, at the screen's size. It is copied on the GPU, so a grab
  /// costs about one full-screen quad and needs no upload.
  const std::shared_ptr<RenderTexture>& ScreenTexture();
  Material& EffectMaterial();
  bool IsUsingCrt() const { return _postProcessMethod == PostProcessMethod::CustomRenderTexture; }

  /// The copy pass. Without a shader it is a plain copy, except into the self-updating texture.
  void BlitRt(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Shader>& shader);
  /// One blur pass.
  void BlitRt(const std::shared_ptr<Shader>& shader);

  bool Inspect() override;

  /// One more pass than this is run.
  int postProcessIteration = 10;
  std::shared_ptr<Material> materialPrototype;
  std::shared_ptr<Shader> copyShader;
  std::shared_ptr<Shader> postProcessShader;
  PostProcessMethod _postProcessMethod = PostProcessMethod::CustomRenderTexture;
  /// The target of `CustomRenderTexture`, and the two of the other methods.
  std::shared_ptr<SelfUpdatingTexture> _effetBuffer;
  std::vector<std::shared_ptr<RenderTexture>> _renderTextures;
  ProcessCommand command = ProcessCommand::Blur;

 private:
  void OnEnable() override { instances.emplace_back(this); }
  void OnDisable() override { std::erase(instances, Ref<ScreenBlurController>(this)); }
  void OnAfterRender() override;
  void OnFrame() override;

  std::shared_ptr<RenderTexture> TargetAt(std::size_t index) const;
  void CreateMissingTargets();
  /// Logs what the callback throws.
  void NotifyUpdated();
  void InspectDebug();

  inline static std::vector<Ref<ScreenBlurController>> instances;

  std::function<void()> _onFirstRender;
  std::function<void()> _onUpdated;
  std::shared_ptr<RenderTexture> _screenTexture;
  /// The camera's part of `_screenTexture`, in texture coordinates.
  Rect viewInGrab_{0, 0, 1, 1};
  std::shared_ptr<Material> _effectMaterialInstance;
  bool _latestIsZero = false;
  BlurStep step = BlurStep::Off;
  bool requested_ = false;
  int blurIteration = 0;
  bool _showDependencies = false;
};

MORVAINE_ENUM_NAMES(ScreenBlurController::PostProcessMethod, CustomRenderTexture, GraphicsBlit,
                    GlBlit);
MORVAINE_ENUM_NAMES(ScreenBlurController::BlurStep, Off, Requested, ReturnedFromCamera, Blurring);

}  // namespace morvaine
