#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace morvaine {

/// One HTTP or HTTPS GET that never blocks: it advances whenever `IsDone` is asked. Redirects are
/// followed. Destroying the request abandons it.
class HttpRequest {
 public:
  explicit HttpRequest(std::string url,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30));
  ~HttpRequest();

  const std::string& Url() const;
  bool IsDone();

  /// Why no whole answer came (another scheme, no connection, a timeout, a body that is cut off or
  /// above 64 MiB); else empty.
  const std::string& NetworkError() const;
  /// 0 until the request is done.
  int Status() const;
  /// Done, with a whole answer and a status from 200 to 299.
  bool Succeeded() const;
  /// From 0 to 1.
  float Progress() const;
  /// What has arrived so far.
  const std::string& Body() const;

 private:
  struct Transfer;

  std::unique_ptr<Transfer> transfer_;
};

}  // namespace morvaine
