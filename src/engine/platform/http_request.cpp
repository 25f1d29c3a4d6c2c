/*
 * Runs one GET on a libcurl multi handle of its own, driven by polling instead of a thread. The
 * constructor sets every option and queues the transfer, but bytes move only inside `IsDone`,
 * where libcurl hands them to `Receive`, which appends them to the body. The first error or the
 * end of the transfer sets `done`, and after that the results stay as they are. The other getters
 * only read the state, so a caller that stops asking `IsDone` stops the download too.
 */
#include "engine/platform/http_request.h"

#include <curl/curl.h>

namespace morvaine {
namespace {

constexpr size_t kLargestBody = 64 << 20;
constexpr long kMostRedirects = 10;

size_t Receive(char* data, size_t /*itemSize*/, size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // The body never exceeds the limit, so the subtraction cannot wrap. Returning less than `count`
  // makes libcurl end the transfer with a write error, which `IsDone` then reports.
  if (count > kLargestBody - body.size()) return 0;
  body.append(data, count);
  return count;
}

}  // namespace

struct HttpRequest::Transfer {
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  std::string url;
  std::string body;
  std::string error;
  long status = 0;
  bool done = false;
};

HttpRequest::HttpRequest(std::string url, std::chrono::milliseconds timeout)
    : transfer_(std::make_unique<Transfer>()) {
  transfer_->url = std::move(url);
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, transfer_->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Abandoning a request must not wait for a name lookup that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  // libcurl keeps this address until the transfer ends, so the `Transfer` must not move; it stays
  // in place behind `transfer_`.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer_->body);
  curl_multi_add_handle(transfer_->multi, easy);
}

HttpRequest::~HttpRequest() {
  // The order matters to libcurl: the easy handle leaves the multi handle before either is cleaned
  // up.
  curl_multi_remove_handle(transfer_->multi, transfer_->easy);
  curl_easy_cleanup(transfer_->easy);
  curl_multi_cleanup(transfer_->multi);
}

bool HttpRequest::IsDone() {
  Transfer& transfer = *transfer_;
  if (transfer.done) return true;

  int count = 0;
  if (const CURLMcode code = curl_multi_perform(transfer.multi, &count); code != CURLM_OK) {
    transfer.error = curl_multi_strerror(code);
    transfer.done = true;
  } else if (const CURLMsg* ended = curl_multi_info_read(transfer.multi, &count)) {
    if (ended->data.result != CURLE_OK) transfer.error = curl_easy_strerror(ended->data.result);
    // The status is read after a failure too, so a body that was cut off can show 200 beside an
    // error. That is why `Succeeded` tests both.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
    transfer.done = true;
  }
  return transfer.done;
}

const std::string& HttpRequest::Url() const { return transfer_->url; }
const std::string& HttpRequest::NetworkError() const { return transfer_->error; }
int HttpRequest::Status() const { return static_cast<int>(transfer_->status); }
const std::string& HttpRequest::Body() const { return transfer_->body; }

bool HttpRequest::Succeeded() const {
  // Integer division keeps the class of the status: 204 gives 2, 301 gives 3.
  return transfer_->done && transfer_->error.empty() && Status() / 100 == 2;
}

float HttpRequest::Progress() const {
  if (transfer_->done) return 1;
  curl_off_t received = 0;
  curl_off_t total = 0;
  curl_easy_getinfo(transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The total is -1 while the length is unknown, so the progress then stays 0 until the request is
  // done.
  return total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
}

}  // namespace morvaine
