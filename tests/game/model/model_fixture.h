#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/platform/files.h"
#include "engine/platform/social_sdk.h"
#include "support/headless_game.h"
#include "support/test_environment.h"

namespace morvaine::test {

/// A game at its first launch.
class ModelTest : public testing::Test, public ServiceAccess {
 protected:
  void SetUp() override {
    SocialSdk::Initialize();
    Relaunch();
  }

  /// Ends the game without saving, and starts another on the same files.
  void Relaunch(const ShippedOptions& options = {}) {
    game.emplace(options);
    game->Launch();
  }

  static Files::Path PathOf(const std::string& name) {
    return Files::PersistentFolder() / "Morvaine" / (name + ".txt");
  }
  static std::string Stored(const std::string& name) {
    return Files::Read(PathOf(name)).value_or("missing");
  }

  template <class T>
  static bool Import(PrototypesDataAsset::List<T>& list, const std::string& csv) {
    BwGoogleSheetParcer importer;
    importer.ReadText(csv);
    return Prototypes().DecodeList(list, importer);
  }

  /// Imports module rows under the shipped headings, less the price and the description.
  static void ImportModules(const std::string& rows) {
    Import(Prototypes().modules,
           "Id,name,base type,base dmg min,base dmg max,ult type,ult dmg min,ult dmg max,ult cth,"
           "ult cd,targets,rnd if OT,Starts armed\n" +
               rows);
  }

  /// Each event since the last call as "name key=value key=value".
  std::vector<std::string> TakeEvents() {
    const std::deque<SocialSdk::AppEvent>& events = SocialSdk::Events();
    const uint64_t dropped = SocialSdk::EventCount() - events.size();
    EXPECT_GE(eventsTaken_, dropped) << "Events were dropped before they were taken";
    std::vector<std::string> lines;
    for (eventsTaken_ = std::max(eventsTaken_, dropped); eventsTaken_ < SocialSdk::EventCount();
         ++eventsTaken_) {
      const SocialSdk::AppEvent& event = events[eventsTaken_ - dropped];
      lines.push_back(event.name);
      for (const auto& [key, value] : event.parameters) {
        lines.back().append(" ").append(key).append("=").append(value);
      }
    }
    return lines;
  }

  std::optional<HeadlessGame> game;

 private:
  uint64_t eventsTaken_ = 0;
};

}  // namespace morvaine::test
