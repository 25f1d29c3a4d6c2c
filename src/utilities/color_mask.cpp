/*
 * Ties each channel to its mask bit, its field in Color and its name through one constant table.
 * Single-channel lookups go through Find, while the copies walk the table and test each entry
 * against the mask; ToVector4 is built on such a copy.
 */
#include "utilities/color_mask.h"

namespace morvaine::BwMath {
namespace {

constexpr std::string_view kUnknown = "Unknown channel";

struct Channel {
  ColorChanel chanel;
  ColorMask mask;
  float Color::*value;
  std::string_view name;
};

constexpr Channel kChannels[] = {
    {ColorChanel::R, ColorMask::R, &Color::r, "Red"},
    {ColorChanel::G, ColorMask::G, &Color::g, "Green"},
    {ColorChanel::B, ColorMask::B, &Color::b, "Blue"},
    {ColorChanel::A, ColorMask::A, &Color::a, "Alpha"},
};

const Channel* Find(ColorChanel chanel) {
  for (const Channel& channel : kChannels) {
    if (channel.chanel == chanel) return &channel;
  }
  return nullptr;
}

// Compares the whole mask, not a shared bit: R | G is 3, equals no entry and gives null.
const Channel* Find(ColorMask mask) {
  for (const Channel& channel : kChannels) {
    if (channel.mask == mask) return &channel;
  }
  return nullptr;
}

}  // namespace

std::string_view ToText(ColorMask mask) {
  // Both combined sets are tested first because the table holds single channels only, so Find
  // gives null for 7 and 15.
  if (mask == ColorMask::Color) return "RGB";
  if (mask == ColorMask::All) return "All";
  const Channel* channel = Find(mask);
  return channel ? channel->name : kUnknown;
}

std::string_view ToText(ColorChanel chanel) {
  const Channel* channel = Find(chanel);
  return channel ? channel->name : kUnknown;
}

float GetValueFrom(ColorChanel chanel, const Color& color) {
  const Channel* channel = Find(chanel);
  return channel ? color.*channel->value : color.a;
}

void SetValueOn(ColorChanel chanel, Color& color, float value) {
  if (const Channel* channel = Find(chanel)) color.*channel->value = value;
}

void SetValuesOn(ColorMask mask, Color& target, const Color& source) {
  for (const Channel& channel : kChannels) {
    if (HasFlag(mask, channel.mask)) target.*channel.value = source.*channel.value;
  }
}

// The channel's enum value is the vector index, so R, G, B, A must stay 0 to 3.
void SetValuesOn(ColorMask mask, Vec4& target, const Color& source) {
  for (const Channel& channel : kChannels) {
    if (HasFlag(mask, channel.mask))
      target[static_cast<int>(channel.chanel)] = source.*channel.value;
  }
}

Vec4 ToVector4(ColorMask mask) {
  // Must start at zero, as SetValuesOn leaves channels outside the mask untouched: mask 5 gives
  // (1, 0, 1, 0).
  Vec4 weights(0);
  SetValuesOn(mask, weights, Color{1, 1, 1, 1});
  return weights;
}

ColorChanel ToColorChannel(ColorMask mask) {
  const Channel* channel = Find(mask);
  return channel ? channel->chanel : ColorChanel::A;
}

}  // namespace morvaine::BwMath
