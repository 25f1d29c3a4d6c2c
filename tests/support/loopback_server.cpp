#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace morvaine::test {

struct LoopbackServer::Running {
  httplib::Server server;
  int port = 0;
  std::promise<void> stopping;
  std::thread thread;
};

LoopbackServer::LoopbackServer(std::function<Reply(const std::string&)> handler)
    : running_(std::make_unique<Running>()) {
  httplib::Server& server = running_->server;
  server.set_keep_alive_max_count(1);
  server.Get(".*",
             [handler = std::move(handler), stopping = running_->stopping.get_future().share()](
                 const httplib::Request& request, httplib::Response& response) {
               const Reply reply = handler(request.target);
               response.status = reply.status;
               if (reply.silent) {
                 stopping.wait();
               } else if (!reply.redirectTo.empty()) {
                 response.set_redirect(reply.redirectTo);
               } else if (reply.cutOff) {
                 response.set_content_provider(reply.body.size() + 100, "text/plain",
                                               [reply](size_t, size_t, httplib::DataSink& sink) {
                                                 sink.write(reply.body.data(), reply.body.size());
                                                 return false;
                                               });
               } else {
                 response.set_content(reply.body, "text/plain");
               }
             });
  running_->port = server.bind_to_any_port("127.0.0.1");
  if (running_->port < 0) throw std::runtime_error("Cannot listen on the loopback address");
  running_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  running_->stopping.set_value();
  running_->server.stop();
  running_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(running_->port) + path;
}

}  // namespace morvaine::test
