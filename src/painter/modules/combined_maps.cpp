/*
 * Packs single channels of several source maps into the four channels of one texture. A texture
 * set holds the source maps and the index of a packaging profile; the profile's four channels each
 * name a role, a source channel and an optional inversion. Combine asks each role for its pixels,
 * fills the target channel by channel, mip levels included, and stores the result as the set's
 * last product. The target is the inspected painter's texture if it has one, otherwise a new
 * texture of the set's size. The camera module owns the sets and profiles, and sets find their
 * profile through its static instance.
 */
#include "painter/modules/combined_maps.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/texture_roles.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/std_extensions.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/format.h"
#include "utilities/unique_names.h"

namespace morvaine {

using namespace DecodeExtensions;

namespace {

int RoleCount() { return static_cast<int>(TextureRole::All().size()); }

}  // namespace

// --- Channel -------------------------------------------------------------------------------------

TextureRole* TextureChannel::Role() const { return TextureRole::At(_sourceRole); }

// An index without a role is refused with a warning and the former role stays, so a bad choice
// cannot replace a working one.
void TextureChannel::SetRole(int roleIndex) {
  if (!TextureRole::At(roleIndex)) {
    Log::Warning(BwUtils::F("No texture role {0}", roleIndex));
    return;
  }
  _sourceRole = roleIndex;
}

// Role 0 and channel 0 are left out of the text. Reading an absent tag changes nothing, so the
// text must be decoded into a fresh channel to give the same result.
CfgEncoder TextureChannel::Encode() {
  CfgEncoder cody;
  cody.Add_IfNotZero("s", _sourceRole).Add_IfNotZero("c", sourceChannel).Add_Bool("f", flip);
  // Added after the first version of the text: absent means disabled.
  cody.Add_IfTrue("e", enabled);
  return cody;
}

// Values out of range are reported and dropped while the field keeps what it had: a stored channel
// of 4 leaves sourceChannel unchanged. The tag still counts as recognised, so the result is true.
bool TextureChannel::Decode(std::string_view tag, std::string_view data) {
  if (tag == "s") {
    const int role = ToInt(data);
    if (TextureRole::At(role)) {
      _sourceRole = role;
    } else {
      Log::Warning(BwUtils::F("Stored texture role {0} is outside 0..{1}", role, RoleCount() - 1));
    }
  } else if (tag == "c") {
    const int channel = ToInt(data);
    if (channel >= 0 && channel < 4) {
      sourceChannel = channel;
    } else {
      Log::Warning(BwUtils::F("Stored source channel {0} is outside 0..3", channel));
    }
  } else if (tag == "f") {
    flip = ToBool(data);
  } else if (tag == "e") {
    enabled = ToBool(data);
  } else {
    return false;
  }
  return true;
}

bool TextureChannel::Inspect() {
  bool changed = false;
  std::vector<std::string> names;
  // Names are listed in the order of All(), so the picked position can be used directly as the
  // role index.
  for (const auto& role : TextureRole::All()) names.push_back(role->NameForDisplayKRIN());
  int role = _sourceRole;
  if (krin::select_Index(role, names)) {
    SetRole(role);
    changed = true;
  }
  // Looks the role up again after a possible change, so the channel choices drawn belong to the
  // new role.
  if (TextureRole* current = Role()) changed |= current->Inspect(sourceChannel, *this);
  return changed;
}

// --- Set -----------------------------------------------------------------------------------------

CombinedMapsCameraModule* TextureSetForCombinedMaps::Ctrl() {
  return CombinedMapsCameraModule::_inst;
}

// Returns null without a module or when the index lies outside the list, which can happen because
// the index is decoded unchecked. The profile stays owned by the module's list, so callers should
// not keep the pointer.
TexturePackagingProfile* TextureSetForCombinedMaps::Profile() const {
  CombinedMapsCameraModule* module = Ctrl();
  if (!module) return nullptr;
  const auto& profiles = module->texturePackagingSolutions;
  if (selectedProfile < 0 || selectedProfile >= static_cast<int>(profiles.size())) return nullptr;
  return profiles[static_cast<std::size_t>(selectedProfile)].get();
}

// Returns the first texture present in this fixed order, with the diffuse map first and the last
// product as the final resort. "Match Source" takes its size from it.
std::shared_ptr<Texture2D> TextureSetForCombinedMaps::GetAnyTexture() const {
  for (const auto* texture :
       {&diffuse, &heightMap, &normalMap, &gloss, &reflectivity, &ambient, &lastProduct}) {
    if (*texture) return *texture;
  }
  return nullptr;
}

CfgEncoder TextureSetForCombinedMaps::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  // Texture references are written only while a keeper is present; without one the text still
  // carries the size, name and profile index.
  if (CfgEncoder::keeper) {
    const std::pair<std::string_view, const std::shared_ptr<Texture2D>*> maps[] = {
        {"d", &diffuse},      {"h", &heightMap}, {"bump", &normalMap}, {"g", &gloss},
        {"r", &reflectivity}, {"ao", &ambient},  {"lp", &lastProduct}};
    for (const auto& [tag, texture] : maps) {
      if (*texture) cody.Add_Reference(tag, *texture);
    }
  }
  cody.Add("tw", width).Add("th", height).Add_Bool("col", isColor).Add_String("n", name);
  cody.Add("sp", selectedProfile);
  return cody;
}

