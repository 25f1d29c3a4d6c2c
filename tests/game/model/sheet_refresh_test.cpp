/*
 * Serves a small sheet from a local server and checks what a refresh does to the prototype tables.
 * LaunchWith maps page ids to replies and restarts the game against them, FinishRefresh steps
 * frames until the refresh ends, and the tests then look at the tables, the requested pages and
 * the logged errors. The server's handler and the test body share the list of requests, so both
 * take the same mutex.
 */
#include <fmt/format.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "game/model/model_fixture.h"
#include "support/loopback_server.h"

namespace morvaine::test {
namespace {

using Reply = LoopbackServer::Reply;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The ids of the shipped pages.
constexpr int kVersions = 0, kShop = 101, kMobModules = 102, kVessels = 201, kMobs = 301,
              kDungeons = 401;

class SheetRefresh : public ModelTest {
 protected:
  /// Launches against a sheet of these pages. Any other is not found.
  void LaunchWith(std::map<int, Reply> pages) {
    // The old game goes first, because emplace destroys the server that it was launched against.
    game.reset();
    // The pages are captured by value, since the handler outlives this call.
    server.emplace([this, pages](const std::string& target) {
      // The number starts four characters after the find, past "gid=" itself: "/pub?gid=201" gives
      // 201.
      const int gid = std::stoi(target.substr(target.find("gid=") + 4));
      const std::lock_guard lock(mutex_);
      // Noted before the lookup, so a page that ends in a 404 counts as requested too.
      requested_.push_back(gid);
      return pages.contains(gid) ? pages.at(gid) : Reply{.status = 404};
    });
    Relaunch({.sheetUrl = server->Url("/pub?")});
  }

  // The loop has no limit of its own: a server that never answers would keep it here for good.
  static void FinishRefresh() {
    while (Prototypes().IsUpdating()) {
      StepFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Empties the list as it reads it, so each call returns just the requests since the last one.
  std::vector<int> TakeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requested_, {});
  }

  /// The prototypes and their versions, without the importers.
  static std::string Tables() {
    // Everything from the "_cloud" key on is cut off. Without that key, find gives npos and the
    // whole text stays.
    const std::string all = JsonFields::Write(Prototypes());
    return all.substr(0, all.find("\"_cloud\""));
  }

  // The row gives the versions in the order of this header: "1,2,1,2" raises mobs and modules and
  // leaves dungeons and vessels at 1.
  static Reply Versions(const std::string& row) {
    return {"Dungeons,Mobs,Revuraes,Modules\n" + row};
  }

 private:
  std::mutex mutex_;
  std::vector<int> requested_;

 protected:
  // Declared after the mutex and the list, so it is destroyed before them: its handler uses both.
  std::optional<LoopbackServer> server;
};

TEST_F(SheetRefresh, OnlyTablesWithANewVersionAreDownloaded) {
  LaunchWith({
      {kVersions, Versions("1,2,1,2")},
      {kShop, {"Id,name,Price (purchase=sell)\n90,Gong,500\n91,Whistle,7"}},
      {kMobModules, {"Id,name,Price (purchase=sell)\n90,Gong,1"}},
      {kMobs, {"Id,name,hp,modules,module1\n0,Snipjaw,99,1,Gong"}},
  });
  const auto moduleCount = Prototypes().modules.size();
  FinishRefresh();

  // The one new version of the modules costs two pages, the shop's and the mobs' own.
  EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kVersions, kShop, kMobModules, kMobs));
  EXPECT_EQ(Prototypes().mobs.front()->hp, 99);
  EXPECT_EQ(Prototypes().mobs.front()->modules.at(0).GetEntity()->price, 1);
  // Three rows add two modules, as id 90 is on both pages. The price of 1 above shows that the mob
  // page's Gong won over the shop's at 500.
  EXPECT_EQ(Prototypes().modules.size(), moduleCount + 2);
  EXPECT_TRUE(std::ranges::is_sorted(Prototypes().modules, {}, &ModulePrototype::price));
  EXPECT_EQ(Prototypes()._local.mobs, 2);
  EXPECT_THAT(TakeLog(LogLevel::Info), Contains("mobs were dirty"));
  EXPECT_EQ(Stored("Prototypes"), "missing");
}

