#include "inspector_gui/icons.h"

#include <iterator>
#include <unordered_map>

#include "engine/graphics/sprite.h"
#include "utilities/color_mask.h"

namespace morvaine::Icons_MGMT {

const std::shared_ptr<Sprite>& GetIcon(icon id) {
  static std::unordered_map<icon, std::shared_ptr<Sprite>> _managementIcons;
  const auto [entry, isNew] = _managementIcons.try_emplace(id);
  std::shared_ptr<Sprite>& sprite = entry->second;
  if (isNew || (sprite && sprite->IsDestroyed())) sprite = Sprite::Find("icons/" + EnumName(id));
  return sprite;
}

std::shared_ptr<Sprite> ColorIcon(int channel) {
  constexpr icon kChannels[] = {icon::Red, icon::Green, icon::Blue, icon::Alpha};
  if (channel < 0 || channel >= std::ssize(kChannels)) return nullptr;
  return GetIcon(kChannels[channel]);
}

std::shared_ptr<Sprite> GetIcon(ColorChanel channel) {
  return ColorIcon(static_cast<int>(channel));
}
std::shared_ptr<Sprite> GetIcon(ColorMask mask) { return GetIcon(BwMath::ToColorChannel(mask)); }

}  // namespace morvaine::Icons_MGMT
