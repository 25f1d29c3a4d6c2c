#include "painter/core/texture_meta.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "inspector_gui/game_view.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "serialisation/cfg/cfg.h"
#include "utilities/async/timed_enumeration.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

/// The largest side that the painter makes; a stored size beyond it is brought in.
constexpr int kMaxSide = 4096;

int StoredSide(std::string_view data) {
  return std::clamp(DecodeExtensions::ToInt(data), 1, kMaxSide);
}

}  // namespace

void ImgMetaModules::OnInitialize() {
  for (const auto& module : modules) {
    if (module) module->parentMeta = meta;
  }
}

TextureMeta::TextureMeta() : cache(std::make_unique<PaintingUndoRedo::UndoCache>()) {}

TextureMeta::~TextureMeta() {
  if (cache) {
    cache->undo.Clear();
    cache->redo.Clear();
  }
}

// --- Creation and registration ------------------------------------------------------------------

TextureMeta& TextureMeta::Init(std::shared_ptr<Texture> texture) {
  if (auto cpu = std::dynamic_pointer_cast<Texture2D>(texture)) {
    UseTex2D(std::move(cpu));
  } else if (texture && typeid(*texture) == typeid(RenderTexture)) {
    UseRenderTexture(std::static_pointer_cast<RenderTexture>(texture));
  } else {
    other = std::move(texture);
  }
  RegisterAtFront(true);
  return *this;
}

TextureMeta& TextureMeta::Init(int size) {
  SetSize(size, size);
  AddRenderTexture(size, size, RenderTextureFormat::Rgba8, ColorConversion::Default,
                   FilterMode::Bilinear, "");
  RegisterAtFront(false);
  target = TexTarget::RenderTexture;
  return *this;
}

void TextureMeta::RegisterAtFront(bool checkContained) {
  PainterDataAndConfig* config = Cfg();
  if (!config) return;
  auto& list = config->imgMetas;
  const auto self = weak_from_this().lock();
  if (!self) return;  // the list shares its records; one that nobody shares cannot be listed
  if (checkContained && std::ranges::find(list, self) != list.end()) return;
  list.insert(list.begin(), self);
}

void TextureMeta::UseTex2D(std::shared_ptr<Texture2D> texture) {
  From(std::move(texture), false);
  target = TexTarget::Texture2D;
  if (saveName.empty()) saveName = "New img";
}

void TextureMeta::UseRenderTexture(std::shared_ptr<RenderTexture> texture) {
  renderTexture = std::move(texture);
  if (renderTexture) SetSize(renderTexture->Width(), renderTexture->Height());
  target = TexTarget::RenderTexture;
  if (saveName.empty()) saveName = "New img";
}

void TextureMeta::From(std::shared_ptr<Texture2D> texture, bool userClickedRetry) {
  const bool another = texture != texture2D;
  texture2D = std::move(texture);
  if (texture2D) saveName = texture2D->Name();
  PixelsFromTexture2D(texture2D, userClickedRetry);
  // Pixels that were not read from the new texture belong to the old one: without a fresh read
  // the copy goes, and the size is the new texture's, so the two never part.
  if (another && errorWhileReading) {
    _pixels.clear();
    ForgetStampedBox();
    if (texture2D && !texture2D->IsDestroyed()) SetSize(texture2D->Width(), texture2D->Height());
  }
}

void TextureMeta::SetSize(int newWidth, int newHeight) {
  if (newWidth == width && newHeight == height) return;
  width = newWidth;
  height = newHeight;
  ClearUndoCache();
}

void TextureMeta::ClearUndoCache() {
  if (!cache) return;
  cache->undo.Clear();
  cache->redo.Clear();
}

// --- Pixels -------------------------------------------------------------------------------------

std::vector<Color>& TextureMeta::Pixels() {
  // The caller may write anything through the reference.
  ForgetStampedBox();
  DropOutdatedPixels();
  if (_pixels.empty()) PixelsFromTexture2D(texture2D, false);
  return _pixels;
}

std::vector<Color>& TextureMeta::PixelsToStamp() {
  DropOutdatedPixels();
  if (_pixels.empty()) PixelsFromTexture2D(texture2D, false);
  return _pixels;
}

void TextureMeta::DropOutdatedPixels() {
  // A CPU texture given another size or image from outside holds the newer picture; the copy of
  // the old size can no longer go into it. Nor can a copy of the same size that another wrote
  // since (another record of the texture, a routine that ended, a module): it would put the old
  // picture back. Painting of the copy's own that waits for its upload stays, and goes in with no
  // more than its stamped box; the copy is read anew after that.
  if (_pixels.empty() || !texture2D || texture2D->IsDestroyed()) return;
  const bool resized = texture2D->Width() != width || texture2D->Height() != height;
  if (!resized && (pixelsDirty || CopyIsCurrent())) return;
  _pixels.clear();
  ForgetStampedBox();
  pixelsDirty = false;
}

