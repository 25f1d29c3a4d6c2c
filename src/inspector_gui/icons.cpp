/*
 * Finds the sprites of icons by name under "icons/" and keeps them in static caches. The four
 * channel icons have a cache of their own, which every overload reaches through `ChannelIcon`;
 * `GetIcon(icon)` keeps the rest in a map.
 */
#include "inspector_gui/icons.h"

#include <array>
#include <string>
#include <unordered_map>

#include "engine/graphics/sprite.h"
#include "utilities/color_mask.h"

namespace morvaine::Icons_MGMT {
namespace {

constexpr std::array<const char*, 4> kChannelNames{"Red", "Green", "Blue", "Alpha"};

/// The channel icons, kept apart from the others because the colour editors ask for them by
/// channel. A missing file is looked up again on the next call.
const std::shared_ptr<Sprite>& ChannelIcon(int channel) {
  static std::array<std::shared_ptr<Sprite>, kChannelNames.size()> _painterIcons;
  static const std::shared_ptr<Sprite> none;
  // The function returns a reference, so an invalid channel needs a static null to refer to.
  if (channel < 0 || channel >= std::ssize(_painterIcons)) return none;
  std::shared_ptr<Sprite>& sprite = _painterIcons[channel];
  if (!IsAlive(sprite)) sprite = Sprite::Find(std::string("icons/") + kChannelNames[channel]);
  return sprite;
}

}  // namespace

const std::shared_ptr<Sprite>& GetIcon(icon id) {
  switch (id) {
    case icon::Red:
      return ChannelIcon(0);
    case icon::Green:
      return ChannelIcon(1);
    case icon::Blue:
      return ChannelIcon(2);
    case icon::Alpha:
      return ChannelIcon(3);
    default:
      break;
  }
  static std::unordered_map<icon, std::shared_ptr<Sprite>> _managementIcons;
  const auto [entry, isNew] = _managementIcons.try_emplace(id);
  // References to the values of an `unordered_map` survive a rehash, so the returned one stays
  // valid when other icons are added.
  std::shared_ptr<Sprite>& sprite = entry->second;
  // A null entry that is not new means that the file was not found before, and it is not searched
  // for again. A sprite that has been destroyed is.
  if (isNew || (sprite && sprite->IsDestroyed())) sprite = Sprite::Find("icons/" + EnumName(id));
  return sprite;
}

std::shared_ptr<Sprite> ColorIcon(int channel) { return ChannelIcon(channel); }

std::shared_ptr<Sprite> GetIcon(ColorChanel channel) {
  return ColorIcon(static_cast<int>(channel));
}
std::shared_ptr<Sprite> GetIcon(ColorMask mask) { return GetIcon(BwMath::ToColorChannel(mask)); }

}  // namespace morvaine::Icons_MGMT