// Numbers are stored as they come. Combine checks the size before it uses it, and Profile() checks
// the index.
bool TextureSetForCombinedMaps::Decode(std::string_view tag, std::string_view data) {
  if (tag == "d") {
    Decode_Reference(data, diffuse);
  } else if (tag == "h") {
    Decode_Reference(data, heightMap);
  } else if (tag == "bump") {
    Decode_Reference(data, normalMap);
  } else if (tag == "g") {
    Decode_Reference(data, gloss);
  } else if (tag == "r") {
    Decode_Reference(data, reflectivity);
  } else if (tag == "ao") {
    Decode_Reference(data, ambient);
  } else if (tag == "lp") {
    Decode_Reference(data, lastProduct);
  } else if (tag == "tw") {
    width = ToInt(data);
  } else if (tag == "th") {
    height = ToInt(data);
  } else if (tag == "col") {
    isColor = ToBool(data);
  } else if (tag == "n") {
    name = std::string(data);
  } else if (tag == "sp") {
    selectedProfile = ToInt(data);
  } else {
    return false;
  }
  return true;
}

bool TextureSetForCombinedMaps::Inspect() {
  bool changed = false;
  // With a painter the target's size comes from its texture record, so the size and colour fields
  // further down are shown only when there is none.
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  std::shared_ptr<TextureMeta> record = painter ? painter->TexMeta() : nullptr;
  if (record) {
    krin::write(krin::Caption("Editing:", 40));
    // Only shown: a texture chosen here went in under the record, which kept the old one's size
    // and pixels. The material's slot is where another texture is chosen.
    const Texture2D* editing = krin::LivingObject(record->texture2D);
    krin::nl(editing ? editing->Name() : "NULL");
  }
  const struct {
    const char* label;
    const char* tip;
    std::shared_ptr<Texture2D>* texture;
  } fields[] = {
      {"Diffuse", "Texture that contains Color of your object. Usually used in _MainTex field.",
       &diffuse},
      {"Height",
       "Greyscale Texture which represents displacement of your surface. Can be used for parallax "
       "effector height based terrain blending.",
       &heightMap},
      {"Normal",
       "Normal map - a pinkish texture which modifies normal vector, adding a sense of relief. "
       "Normal can also be generated from Height",
       &normalMap},
      {"Gloss",
       "How smooth the surface is. Polished metal - is very smooth, while rubber is usually not.",
       &gloss},
      {"Reflectivity",
       "Best used to add a feel of wear to the surface. Reflectivity blocks some of the incoming "
       "light.",
       &reflectivity},
      {"Ambient",
       "Ambient is an approximation of how much light will fail to reach a given segment due to "
       "it's indentation in the surface. Ambient map may look a bit similar to height map in some "
       "cases, but will more clearly outline shapes on the surface.",
       &ambient},
      {"Last Result", "Whatever you produce, will be stored here, also it can be reused.",
       &lastProduct},
  };
  for (const auto& field : fields) {
    changed |= krin::edit(krin::Caption(field.label, field.tip, 70), *field.texture).nl();
  }
  if (!painter) {
    changed |= krin::edit(krin::Caption("width:"), width).nl();
    changed |= krin::edit(krin::Caption("height"), height).nl();
    if (std::shared_ptr<Texture2D> any = GetAnyTexture()) {
      if (krin::Click("Match Source").nl()) {
        width = any->Width();
        height = any->Height();
        changed = true;
      }
    }
    changed |= krin::toggle(krin::Caption("is Color"), isColor).nl();
  }
  if (CombinedMapsCameraModule* module = Ctrl()) {
    auto& profiles = module->texturePackagingSolutions;
    changed |= krin::select_Index(selectedProfile, profiles);
    if (krin::Click(icon::Add, "New Texture Packaging Profile", 26).nl()) {
      BwUtils::AddWithUniqueNameAndIndex(profiles, std::make_shared<TexturePackagingProfile>(),
                                         "New Profile");
      // The new profile sits at the end of the list, so it is selected by its position: with three
      // profiles after the addition, index 2.
      selectedProfile = static_cast<int>(profiles.size()) - 1;
      changed = true;
    }
    // Passing this set lets the profile offer "Combine" and hide options whose source map is
    // missing.
    if (TexturePackagingProfile* profile = Profile()) changed |= profile->Inspect(this);
  }
  return changed;
}