bool TextureMeta::CopyIsCurrent() const {
  return texture2D && _copyOf.lock() == texture2D && texture2D->Writes() == _copyOfWrites;
}

void TextureMeta::NoteCopyIsCurrent() {
  _copyOf = texture2D;
  _copyOfWrites = texture2D ? texture2D->Writes() : 0;
}

void TextureMeta::MarkStamped(Vec2Int from, Vec2Int to) {
  if (from.x < 0 || from.y < 0 || to.x > width || to.y > height) {
    ForgetStampedBox();
    return;
  }
  if (to.x <= from.x || to.y <= from.y) return;
  if (_stampedTo.x <= _stampedFrom.x || _stampedTo.y <= _stampedFrom.y) {
    _stampedFrom = from;
    _stampedTo = to;
  } else {
    _stampedFrom = glm::min(_stampedFrom, from);
    _stampedTo = glm::max(_stampedTo, to);
  }
}

void TextureMeta::PixelsFromTexture2D(const std::shared_ptr<Texture2D>& texture,
                                      bool userClickedRetry) {
  if ((errorWhileReading && !userClickedRetry) || !texture || texture->IsDestroyed()) return;
  try {
    std::vector<Color> read = texture->GetPixels();
    _pixels = std::move(read);
    ForgetStampedBox();
    SetSize(texture->Width(), texture->Height());
    errorWhileReading = false;
    _copyOf = texture;
    _copyOfWrites = texture->Writes();
  } catch (const std::exception& error) {
    Log::Error(BwUtils::F("Reading of {0} failed: {1}", texture->Name(), error.what()));
    errorWhileReading = true;
  }
}

void TextureMeta::SetPixelsInRam() {
  if (!texture2D) return;
  DropOutdatedPixels();
  if (_pixels.empty()) return;
  const bool current = CopyIsCurrent();
  const bool boxOnly = _onlyStampsSinceSet && _setInto.lock() == texture2D &&
                       _stampedTo.x > _stampedFrom.x && _stampedTo.y > _stampedFrom.y &&
                       texture2D->Width() == width && texture2D->Height() == height;
  try {
    if (boxOnly) {
      texture2D->SetPixelsInBox(_pixels, _stampedFrom, _stampedTo);
    } else {
      texture2D->SetPixels(_pixels);
    }
    _onlyStampsSinceSet = true;
    _setInto = texture2D;
    // The texture holds the whole copy now, unless a box went into pixels another had written.
    if (current || !boxOnly) NoteCopyIsCurrent();
  } catch (const std::exception& error) {
    Log::Error(error.what());
    _pixels.clear();
    errorWhileReading = true;
    ForgetStampedBox();
  }
  _stampedFrom = _stampedTo = Vec2Int(0);
}

void TextureMeta::ApplyToTexture2D(bool mipMaps) {
  if (texture2D) texture2D->Apply(mipMaps);
}

void TextureMeta::SetAndApply(bool mipMaps) {
  if (_pixels.empty()) return;
  SetPixelsInRam();
  ApplyToTexture2D(mipMaps);
}

void TextureMeta::UploadWaitingPixels() {
  if (pixelsDirty && texture2D) SetAndApply(!dontRedoMipMaps);
  pixelsDirty = false;
}

void TextureMeta::SetApplyUpdateRenderTexture(bool mipMaps) {
  DropEmptyGpuTarget();
  SetAndApply(mipMaps);
  if (target == TexTarget::RenderTexture) TextureToRenderTexture(texture2D);
}

// --- Painting cycle -----------------------------------------------------------------------------

void TextureMeta::OnStrokeMouseDown_CheckBackup() {
  if (!backupManually) TakeUndoBackup();
}

void TextureMeta::TakeUndoBackup() {
  if (!cache) cache = std::make_unique<PaintingUndoRedo::UndoCache>();
  if (enableUndoRedo) {
    // The backup is of wherever the image is now. A GPU target that holds none there paints into
    // the buffers from this stroke on; until then its image is the CPU one.
    const bool onGpu = HoldsGpuImage();
    // Alpha-buffer painting that is still pending belongs to the image before this stroke.
    if (onGpu && PainterCamera::GotBuffers()) {
      if (PainterCamera* camera = PainterCamera::Inst()) camera->TryApplyBufferChangesTo(this);
    }
    if (onGpu) {
      if (_numberOfRenderTextureBackups > 0) {
        cache->undo.BackupRenderTexture(_numberOfRenderTextureBackups, *this);
      }
    } else if (_numberOfTexture2DBackups > 0) {
      cache->undo.BackupTexture2D(_numberOfTexture2DBackups, *this);
    }
  }
  cache->redo.Clear();
}