TEST_F(SheetRefresh, TheShippedPagesAreAValidSheet) {
  std::map<int, Reply> pages;
  const CsvReader list(*Files::Read(Files::AssetsFolder() / "content/pages.csv"));
  for (const Row& row : list.rows) {
    // Column 2 of the list is the page's id and column 1 the name of its file.
    pages[std::stoi(row[2])] = {
        *Files::Read(Files::AssetsFolder() / "content" / (row[1] + ".csv"))};
  }
  const std::string shipped = Tables();
  LaunchWith(pages);
  FinishRefresh();
  EXPECT_THAT(TakeRequests(), ElementsAre(kVersions));

  // Started twice in a row, yet the requests below number no more than the pages, so the second
  // start adds no download.
  for (int i = 0; i < 2; ++i) Locator().StartRoutine(Prototypes().UpdateEverything(true));
  FinishRefresh();
  EXPECT_EQ(TakeRequests().size(), pages.size());
  EXPECT_EQ(Tables(), shipped);
}

TEST_F(SheetRefresh, ATableThatFailsKeepsItsVersion) {
  const std::string shipped = Tables();
  LaunchWith({
      {kVersions, Versions("2,2,2,1")},
      {kVessels, {.body = "Id,Durability\n0,1", .cutOff = true}},
      {kDungeons, {"<html>\n<p>Sign in</p>"}},
  });
  FinishRefresh();
  // The text includes the versions, so equality also shows that none of the three failed tables
  // was marked as updated. The mobs have no page here and fail with the 404.
  EXPECT_EQ(Tables(), shipped);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("gid=201"), HasSubstr("status 404"), HasSubstr("no column")));
}

TEST_F(SheetRefresh, AHugePageTakesManyFramesAndNamesOnlyItsFirstErrors) {
  constexpr int kRows = 9'000;  // ids stay below the largest that a table takes
  std::string page = "Id,name,cell 1,cell 99\n";
  // The ids run from 10 to 9009. Each row is taken and still yields one error.
  for (int i = 0; i < kRows; ++i) page += fmt::format("{},Deep {},Snipjaw,x\n", i + 10, i);
  LaunchWith({{kVersions, Versions("2,1,1,1")}, {kDungeons, {page}}});
  const auto deep = [] {
    return std::ranges::count_if(Prototypes().dungeons, [](const auto& dungeon) {
      return dungeon->name.starts_with("Deep ");
    });
  };
  bool sawPart = false;  // of the rows, between two frames
  while (Prototypes().IsUpdating()) {
    StepFrames();
    // A count between none and all proves that a frame ended in the middle of the table.
    sawPart |= deep() > 0 && deep() < kRows;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(sawPart) << "the frames went on while the rows were read";
  EXPECT_EQ(deep(), kRows);
  EXPECT_EQ(Prototypes().dungeons.back()->name, fmt::format("Deep {}", kRows - 1));
  const auto errors = TakeErrors();
  // The first 20 errors and one closing line, which counts the other 8980.
  ASSERT_EQ(errors.size(), 21u);
  EXPECT_EQ(errors.back(),
            fmt::format("{} more errors of dungeon rows were not shown", kRows - 20));
}

TEST_F(SheetRefresh, ABrokenSheetChangesNothing) {
  const std::string shipped = Tables();
  const Reply replies[] = {
      {.body = Versions("9,9,9,9").body, .status = 404},
      {""},
      {"\xFF\xFE<html>\n\"\x01,,"},
      Versions("9,nine,9,9"),
  };
  for (const Reply& reply : replies) {
    LaunchWith({{kVersions, reply}});
    FinishRefresh();
    EXPECT_EQ(Tables(), shipped) << reply.body;
    // Without a usable versions page, no table is even asked for.
    EXPECT_THAT(TakeRequests(), ElementsAre(kVersions));
  }

  // Read while the server is still up. After the reset nothing listens there, and the connection
  // itself fails.
  const std::string closedPort = server->Url("/pub?");
  server.reset();
  Relaunch({.sheetUrl = closedPort});
  FinishRefresh();
  EXPECT_EQ(Tables(), shipped);
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SheetRefresh, TheGameIsPlayableWhileTheSheetNeverAnswers) {
  LaunchWith({{kVersions, {.silent = true}}});
  StepFrames(10);
  EXPECT_TRUE(game->RunDungeon(0));
  EXPECT_TRUE(Prototypes().IsUpdating());
  // Ends the game with the request still open; the test would hang here if that waited for the
  // reply.
  game.reset();
}

}  // namespace
}  // namespace morvaine::test