// --- Profile -------------------------------------------------------------------------------------

TexturePackagingProfile::TexturePackagingProfile() = default;

// Accepts a name only as a single path component. "Rock.v2" passes, while "", ".", "a..b", "a/b"
// and "C:x" are refused. Two dots in a row are refused wherever they stand, not just as a whole
// name.
bool TexturePackagingProfile::IsSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

CfgEncoder TexturePackagingProfile::Encode() {
  CfgEncoder cody;
  // The position in this list is the destination channel, so the order must be kept.
  cody.Add("ch", std::vector<TextureChannel>(_channel.begin(), _channel.end()));
  cody.Add_Bool("c", _isColor).Add_String("n", _name).Add("b", bumpStrength).Add("fc", fillColor);
  // Added after the first version of the text: absent means the defaults.
  cody.Add_IfTrue("gnh", glossNoiseFromHeight).Add_IfTrue("gnb", _glossNoiseFromBump);
  // The literal has to match the field's default: a value equal to it is not written, and decoding
  // then leaves the field untouched.
  if (bumpNoiseInGlossFraction != 0.1f) cody.Add("gnf", bumpNoiseInGlossFraction);
  return cody;
}

bool TexturePackagingProfile::Decode(std::string_view tag, std::string_view data) {
  if (tag == "ch") {
    std::vector<TextureChannel> channels;
    Decode_List(data, channels);
    // Always sets every channel. A stored list of two resets the third and fourth to defaults, and
    // entries beyond the last channel are ignored.
    for (std::size_t i = 0; i < _channel.size(); ++i) {
      _channel[i] = i < channels.size() ? channels[i] : TextureChannel();
    }
  } else if (tag == "c") {
    _isColor = ToBool(data);
  } else if (tag == "n") {
    _name = std::string(data);
  } else if (tag == "b") {
    bumpStrength = ToFloat(data);
  } else if (tag == "fc") {
    fillColor = DecodeInto<Color>(data);
  } else if (tag == "gnh") {
    glossNoiseFromHeight = ToBool(data);
  } else if (tag == "gnb") {
    _glossNoiseFromBump = ToBool(data);
  } else if (tag == "gnf") {
    bumpNoiseInGlossFraction = ToFloat(data);
  } else {
    return false;
  }
  return true;
}

