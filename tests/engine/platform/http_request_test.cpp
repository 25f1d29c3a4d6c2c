/*
 * Sends requests to a loopback server and checks how each one ends: with its body, with a refusal
 * the server itself gave, or with a network error. The table pairs each address with its outcome,
 * and the loop polls a request until it is done before it reads any result.
 */
#include "engine/platform/http_request.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/loopback_server.h"

namespace morvaine {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

TEST(HttpRequest, TellsWholeAnswersFromEverythingElse) {
  const LoopbackServer server([](const std::string& target) -> LoopbackServer::Reply {
    if (target == "/page?id=1") return {.body = "cells"};
    if (target == "/moved") return {.redirectTo = "/page?id=1"};
    if (target == "/loop") return {.redirectTo = "/loop"};
    if (target == "/escape") return {.redirectTo = "file:///etc/passwd"};
    if (target == "/cut") return {.body = "cel", .cutOff = true};
    if (target == "/silent") return {.silent = true};
    return {.body = "missing", .status = 404};
  });
  const struct {
    std::string url;
    bool succeeds;
    // A 404 is still an answer, so /other fails without a network error.
    bool networkError;
  } cases[] = {{server.Url("/page?id=1"), true, false}, {server.Url("/moved"), true, false},
               {server.Url("/other"), false, false},    {server.Url("/loop"), false, true},
               {server.Url("/escape"), false, true},    {server.Url("/cut"), false, true},
               {server.Url("/silent"), false, true},    {"file:///etc/passwd", false, true}};
  for (const auto& c : cases) {
    // Nothing but the timeout ends the silent request, so it gets a short one.
    HttpRequest request(c.url, c.url.ends_with("silent") ? 100ms : 30s);
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(request.Succeeded(), c.succeeds) << c.url;
    EXPECT_EQ(!request.NetworkError().empty(), c.networkError) << c.url;
    EXPECT_EQ(request.Body() == "cells", c.succeeds) << c.url;
    // Progress reaches 1 on failure too.
    EXPECT_EQ(request.Progress(), 1);
  }
}

}  // namespace
}  // namespace morvaine
