#pragma once
// HTTP requests that never block a frame.
//
// HttpClient::poll(), called once per frame on the main thread, advances every transfer without
// waiting and fires completion callbacks there. A callback never fires inside get()/postForm():
// a request refused at once (bad address, offline) completes at the next poll().
//
// The transport is behind HttpTransport, so a game-level responder can answer some requests
// without the network and hand the rest to a CurlTransport.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpResponse {
  bool ok = false;  // transfer done and status 2xx
  long status = 0;  // HTTP status, 0 when none arrived
  std::string body;
  std::string error;     // why not ok, for the log
  std::string finalUrl;  // after redirects
};

using RequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };
  RequestId id = 0;
  Method method = Method::Get;
  std::string url;
  std::string contentType;  // for Post
  std::string body;         // for Post
};

// application/x-www-form-urlencoded, fields in the given order, UTF-8 bytes percent-encoded.
std::string formUrlEncode(const FormFields& fields);
// True for http:// and https:// addresses with a host (scheme case-insensitive).
bool isHttpUrl(std::string_view url);

class HttpTransport {
 public:
  using Completion = std::pair<RequestId, HttpResponse>;
  virtual ~HttpTransport() = default;
  // Starts a request. Must not complete it inside start(): completions come out of poll().
  virtual void start(HttpRequest request) = 0;
  // Forgets a request; it will not come out of poll().
  virtual void cancel(RequestId id) = 0;
  // Advances without waiting and appends the requests that finished.
  virtual void poll(std::vector<Completion>& finished) = 0;
  virtual bool busy() const = 0;
};

// Fails every request at the next poll(): for a run without network.
class FailingTransport : public HttpTransport {
 public:
  explicit FailingTransport(std::string reason = "no network") : reason_(std::move(reason)) {}
  void start(HttpRequest request) override;
  void cancel(RequestId id) override;
  void poll(std::vector<Completion>& finished) override;
  bool busy() const override { return !queued_.empty(); }

 private:
  std::string reason_;
  std::vector<HttpRequest> queued_;
};

// The real network through libcurl's multi interface.
class CurlTransport : public HttpTransport {
 public:
  struct Options {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxBodyBytes = 8u << 20;  // a larger response fails
    long maxRedirects = 5;
    std::string userAgent = "Kerbside/" KB_VERSION;
  };
  CurlTransport();
  explicit CurlTransport(Options options);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void start(HttpRequest request) override;
  void cancel(RequestId id) override;
  void poll(std::vector<Completion>& finished) override;
  bool busy() const override;

 private:
  struct Transfer;
  Options options_;
  void* multi_ = nullptr;  // CURLM*
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<Completion> failedAtStart_;
};

class HttpClient {
 public:
  explicit HttpClient(std::unique_ptr<HttpTransport> transport = std::make_unique<CurlTransport>());
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId get(std::string url, HttpCallback callback);
  RequestId postForm(std::string url, const FormFields& fields, HttpCallback callback);
  // The callback will not fire. Unknown or finished ids are ignored.
  void cancel(RequestId id);
  // Once per frame: advances transfers without waiting and fires callbacks.
  void poll();
  // True while a request is waiting for its callback.
  bool busy() const { return !callbacks_.empty(); }

  // While offline every request fails at once (its callback fires at the next poll()).
  // Requests in flight when it goes offline fail too.
  void setOffline(bool offline);
  bool offline() const { return offline_; }
  HttpTransport& transport() { return *transport_; }

 private:
  RequestId submit(HttpRequest request, HttpCallback callback);
  std::unique_ptr<HttpTransport> transport_;
  std::map<RequestId, HttpCallback> callbacks_;
  std::vector<HttpTransport::Completion> refused_;  // fail at the next poll
  RequestId nextId_ = 1;
  bool offline_ = false;
};

}  // namespace platform