// Works in three stages: choose the target and its pixel array, fill it channel by channel, then
// write it back. With a painter record the pixels are changed in place; without one they are
// collected in newPixels. The early returns leave lastProduct as it was.
void TexturePackagingProfile::Combine(TextureSetForCombinedMaps& set, TintwrightPainter* painter) {
  // Cleared at the start and again at the end, so that roles begin each combination without pixels
  // from an earlier one.
  TextureRole::Clear();

  std::shared_ptr<TextureMeta> record = painter ? painter->TexMeta() : nullptr;
  std::shared_ptr<Texture2D> texture;
  std::vector<Color> newPixels;
  std::vector<Color>* destination = nullptr;
  bool backToGpu = false;
  int width = 0, height = 0;

  if (record) {
    if (!record->texture2D) {
      Log::Warning(BwUtils::F("{0} has no 2D texture to combine into", record->saveName));
      return;
    }
    // A GPU target holds the newest pixels: bring them back first, and return them after.
    if (record->target == TexTarget::RenderTexture) {
      record->RenderTexture_To_Texture2D();
      backToGpu = true;
    }
    // Points into the record's own pixels instead of copying them, so channels that are disabled
    // or skipped keep what was painted there.
    destination = &record->Pixels();
    width = record->width;
    height = record->height;
    texture = record->texture2D;
    // The pixel count must match the record's size, for example 262144 for 512x512. A mismatch
    // stops the work before a pixel is changed.
    if (destination->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
      Log::Warning(BwUtils::F("The pixels of {0} could not be read", record->saveName));
      return;
    }
  } else {
    width = set.width;
    height = set.height;
    // The size may come from stored text, so it is limited to 1..MaxSize before memory is reserved
    // for it.
    if (width < 1 || height < 1 || width > TextureSetForCombinedMaps::MaxSize ||
        height > TextureSetForCombinedMaps::MaxSize) {
      Log::Warning(BwUtils::F("Can't combine into a {0}x{1} texture", width, height));
      return;
    }
    texture = std::make_shared<Texture2D>(
        width, height, TextureFormat::Rgba32, true,
        PainterCamera::Conversion(set.isColor ? ColorConversion::Default
                                              : ColorConversion::Linear));
    texture->SetWrap(WrapMode::Repeat);
    texture->SetName(set.name);
    // Channels that no enabled entry fills stay 0, alpha included. Both factors are widened before
    // the multiplication, so the product is not computed in int.
    newPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                     Color(0, 0, 0, 0));
    destination = &newPixels;
  }

  std::vector<std::vector<Color>> mipCopies;
  // Starts at level 1 because level 0 is handled through destination, so index 0 here means level
  // 1. A 4x4 texture with a full chain gives two copies, 2x2 and 1x1.
  for (int m = 1; m < texture->MipCount(); ++m) mipCopies.push_back(texture->GetPixels(m));

  TextureMeta* roleRecord = record.get();
  // The index i is the destination channel. Channels are filled in order, so for a painter target
  // a later one that reads the result role sees what earlier ones wrote.
  for (int i = 0; i < 4; ++i) {
    const TextureChannel& channel = _channel[static_cast<std::size_t>(i)];
    if (!channel.enabled) continue;
    TextureRole* role = channel.Role();
    // Skips only this channel; the others are still combined.
    if (!role || channel.sourceChannel < 0 || channel.sourceChannel > 3) {
      Log::Warning(BwUtils::F("Channel {0} has no role {1} channel {2}; skipped", i,
                              channel._sourceRole, channel.sourceChannel));
      continue;
    }
    const int from = channel.sourceChannel;
    const std::vector<Color>& source = role->GetPixels(set, roleRecord);
    // Source and target may differ in size, and the smaller count keeps both indices in range.
    // Target pixels past the end of a shorter source are left alone.
    const std::size_t count = std::min(source.size(), destination->size());
    // For a painter target the result role reads the very array being written, so each pixel
    // is read before it is written.
    for (std::size_t p = 0; p < count; ++p) {
      const float value = ChannelOf(source[p], from);
      // Only component i is written, so the other three survive. With flip, 0.25 becomes 0.75.
      ChannelOf((*destination)[p], i) = channel.flip ? 1 - value : value;
    }
    const std::vector<std::vector<Color>>& mips = role->GetMipPixels(set, roleRecord);
    // A role may supply fewer levels than the target has. Levels it lacks, or whose size differs,
    // keep their former pixels in this channel.
    for (std::size_t m = 0; m < mipCopies.size() && m < mips.size(); ++m) {
      std::vector<Color>& copy = mipCopies[m];
      if (mips[m].size() != copy.size()) continue;
      for (std::size_t j = 0; j < copy.size(); ++j) {
        const float value = ChannelOf(mips[m][j], from);
        ChannelOf(copy[j], i) = channel.flip ? 1 - value : value;
      }
    }
  }

  for (std::size_t m = 0; m < mipCopies.size(); ++m) {
    // The +1 undoes the shift from above, where copy 0 was taken from level 1. The levels are set
    // before the apply calls below, so they go out with level 0.
    texture->SetPixels(mipCopies[m], static_cast<int>(m) + 1);
  }

  if (record) {
    // A record that came from the GPU gets its result back there, so the painter goes on from the
    // combined pixels.
    if (backToGpu) {
      record->SetApplyUpdateRenderTexture(false);
    } else {
      record->SetAndApply(false);
    }
  } else {
    texture->SetPixels(newPixels);
    texture->Apply(false);
  }
  // Shares the texture instead of copying it: for a painter target, the last product is the very
  // texture being painted.
  set.lastProduct = texture;
  TextureRole::Clear();
}

