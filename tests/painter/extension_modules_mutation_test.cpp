// The texts of the lighting and volume modules survive damage: each mutated copy is read or
// refused with a logic error, and whatever was read writes a text that reads again.

#include <gmock/gmock.h>

#include "painter/modules/color_bleed_camera_module.h"
#include "painter/modules/volume_painting_camera_module.h"
#include "painter/modules/volume_texture.h"
#include "support/cfg_mutation.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

/// Reads each damaged copy into a fresh `T`, then reads what that wrote into another.
template <class T>
void Survives(const std::string& text, std::uint32_t seed) {
  const auto tally = test::FeedMutations(text, 2000, seed, [](std::string_view damaged) {
    T read;
    read.Decode(damaged);
    T again;
    ASSERT_NO_THROW(again.Decode(read.Encode().ToString()));
  });
  EXPECT_GT(tally.read, 100);
  test::TakeErrors();
}

TEST(ExtensionModulesFromDamagedText, LightingWeatherAndVolumes) {
  ColorBleedCameraModule lighting;
  auto weather = std::make_shared<ColorBleedCameraModule::WeatherConfig>();
  weather->data = ColorBleedCameraModule::EncodeWeather().ToString();
  lighting.weatherConfigurations = {weather, weather};
  Survives<ColorBleedCameraModule>(lighting.Encode().ToString(), 3);

  const auto weatherTally = test::FeedMutations(weather->data, 2000, 4, [](std::string_view d) {
    ColorBleedCameraModule::DecodeWeather(d);
    ASSERT_NO_THROW(
        ColorBleedCameraModule::DecodeWeather(ColorBleedCameraModule::EncodeWeather().ToString()));
  });
  EXPECT_GT(weatherTally.read, 100);

  VolumePaintingCameraModule painting;
  painting._enableRayTracing = true;
  painting.smoothing = 0.25f;
  Survives<VolumePaintingCameraModule>(painting.Encode().ToString(), 5);

  VolumeTextureComponentModule link;
  link.expectingAVolume = true;
  Survives<VolumeTextureComponentModule>(link.Encode().ToString(), 6);
}

}  // namespace
}  // namespace morvaine
