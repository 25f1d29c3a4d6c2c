/*
 * Checks that a record built on the keep-unrecognized base carries entries its own Decode refuses
 * through a decode and encode round trip.
 */
#include "painter/core/painter_system.h"

#include <gtest/gtest.h>

namespace morvaine {
namespace {

class Lamp : public PainterSystemKeepUnrecognizedCfg {
 public:
  CfgEncoder Encode() override { return StdExtensions::EncodeUnrecognized(*this).Add("b", bright); }
  using PainterSystemKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag != "b") return false;
    bright = DecodeExtensions::ToInt(data);
    return true;
  }
  int bright = 0;
};

TEST(PainterSystemCfg, KeepsWhatItDoesNotKnowAndWritesItBack) {
  Lamp lamp;
  // Each entry is tag, data length, data: Lamp refuses "zz" with its 3 characters, while "b" gives
  // 7.
  lamp.Decode("zz|3|abc|b|1|7|");
  EXPECT_EQ(lamp.bright, 7);
  EXPECT_EQ(lamp.Encode().ToString(), "zz|3|abc|b|1|7|");
}

}  // namespace
}  // namespace morvaine