// The set may be null, in which case the profile can be edited but not combined.
bool TexturePackagingProfile::Inspect(TextureSetForCombinedMaps* set) {
  bool changed = false;
  changed |= krin::edit(krin::Caption("Name", 80), _name);
  PainterDataAndConfig* config = Cfg();
  const std::string folder =
      std::string(config ? config->texturesFolderName : "Textures") + "/TexSolution";
  if (krin::Click(icon::Save, "Will save to " + folder, 26).nl()) {
    // The name is typed freely and becomes a file name, so it is checked before saving. A refused
    // name is reported and nothing is written.
    if (IsSafeFileName(_name)) {
      StdExtensions::SaveToAssets(*this, folder, _name);
      krin::GameView::ShowNotification(_name + " was saved to " + folder);
    } else {
      Log::Warning(
          BwUtils::F("A profile named \"{0}\" is not saved: the name is not a file name", _name));
    }
  }
  changed |= krin::toggleIcon(krin::Caption("Color texture "), _isColor).nl();

  // Gathered over the enabled channels, so each shared setting appears once below, however many
  // channels use it, and not at all when none does.
  bool bumpWanted = false, colorWanted = false, glossUsed = false;
  for (int i = 0; i < 4; ++i) {
    TextureChannel& channel = _channel[static_cast<std::size_t>(i)];
    changed |= krin::toggle(krin::Picture(Icons_MGMT::ColorIcon(i)), channel.enabled);
    if (channel.enabled) {
      if (krin::Click(channel.flip ? "inverted" : "+ 0", "Copy as is or invert (1-X)")) {
        channel.flip = !channel.flip;
        changed = true;
      }
      changed |= channel.Inspect();
      if (TextureRole* role = channel.Role()) {
        bumpWanted |= role->UsingBumpStrengthSlider(channel.sourceChannel);
        colorWanted |= role->UsingColorSelector();
        glossUsed |= dynamic_cast<TextureRole_Gloss*>(role) != nullptr;
      }
    }
    krin::nl();
  }
  if (bumpWanted) changed |= krin::edit(krin::Caption("Bump Strength"), bumpStrength).nl();
  if (colorWanted) changed |= krin::edit(krin::Caption("Color"), fillColor).nl();
  if (glossUsed) {
    // The noise is taken from the height map, so a set without one does not get this option. With
    // no set there is nothing to test, and it is offered. The normal map option follows the same
    // rule.
    if (!set || set->heightMap) {
      if (krin::toggle(krin::Caption("Gloss Mip -= Height Noise"), glossNoiseFromHeight).nl()) {
        // Height and normal noise exclude each other: touching either toggle clears the other,
        // though both may be off.
        _glossNoiseFromBump = false;
        changed = true;
      }
    }
    if (!set || set->normalMap) {
      if (krin::toggle(krin::Caption("Gloss Mip -= Normal Noise"), _glossNoiseFromBump).nl()) {
        glossNoiseFromHeight = false;
        changed = true;
      }
    }
    if (glossNoiseFromHeight || _glossNoiseFromBump) {
      changed |= krin::edit(krin::Caption("Fraction"), bumpNoiseInGlossFraction, 0.0f, 40.0f).nl();
    }
  }
  if (set) {
    // Without an inspected painter this passes null, and Combine creates a new texture.
    if (krin::Click("Combine").nl()) Combine(*set, TintwrightPainter::inspected.Get());
    if (TintwrightPainter::inspected) {
      krin::writeHint("You will still need to press SAVE in Painter to update original texture.");
    }
  }
  return changed;
}

// --- Module --------------------------------------------------------------------------------------

CombinedMapsCameraModule::CombinedMapsCameraModule() = default;

CombinedMapsCameraModule::~CombinedMapsCameraModule() {
  // Clears the shared pointer only if it still refers to this module, so that destroying one
  // instance does not detach another. Ctrl() then returns null, which its callers test for.
  if (_inst == this) _inst = nullptr;
}

std::string CombinedMapsCameraModule::NameForDisplayKRIN() const {
  return BwUtils::F("Combined Maps [{0}]", static_cast<int>(_textureSets.size()));
}

// Sets refer to profiles by position, so the order of the "tps" list is part of the data.
CfgEncoder CombinedMapsCameraModule::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add("cm", _textureSets).Add("tps", texturePackagingSolutions);
  return cody;
}

bool CombinedMapsCameraModule::Decode(std::string_view tag, std::string_view data) {
  if (tag == "cm") {
    // The old entries go first, so decoded text replaces the list and is not mixed with what was
    // there.
    _textureSets.clear();
    Decode_List(data, _textureSets);
  } else if (tag == "tps") {
    texturePackagingSolutions.clear();
    Decode_List(data, texturePackagingSolutions);
  } else {
    return false;
  }
  return true;
}

bool CombinedMapsCameraModule::Inspect() {
  // Lists only the sets. Profiles are selected, added and edited from inside an opened set, and
  // _browsedTextureSet remembers which set that is.
  return krin::edit_List("Surfaces", _textureSets, _browsedTextureSet).nl();
}

}  // namespace morvaine
