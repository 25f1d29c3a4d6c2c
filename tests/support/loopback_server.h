#pragma once

#include <functional>
#include <memory>
#include <string>

namespace morvaine::test {

/// An HTTP server on 127.0.0.1 that lives as long as this object.
class LoopbackServer {
 public:
  struct Reply {
    std::string body{};
    int status = 200;
    std::string redirectTo{};
    bool cutOff = false;  ///< Announce more bytes than are sent.
    bool silent = false;  ///< Never answer.
  };

  /// `handler` gets the path with its query, and runs on the server's threads.
  explicit LoopbackServer(std::function<Reply(const std::string& target)> handler);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = "/") const;

 private:
  struct Running;

  std::unique_ptr<Running> running_;
};

}  // namespace morvaine::test