void TextureMeta::AfterStroke(Stroke& stroke) {
  unsavedChanges = true;
  if (target == TexTarget::Texture2D) {
    pixelsDirty = true;
  } else if (updateTex2DafterStroke && stroke.MouseUpEvent()) {
    RenderTexture_To_Texture2D();
  }
  stroke.SetPreviousValues();
  stroke.firstStroke = false;
  stroke.SetMouseDownEvent(false);
}

ImgMetaModules& TextureMeta::Modules() {
  if (!_modulesContainer) _modulesContainer = std::make_unique<ImgMetaModules>(this);
  return *_modulesContainer;
}

std::shared_ptr<BwAsync::TimedEnumeration> TextureMeta::ProcessEnumerator() {
  std::shared_ptr<BwAsync::TimedEnumeration> routine = _processEnumerator.lock();
  if (routine && routine->Exited()) {
    _processEnumerator.reset();
    return nullptr;
  }
  return routine;
}

// --- Persistence --------------------------------------------------------------------------------

std::string TextureMeta::SaveInPlayer() {
  constexpr std::string_view failed = "Save Failed";
  if (!texture2D) return std::string(failed);
  if (!PainterDataAndConfig::IsSafeFileName(saveName)) {
    Log::Error(BwUtils::F("Can't save {0}: the name must be a plain file name", saveName));
    return std::string(failed);
  }
  if (target == TexTarget::RenderTexture) RenderTexture_To_Texture2D();
  // CPU painting that still waits for its upload goes into the file too; the upload keeps its time.
  if (pixelsDirty) SetPixelsInRam();
  const Files::Path path =
      Files::PersistentFolder() / SavedImagesFolder / BwUtils::F("{0}.png", saveName);
  try {
    Files::Write(path, texture2D->EncodePng());
  } catch (const std::exception& error) {
    Log::Error(BwUtils::F("Can't save {0}: {1}", saveName, error.what()));
    return std::string(failed);
  }
  unsavedChanges = false;
  const std::string written = path.string();
  const std::string message = "Saved " + saveName + " to " + written;
  if (PainterDataAndConfig* config = Cfg()) config->tintwrightSavedTextures.push_back(written);
  krin::GameView::ShowNotification(message);
  Log::Info(message);
  return written;
}

void TextureMeta::LoadInPlayer(const std::string& path) {
  std::optional<std::string> bytes;
  try {
    bytes = Files::Read(path);
  } catch (const std::exception& error) {
    Log::Error(BwUtils::F("Couldn't read {0}: {1}", path, error.what()));
    return;
  }
  if (!bytes) return;
  // The image replaces whatever the GPU held: the shared buffers go back to their owner's CPU
  // texture first, so that no record is left showing them after its target has changed.
  LetBuffersGo();
  if (!texture2D) texture2D = std::make_shared<Texture2D>(2, 2);
  if (texture2D->LoadPng(*bytes)) {
    ClearUndoCache();
    unsavedChanges = false;
    _pixels.clear();
    ForgetStampedBox();
    errorWhileReading = false;
    Init(texture2D);
    FitOwnRenderTexture();
  } else {
    krin::GameView::ShowNotification("Couldn't Load Image ");
  }
}

CfgEncoder TextureMeta::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add("mods", Modules());
  if (target != TexTarget::Texture2D) cody.Add("dst", target);
  if (texture2D) cody.Add_Reference("tex2D", texture2D);
  if (other) cody.Add_Reference("other", other);
  cody.Add("w", width).Add("h", height);
  cody.Add_IfTrue("useUV2", useTexCoord2)
      .Add_IfTrue("Lock", lockEditing)
      .Add_IfTrue("b", backupManually)
      .Add_IfNotOne("tl", tiling)
      .Add_IfNotZero("off", offset)
      .Add_IfNotEmpty("sn", saveName)
      .Add_IfTrue("trnsp", isATransparentLayer)
      .Add_IfTrue("vol", isAVolumeTexture)
      .Add_IfTrue("updT2D", updateTex2DafterStroke)
      .Add_IfTrue("bu", enableUndoRedo)
      .Add_IfTrue("tc2Auto", _useTexCoord2AutoAssigned)
      .Add_IfTrue("dumm", dontRedoMipMaps)
      .Add_IfTrue("dCnt", disableContiniousLine);
  if (clearColor != Color(0, 0, 0, 1)) cody.Add("clear", clearColor);
  cody.Add_IfNotEmpty("URL", url)
      .Add_IfNotNegative("is", inspectedItems)
      .Add_IfNotNegative("ip", _inspectedProcess)
      .Add_IfFalse("alpha", preserveTransparency);
  if (sdfMaxInside != 1) cody.Add("sdfMI", sdfMaxInside);
  if (sdfMaxOutside != 1) cody.Add("sdfMO", sdfMaxOutside);
  if (sdfPostProcessDistance != 1) cody.Add("sdfMD", sdfPostProcessDistance);
  if (enableUndoRedo) {
    cody.Add("2dUndo", _numberOfTexture2DBackups).Add("rtBackups", _numberOfRenderTextureBackups);
  }
  return cody;
}

