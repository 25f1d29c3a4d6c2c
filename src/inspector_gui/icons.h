#pragma once

#include <cstdint>
#include <memory>

#include "utilities/icon.h"

namespace morvaine {

class Sprite;
enum class ColorChanel : int32_t;
enum class ColorMask : int32_t;

namespace Icons_MGMT {

/// Null if the icon has no file, which is no error. Each is looked up once, except the four channel
/// icons, which are those of `ColorIcon`.
const std::shared_ptr<Sprite>& GetIcon(icon id);

/// The icon of channel 0 to 3 (red, green, blue, alpha); null for any other number. One that has no
/// file is looked up again on the next call.
std::shared_ptr<Sprite> ColorIcon(int channel);
std::shared_ptr<Sprite> GetIcon(ColorChanel channel);

/// Alpha's icon, unless the mask is exactly red, green or blue.
std::shared_ptr<Sprite> GetIcon(ColorMask mask);

}  // namespace Icons_MGMT
}  // namespace morvaine
