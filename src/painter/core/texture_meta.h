#pragma once

// The painter's record of one edited texture: where strokes paint (the CPU pixel copy or a render
// texture), the pixel copy itself, the per-texture settings, the undo cache and the per-texture
// modules. Records are shared: the configuration's list, the buffer user of the painter camera
// and the playback list point to the same one, and nothing destroys a record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "painter/core/image_meta_modules.h"
#include "painter/core/painter_system.h"
#include "painter/core/painting_undo_redo.h"
#include "serialisation/cfg/tagged_modules_list.h"
#include "utilities/color_mask.h"

namespace morvaine {

class MaterialMeta;
class Stroke;
class TintwrightPainter;

namespace ShaderProperty {
class TextureValue;
}

namespace BwAsync {
class TimedEnumeration;
}

/// Where a record's strokes paint. The numbers are stored.
enum class TexTarget { Texture2D = 0, RenderTexture = 1 };

class TextureMeta;

/// A record's per-texture modules, one of every registered subclass.
class ImgMetaModules final : public TaggedModulesList<ImageMetaModuleBase> {
 public:
  /// Registers the module classes on first use, so that no list reads text before they exist.
  explicit ImgMetaModules(TextureMeta* owner);

  /// The owning record.
  TextureMeta* meta;

 protected:
  void OnInitialize() override;
};

class TextureMeta : public PainterSystemKeepUnrecognizedCfg,
                    public std::enable_shared_from_this<TextureMeta>,
                    public IKRIN_ListInspect,
                    public IGotName,
                    public INeedAttention {
 public:
  TextureMeta();
  ~TextureMeta() override;
  TextureMeta(const TextureMeta&) = delete;
  TextureMeta& operator=(const TextureMeta&) = delete;

  /// Shared by every record for one-pixel read-backs of the GPU target.
  static inline std::shared_ptr<Texture2D> _sampler;

  TexTarget target = TexTarget::Texture2D;
  /// The record's own render texture; without one a GPU target paints into the shared buffers.
  std::shared_ptr<RenderTexture> renderTexture;
  /// The edited CPU texture; it belongs to the material or asset that uses it.
  std::shared_ptr<Texture2D> texture2D;
  /// A texture of another kind, only tracked.
  std::shared_ptr<Texture> other;
  int width = 128;
  int height = 128;
  bool useTexCoord2 = false;
  bool _useTexCoord2AutoAssigned = false;
  bool lockEditing = false;
  bool isATransparentLayer = false;
  bool enableUndoRedo = false;
  bool pixelsDirty = false;
  /// Painted or changed since it was last saved or loaded as a PNG; not stored.
  bool unsavedChanges = false;
  bool preserveTransparency = true;
  bool _alphaPreservePixelSet = false;
  bool errorWhileReading = false;
  bool dontRedoMipMaps = false;
  bool disableContiniousLine = false;
  float sdfMaxInside = 1;
  float sdfMaxOutside = 1;
  float sdfPostProcessDistance = 1;
  bool isAVolumeTexture = false;
  /// Seconds between uploads of dirty CPU pixels.
  float _repaintDelay = 0.016f;
  bool updateTex2DafterStroke = false;
  int _numberOfTexture2DBackups = 10;
  int _numberOfRenderTextureBackups = 10;
  bool backupManually = false;
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  std::string saveName = "No Name";
  std::string url;
  /// Pixel (x, y) at x + y * width; empty while it has not been read (or could not be).
  std::vector<Color> _pixels;
  Color clearColor{0, 0, 0, 1};
  static constexpr std::string_view SavedImagesFolder = "Saved Images";
  /// Never null unless the inspector has not recreated it yet.
  std::unique_ptr<PaintingUndoRedo::UndoCache> cache;
  int _offsetByX = 0;
  int _offsetByY = 0;
  int _inspectedProcess = -1;
  int inspectedItems = -1;
  /// Owned by the list of managed routines, which drops it when it ends: the routine holds this
  /// record, and a record that held its routine would never be freed if the routine never ended.
  std::weak_ptr<BwAsync::TimedEnumeration> _processEnumerator;
  /// Real time since start-up of the last upload, in seconds.
  double _repaintTime = 0;

  // Creation and registration

  /// Takes a CPU texture, a render texture or any other texture, and registers the record.
  TextureMeta& Init(std::shared_ptr<Texture> texture);
  /// A square record with its own render texture, registered.
  TextureMeta& Init(int size);
  void UseTex2D(std::shared_ptr<Texture2D> texture);
  void UseRenderTexture(std::shared_ptr<RenderTexture> texture);
  void From(std::shared_ptr<Texture2D> texture, bool userClickedRetry);

  // Pixels

  /// The pixel copy, read from the CPU texture on first use; empty when that is impossible.
  std::vector<Color>& Pixels();
  /// The copy given whole is the picture: the next set writes all of it.
  void SetPixels(std::vector<Color> pixels) {
    _pixels = std::move(pixels);
    ForgetStampedBox();
    NoteCopyIsCurrent();
  }
  /// Whether the copy holds the CPU texture's pixels as they are: read from them, or written into
  /// them, since the texture's last write from elsewhere.
  bool CopyIsCurrent() const;
  /// The copy as `Pixels`, for a CPU stamp that reports what it wrote with `MarkStamped`.
  std::vector<Color>& PixelsToStamp();
  /// Adds the pixels [from, to) to what the stamps changed; a box that leaves the texture (a
  /// stamp wrapped round) makes the next `SetPixelsInRam` write all of them.
  void MarkStamped(Vec2Int from, Vec2Int to);
  /// Never throws: a failure is logged and sets `errorWhileReading`.
  void PixelsFromTexture2D(const std::shared_ptr<Texture2D>& texture, bool userClickedRetry);
  /// Writes the copy into the CPU texture without uploading. Never throws.
  void SetPixelsInRam();
  void ApplyToTexture2D(bool mipMaps = true);
  void SetAndApply(bool mipMaps = true);
  /// CPU painting that still waits for its upload, after a stroke, goes into the CPU texture now.
  void UploadWaitingPixels();
  /// `SetAndApply`, then for a GPU target the CPU texture is copied into the render texture.
  void SetApplyUpdateRenderTexture(bool mipMaps = true);

  // Pixel access and sampling. The unchecked forms neither wrap nor read the copy first.

  Color PixelUnSafe(int x, int y) const { return _pixels[x + y * width]; }
  Color SetPixelUnSafe(int x, int y, Color color) {
    ForgetStampedBox();
    return _pixels[x + y * width] = color;
  }
  /// Coordinates wrap into the texture.
  Color PixelSafe_Slow(int x, int y);
  Color PixelSafe_Slow(Vec2Int pixel) { return PixelSafe_Slow(pixel.x, pixel.y); }
  int PixelNo(int x, int y) const;
  void SetPixel_InRAM(int x, int y);
  Vec2Int UvToPixelNumber(Vec2 uv) const;
  /// Rounds halves to even; the offset is what the blit functions use to centre a dab.
  Vec2Int UvToPixelNumber(Vec2 uv, Vec2& pixelOffset) const;
  static Vec2 UVto01(Vec2 uv);
  Color SampleAt(Vec2 uv);
  Color SampleRenderTexture(Vec2 uv);
  void PixelsToLinear();
  void PixelsToGamma();
  /// Keeps a fully opaque image stored with an alpha channel.
  void SetAlphaSavePixel();
  void UnsetAlphaSavePixel();

  // Targets

  std::shared_ptr<RenderTexture> AddRenderTexture();
  /// The conversion goes through `PainterCamera::Conversion`.
  std::shared_ptr<RenderTexture> AddRenderTexture(int width, int height, RenderTextureFormat format,
                                                  ColorConversion conversion, FilterMode filterMode,
                                                  std::string_view globalName);
  void TextureToRenderTexture(const std::shared_ptr<Texture>& texture);
  void Texture2D_To_RenderTexture();
  void RenderTexture_To_Texture2D();
  void RenderTexture_To_Texture2D(const std::shared_ptr<Texture2D>& texture);
  void FromRenderTextureToNewTexture2D();
  /// On the GPU target with the image there: in the own render texture or in the shared buffers
  /// while this record uses them. A GPU target with neither (as read back from text) still has its
  /// image in the CPU texture, and the front buffer, when there is one, is someone else's.
  bool HoldsGpuImage() const;
  /// A GPU target that holds no image there goes back to the CPU target, where the image is.
  void DropEmptyGpuTarget();
  /// When this record holds the shared buffers, they go back: its GPU painting is copied into its
  /// CPU texture, and no material shows them any more.
  void LetBuffersGo();
  void ChangeDestination(TexTarget changeTo, const std::shared_ptr<MaterialMeta>& materialMeta,
                         const std::shared_ptr<ShaderProperty::TextureValue>& property,
                         TintwrightPainter* painter);
  /// Switches the inspected painter to the CPU target for a pixel operation; true when it was on
  /// the GPU and must be switched back with `ReturnToRenderTexture`.
  bool WasRenderTexture();
  void ReturnToRenderTexture();

  // Painting cycle

  /// At a stroke's press: the undo backup, unless backups are taken by hand.
  void OnStrokeMouseDown_CheckBackup();
  /// The undo backup of the image as it is now, which clears the redo list.
  void TakeUndoBackup();
  void AfterStroke(Stroke& stroke);
  void ManagedUpdate(TintwrightPainter* painter);
  ImgMetaModules& Modules();
  /// The painter of the current per-frame update, for modules that paint through it.
  TintwrightPainter* UpdatedPainter() const { return _updatedPainter; }
  template <std::derived_from<ImageMetaModuleBase> T>
  T* GetModule() {
    return Modules().GetModule<T>();
  }

  // Whole-image operations on the pixel copy

  void SetPixels(Color color);
  TextureMeta& SetPixels(Color color, ColorMask mask);
  void FillWithColor(Color color);
  void SetEdges(Color color);
  void SetEdges(Color color, ColorMask mask);
  void AddEdgePixels(Color color);
  void OffsetPixels();
  void OffsetPixels(int dx, int dy);
  void Resize(int size) { Resize(size, size); }
  void Resize(int newWidth, int newHeight);
  /// These and the remaps work on fresh pixels: a GPU image is copied back first, and the
  /// result goes back to the GPU target after.
  void ColorToAlpha();
  void ColorFromAlpha();
  void AddBackground();
  void ApplyEdges(Color color, ColorMask mask);
  void ApplyOffset();
  /// `curve` maps 0..1 to the new value; the inspector passes its curve's evaluation.
  void RemapAlpha(const std::function<float(float)>& curve);
  void RemapColor(const std::function<float(float)>& curve);

  // Persistence and identity

  /// The written path, or "Save Failed".
  std::string SaveInPlayer();
  void LoadInPlayer(const std::string& path);
  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  /// A destroyed texture is gone, although the record still points at it.
  bool NeedsToBeSaved() const { return IsAlive(texture2D.get()) || IsAlive(renderTexture.get()); }
  bool IsDefault() const override { return !NeedsToBeSaved(); }
  void Rename(const std::string& name);
  bool Contains(const Texture* texture) const;
  bool Contains(const std::shared_ptr<Texture>& texture) const { return Contains(texture.get()); }
  std::string NameForKRIN() const override { return saveName; }
  void SetNameForKRIN(std::string name) override { saveName = std::move(name); }
  std::optional<std::string> NeedAttention() const override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  /// A pixel copy is there or can be read from the CPU texture; no read is made.
  bool PixelsCanBeRead() const {
    return !_pixels.empty() || (texture2D && !texture2D->IsDestroyed() && !errorWhileReading);
  }
  /// The running processing routine; forgotten once it has finished.
  std::shared_ptr<BwAsync::TimedEnumeration> ProcessEnumerator();

  // Inspector

  bool Inspect() override;
  bool ComponentDependent_KRIN(bool showToggles, TintwrightPainter* painter);
  bool Undo_redo_KRIN();
  bool LoadTextureKrin(const std::string& path);

 private:
  void RegisterAtFront(bool checkContained);
  void InspectProcessors(PainterDataAndConfig* config);
  /// Every size change goes through here: backups of the old size cannot be restored.
  void SetSize(int newWidth, int newHeight);
  /// The own render texture, when there is one, takes the record's size and the CPU texture's
  /// picture. Of another size, every later copy between the two would cut the picture or leave
  /// part of it blank.
  void FitOwnRenderTexture();
  /// Forgets a pixel copy that the CPU texture has left behind, so that the next use reads the
  /// texture anew: one of another size (the texture was given another size or image from
  /// outside), or one that another wrote over since, while no painting of its own waits.
  void DropOutdatedPixels();
  /// The copy is of the CPU texture's pixels as they are now.
  void NoteCopyIsCurrent();
  void ClearUndoCache();
  /// Runs a pixel operation on pixels copied back from the GPU image, then returns the result
  /// there. `work` returns false when it changed nothing.
  template <class Work>
  void OnFreshPixels(Work&& work);

  std::unique_ptr<ImgMetaModules> _modulesContainer;
  TintwrightPainter* _updatedPainter = nullptr;

  /// What `SetPixelsInRam` may write of the copy: only the stamped box while CPU stamps alone
  /// wrote it since it was last written whole into this very texture; else all of it. The texture
  /// is held weakly: a new one made where a destroyed one stood is another texture.
  bool _onlyStampsSinceSet = false;
  std::weak_ptr<const Texture2D> _setInto;
  /// The texture, and its count of writes, that the copy was last read from or written into whole.
  std::weak_ptr<const Texture2D> _copyOf;
  std::uint64_t _copyOfWrites = 0;
  Vec2Int _stampedFrom{0}, _stampedTo{0};

 public:
  /// Any write other than a stamp's, or one that may follow: the next set writes every pixel.
  void ForgetStampedBox() { _onlyStampsSinceSet = false; }
};

template <class Work>
inline void TextureMeta::OnFreshPixels(Work&& work) {
  const bool switched = WasRenderTexture();
  // Still on the GPU without an inspected painter: its image is what the CPU copy must start from.
  if (target == TexTarget::RenderTexture) RenderTexture_To_Texture2D();
  if (Pixels().empty() || !work()) {
    if (switched) ReturnToRenderTexture();
    return;
  }
  unsavedChanges = true;
  // The switch may have been of another record, the one that the inspected painter shows: one
  // still on the GPU takes the result there as well.
  SetApplyUpdateRenderTexture(true);
  if (switched) ReturnToRenderTexture();
}

}  // namespace morvaine
