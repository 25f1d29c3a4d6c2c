/*
 * Turns the JSON of a figure into shared data that refers to bones and slots by index instead of
 * by name. Load reads the text and hands it to Parse, which reads bones, slots, skins and then
 * animations, an order that matters because each step looks up names the earlier ones stored.
 * Helpers report bad input by throwing; the animation and the skeleton each add their name to the
 * message on its way up, and Load passes the work through a log guard.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/resources.h"

namespace morvaine {
namespace {

using Json = nlohmann::ordered_json;
using Property = AnimationTrack::Property;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string FileOf(std::string_view name) { return fmt::format("skeletons/{}.json", name); }

std::string ReadFile(std::string_view name) {
  const auto file = TextAsset::Load(FileOf(name));
  if (!file) Fail("{} is missing", FileOf(name));
  return file->Text();
}

/// An absent member reads as an empty one.
const Json& Member(const Json& object, const char* key) {
  // Static, so that the returned reference stays valid after the call. Loops over an optional
  // section then simply run zero times.
  static const Json none = Json::object();
  return object.contains(key) ? object[key] : none;
}

// A linear search that gives the first match, so of two entries with the same name only the
// earlier can be reached by name.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class Named>
int Require(const std::vector<Named>& list, const std::string& name, std::string_view kind) {
  const int index = IndexOf(list, name);
  if (index < 0) Fail("unknown {} \"{}\"", kind, name);
  return index;
}

float ReadNumber(const Json& json) {
  // The range is checked on the double, before the cast narrows it to a float. Exactly 1e6 and
  // -1e6 still pass.
  const double number = json.get<double>();
  if (std::abs(number) > 1e6) Fail("the number {} is out of range", number);
  return static_cast<float>(number);
}

Vec2 ReadPair(const Json& json) { return {ReadNumber(json.at(0)), ReadNumber(json.at(1))}; }

Color ReadColor(const Json& json) {
  const auto text = json.get<std::string>();
  const auto color = ParseHexColor(text);
  if (!color) Fail("\"{}\" is not a colour", text);
  return *color;
}

std::shared_ptr<Sprite> ReadSprite(const Json& json) {
  const auto name = json.get<std::string>();
  auto sprite = Sprite::Find(name);
  if (!sprite) Fail("unknown sprite \"{}\"", name);
  return sprite;
}

Placement2D ReadPlacement(const Json& json) {
  Placement2D placement;
  if (json.contains("position")) placement.position = ReadPair(json["position"]);
  if (json.contains("rotation")) placement.rotation = ReadNumber(json["rotation"]);
  if (json.contains("scale")) placement.scale = ReadPair(json["scale"]);
  return placement;
}

Ease ReadEase(const Json& json) {
  constexpr std::pair<std::string_view, Ease> kEases[] = {
      {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"in", Ease::In},
      {"out", Ease::Out},       {"back", Ease::Back},     {"step", Ease::Step}};
  const auto text = json.get<std::string>();
  for (const auto& [name, ease] : kEases) {
    if (name == text) return ease;
  }
  Fail("unknown ease \"{}\"", text);
}

// A key is an array of the time, then one value for a colour or a rotation and two for the rest,
// then optionally an ease. `at` throws when a value is absent.
AnimationTrack ReadTrack(Property property, int target, const Json& keys) {
  const bool isColor = property == Property::Color || property == Property::Tint;
  const int valueCount = isColor || property == Property::Rotation ? 1 : 2;
  AnimationTrack track{property, target, {}};
  for (const Json& json : keys) {
    Keyframe& key = track.keys.emplace_back();
    key.time = ReadNumber(json.at(0));
    if (isColor) {
      key.value = ReadColor(json.at(1)).ToVec4();
    } else {
      for (int i = 0; i < valueCount; ++i) key.value[i] = ReadNumber(json.at(1 + i));
    }
    // The length tells whether an ease follows. The position key [0.5, 10, 20, "in"] has four
    // entries, more than 1 + 2, so "in" is read; [0.5, 10, 20] keeps the default ease of the
    // keyframe.
    if (std::ssize(json) > 1 + valueCount) key.ease = ReadEase(json.back());
  }
  if (track.keys.empty()) Fail("a track has no keys");
  // Keys with equal times pass; only a step back in time is refused.
  if (!std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) Fail("keys are out of order");
  return track;
}

Property BoneProperty(const std::string& name) {
  if (name == "position") return Property::Position;
  if (name == "rotation") return Property::Rotation;
  if (name == "scale") return Property::Scale;
  Fail("unknown bone property \"{}\"", name);
}

/// A shared rig may move bones and slots that this figure lacks.
Animation ReadAnimation(const SkeletonData& data, const std::string& name, const Json& json,
                        bool fromRig) try {
  Animation animation{name, ReadNumber(json.at("duration")), {}, {}};
  if (animation.duration <= 0) Fail("the duration must be positive");

  for (const auto& [bone, tracks] : Member(json, "bones").items()) {
    // For the figure's own animations an unknown bone falls through to `Require` and fails, so
    // that a misspelt name is noticed.
    if (fromRig && IndexOf(data.bones, bone) < 0) continue;
    const int target = Require(data.bones, bone, "bone");
    for (const auto& [property, keys] : tracks.items()) {
      animation.tracks.push_back(ReadTrack(BoneProperty(property), target, keys));
    }
  }
  for (const auto& [slot, tracks] : Member(json, "slots").items()) {
    // Looked up before the slot's name is checked, so an entry without "color" fails even for a
    // slot that would be skipped.
    const Json& keys = tracks.at("color");
    // "*" stands for no single slot: it gives a tint track without any lookup.
    if (slot == "*") {
      animation.tracks.push_back(ReadTrack(Property::Tint, 0, keys));
    } else if (!fromRig || IndexOf(data.slots, slot) >= 0) {
      animation.tracks.push_back(
          ReadTrack(Property::Color, Require(data.slots, slot, "slot"), keys));
    }
  }
  for (const Json& event : Member(json, "events")) {
    const float time = ReadNumber(event.at(0));
    if (time < 0 || time > animation.duration) Fail("an event lies outside the animation");
    animation.events.push_back({time, event.at(1).get<std::string>()});
  }
  // Stable, so that events at the same time keep their order from the file.
  std::ranges::stable_sort(animation.events, {}, &AnimationEvent::time);
  return animation;
} catch (const std::exception& error) {
  // The handler belongs to the whole function body. Its locals are gone by now, but the parameter
  // `name` can still be used.
  Fail("animation \"{}\": {}", name, error.what());
}

void ReadAnimations(SkeletonData& data, const Json& file, bool fromRig) {
  for (const auto& [name, json] : Member(file, "animations").items()) {
    // The first animation of a name wins. Parse reads the figure's file before the rig's, so a
    // figure can replace a shared animation by defining its own under that name.
    if (!data.FindAnimation(name))
      data.animations.push_back(ReadAnimation(data, name, json, fromRig));
  }
}

void ReadFigure(SkeletonData& data, const Json& file) {
  for (const Json& bone : file.at("bones")) {
    // The parent is sought among the bones read so far, so it must come earlier in the file. The
    // third bone can name only bones 0 and 1, which also rules out cycles.
    const int parent = bone.contains("parent") ? Require(data.bones, bone["parent"], "bone") : -1;
    data.bones.push_back({bone.at("name"), parent, ReadPlacement(bone)});
  }
  for (const Json& json : Member(file, "slots")) {
    SkeletonData::Slot slot;
    slot.name = json.at("name");
    slot.bone = Require(data.bones, json.at("bone"), "bone");
    slot.sprite = ReadSprite(json.at("sprite"));
    slot.placement = ReadPlacement(json);
    if (json.contains("color")) slot.color = ReadColor(json["color"]);
    slot.additive = json.value("additive", false);
    data.slots.push_back(std::move(slot));
  }
  for (const auto& [name, sprites] : Member(file, "skins").items()) {
    // The entry is made even if the skin lists no sprites, so an empty skin still exists by name.
    SkeletonData::Skin& skin = data.skins[name];
    for (const auto& [slot, sprite] : sprites.items()) {
      skin[Require(data.slots, slot, "slot")] = ReadSprite(sprite);
    }
  }
}

}  // namespace

// Scales first, then rotates, then moves. With scale (2, 1), rotation 90 and position (5, 0), the
// point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Mat4 Placement2D::ToMatrix() const {
  const float cosine = std::cos(rotation * kDegToRad);
  const float sine = std::sin(rotation * kDegToRad);
  return {Vec4(cosine, sine, 0, 0) * scale.x, Vec4(-sine, cosine, 0, 0) * scale.y, Vec4(0, 0, 1, 0),
          Vec4(position, 0, 1)};
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string name, std::string_view json) {
  auto data = std::make_shared<SkeletonData>();
  data->SetName(std::move(name));
  try {
    const Json file = Json::parse(json);
    ReadFigure(*data, file);
    ReadAnimations(*data, file, /*fromRig=*/false);
    // Only the animations of the rig's file are used. Its bones and slots are not read, and a
    // "rig" member inside it is not followed.
    if (file.contains("rig")) {
      ReadAnimations(*data, Json::parse(ReadFile(file["rig"].get<std::string>())),
                     /*fromRig=*/true);
    }
  } catch (const std::exception& error) {
    Fail("The skeleton {} is broken: {}", data->Name(), error.what());
  }
  return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view name) {
  auto data = Resources::Find<SkeletonData>(FileOf(name));
  // Only a successful parse is registered, so a name that failed is tried again at the next call.
  if (!data && Log::Guard([&] { data = Parse(std::string(name), ReadFile(name)); })) {
    Resources::Register(FileOf(name), data);
  }
  return data;
}

// The pointer leads into the `animations` vector, so adding or removing animations can invalidate
// it.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = IndexOf(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

}  // namespace morvaine