void TextureMeta::Decode(std::string_view data) {
  // A record read in place may be given another CPU texture. CPU painting that waits for its
  // upload goes into the texture it was painted on first; the copy and the undo steps are of that
  // texture's picture, and go with it.
  UploadWaitingPixels();
  const std::shared_ptr<Texture2D> before = texture2D;
  PainterSystemKeepUnrecognizedCfg::Decode(data);
  if (texture2D != before) {
    _pixels.clear();
    ForgetStampedBox();
    ClearUndoCache();
  }
  if (texture2D) SetSize(texture2D->Width(), texture2D->Height());
}

bool TextureMeta::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  if (tag == "mods") {
    Modules().Decode(data);
  } else if (tag == "dst") {
    // Only the two stored targets exist; anything else paints on the CPU. A record read onto the
    // CPU while it holds the buffers takes its GPU painting along first.
    const TexTarget stored = ToInt(data) == 1 ? TexTarget::RenderTexture : TexTarget::Texture2D;
    if (stored == TexTarget::Texture2D) LetBuffersGo();
    target = stored;
  } else if (tag == "tex2D") {
    Decode_Reference(data, texture2D);
  } else if (tag == "other") {
    Decode_Reference(data, other);
  } else if (tag == "w") {
    width = StoredSide(data);
  } else if (tag == "h") {
    height = StoredSide(data);
  } else if (tag == "useUV2") {
    useTexCoord2 = ToBool(data);
  } else if (tag == "Lock") {
    lockEditing = ToBool(data);
  } else if (tag == "b") {
    backupManually = ToBool(data);
  } else if (tag == "tl") {
    tiling = ToVector2(data);
  } else if (tag == "off") {
    offset = ToVector2(data);
  } else if (tag == "sn") {
    saveName = data;
  } else if (tag == "trnsp") {
    isATransparentLayer = ToBool(data);
  } else if (tag == "vol") {
    isAVolumeTexture = ToBool(data);
  } else if (tag == "updT2D") {
    updateTex2DafterStroke = ToBool(data);
  } else if (tag == "bu") {
    enableUndoRedo = ToBool(data);
  } else if (tag == "tc2Auto") {
    _useTexCoord2AutoAssigned = ToBool(data);
  } else if (tag == "dumm") {
    dontRedoMipMaps = ToBool(data);
  } else if (tag == "dCnt") {
    disableContiniousLine = ToBool(data);
  } else if (tag == "clear") {
    clearColor = ToColor(data);
  } else if (tag == "URL") {
    url = data;
  } else if (tag == "is") {
    inspectedItems = ToInt(data);
  } else if (tag == "ip") {
    _inspectedProcess = ToInt(data);
  } else if (tag == "alpha") {
    preserveTransparency = ToBool(data);
  } else if (tag == "sdfMI") {
    sdfMaxInside = ToFloat(data);
  } else if (tag == "sdfMO") {
    sdfMaxOutside = ToFloat(data);
  } else if (tag == "sdfMD") {
    sdfPostProcessDistance = ToFloat(data);
  } else if (tag == "2dUndo") {
    _numberOfTexture2DBackups = ToInt(data);
  } else if (tag == "rtBackups") {
    _numberOfRenderTextureBackups = ToInt(data);
  } else {
    return false;
  }
  return true;
}

// --- Identity -----------------------------------------------------------------------------------

void TextureMeta::Rename(const std::string& name) {
  saveName = name;
  if (texture2D) texture2D->SetName(name);
  if (renderTexture) renderTexture->SetName(name);
}

bool TextureMeta::Contains(const Texture* texture) const {
  return texture &&
         (texture == texture2D.get() || texture == renderTexture.get() || texture == other.get());
}

std::optional<std::string> TextureMeta::NeedAttention() const {
  if (_numberOfTexture2DBackups > 50) return "Too many backups";
  return std::nullopt;
}

}  // namespace morvaine
