/*
 * Runs HTTP requests without blocking and reports their results through callbacks.
 * HttpClient::submit() gives a request an id, stores its callback and either hands it to the
 * transport or queues a refusal; poll() collects both kinds of result and matches them to
 * callbacks by id. CurlTransport drives libcurl's multi interface and owns one Transfer per
 * running request, while FailingTransport answers with an error. An entry in callbacks_ is what
 * makes a request live: cancelling removes it, and a result without one is dropped.
 */
#include "platform/http_client.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be passed in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

// Works byte by byte, so a UTF-8 character becomes several escapes: "é" is the bytes C3 A9 and
// comes out as "%C3%A9". A space becomes "+", and a literal "+" is escaped as "%2B", which keeps
// the two apart.
void appendEncoded(std::string& out, std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '*') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // The high four bits give the first digit and the low four the second: "&" is 0x26, so
      // hex[2] and hex[6] make "%26".
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
}

HttpResponse failure(std::string error, std::string url = {}) {
  HttpResponse r;
  r.error = std::move(error);
  r.finalUrl = std::move(url);
  return r;
}

}  // namespace

std::string formUrlEncode(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // After the first field out holds at least its "=", so testing for an empty string is enough
    // to place the separators, even when a name and value are both empty.
    if (!out.empty())
      out += '&';
    appendEncoded(out, name);
    out += '=';
    appendEncoded(out, value);
  }
  return out;
}

bool isHttpUrl(std::string_view url) {
  std::size_t skip = 0;
  if (startsWithNoCase(url, "http://")) {
    skip = 7;
  } else if (startsWithNoCase(url, "https://")) {
    skip = 8;
  } else {
    return false;
  }
  if (url.size() <= skip || url[skip] == '/' || url[skip] == '?' || url[skip] == '#') {
    return false;
  }
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f)
      return false;  // no spaces or control characters
  }
  return true;
}

// ---------------------------------------------------------------------------------------------

void FailingTransport::start(HttpRequest request) {
  queued_.push_back(std::move(request));
}

void FailingTransport::cancel(RequestId id) {
  // Once the request is out of the queue, poll() has nothing to report for it.
  std::erase_if(queued_, [id](const HttpRequest& r) { return r.id == id; });
}

void FailingTransport::poll(std::vector<Completion>& finished) {
  for (HttpRequest& r : queued_) {
    finished.emplace_back(r.id, failure(reason_, r.url));
  }
  queued_.clear();
}

// ---------------------------------------------------------------------------------------------

struct CurlTransport::Transfer {
  // State of one running request. curl keeps raw pointers to this object and its error buffer, so
  // it must stay at one address until the easy handle is cleaned up; holding it by unique_ptr
  // ensures that while the map changes.
  RequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string url;
  std::string body;
  std::size_t maxBody = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes before the header list, because curl uses the list without copying it and it
    // must outlive the transfer.
    if (easy)
      curl_easy_cleanup(easy);
    if (headers)
      curl_slist_free_all(headers);
  }

  static size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before appending, so body never grows past maxBody. The count is of bytes as
    // delivered, after any decompression, which a size announced in the headers would not cover.
    if (self->body.size() + bytes > self->maxBody) {
      self->tooLarge = true;
      return 0;  // makes curl fail the transfer with CURLE_WRITE_ERROR
    }
    self->body.append(data, bytes);
    return bytes;
  }
};

CurlTransport::CurlTransport() : CurlTransport(Options{}) {}

CurlTransport::CurlTransport(Options options) : options_(std::move(options)) {
  static std::once_flag once;
  // curl's global setup belongs to the whole process, so call_once runs it for the first transport
  // only.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& [id, transfer] : transfers_) {
    // Easy handles must leave the multi handle before they are cleaned up, and the multi handle
    // goes last. Clearing the map runs the Transfer destructors in between.
    curl_multi_remove_handle(multi, transfer->easy);
  }
  transfers_.clear();
  if (multi)
    curl_multi_cleanup(multi);
}

void CurlTransport::start(HttpRequest request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = request.id;
  transfer->url = request.url;
  transfer->maxBody = options_.maxBodyBytes;
  CURL* easy = curl_easy_init();
  // A failure at start is stored for poll(), since start() must not complete a request. The handle
  // is freed by hand because the Transfer does not own it yet.
  if (!easy || !multi_) {
    failedAtStart_.emplace_back(request.id, failure("could not start a transfer", request.url));
    if (easy)
      curl_easy_cleanup(easy);
    return;
  }
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect targets are limited to the same two schemes, so a server cannot send the transfer on
  // to, say, a file address.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  // This limit covers the whole transfer, connecting included, so it also bounds a server that
  // sends very slowly.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
  // Keeps curl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
  // Stops early when the server announces a size over the limit. A response without a length
  // passes this test and is caught by onData().
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  // Lets poll() get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (request.method == HttpRequest::Method::Post) {
    // The size must be set before COPYPOSTFIELDS, which uses it to know how much to copy; without
    // it curl would stop at the first zero byte. The copy is needed because request is gone when
    // start() returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    std::string type = "Content-Type: " + (request.contentType.empty()
                                               ? std::string("application/x-www-form-urlencoded")
                                               : request.contentType);
    transfer->headers = curl_slist_append(transfer->headers, type.c_str());
    // A header name with nothing after the colon removes that header. Without "Expect:
    // 100-continue" curl does not pause before sending a larger body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    // The local unique_ptr still owns the Transfer, so returning frees the handle and the headers.
    failedAtStart_.emplace_back(request.id, failure("could not start a transfer", request.url));
    return;
  }
  transfers_.emplace(request.id, std::move(transfer));
}

void CurlTransport::cancel(RequestId id) {
  // A request is either in this list or in transfers_, so both places are searched.
  std::erase_if(failedAtStart_, [id](const Completion& c) { return c.first == id; });
  auto it = transfers_.find(id);
  if (it != transfers_.end()) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
  }
}

bool CurlTransport::busy() const {
  return !transfers_.empty() || !failedAtStart_.empty();
}

void CurlTransport::poll(std::vector<Completion>& finished) {
  // Start failures are handed over first, because the early return below would otherwise hold them
  // back when nothing is running.
  for (Completion& c : failedAtStart_)
    finished.push_back(std::move(c));
  failedAtStart_.clear();
  if (transfers_.empty())
    return;

  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);  // never waits
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE)
      continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Everything needed from msg is read before the handle is removed, since removal invalidates
    // the message.
    CURLcode result = msg->data.result;
    HttpResponse response;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
    char* effective = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_EFFECTIVE_URL, &effective);
    // Copied into a string here, because curl owns the text and frees it with the handle.
    response.finalUrl = effective ? effective : transfer->url;
    // Tested before the general error: a transfer cut off by onData() ends as a write error, which
    // would hide the real cause.
    if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      response.error =
          "the response is larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
      if (transfer->errorBuffer[0]) {
        response.error += std::string(": ") + transfer->errorBuffer;
      }
    } else if (response.status < 200 || response.status > 299) {
      // The body is kept for a status such as 404, so the callback can read the server's
      // explanation although ok stays false.
      response.error = "HTTP status " + std::to_string(response.status);
      response.body = std::move(transfer->body);
    } else {
      response.ok = true;
      response.body = std::move(transfer->body);
    }
    // The id is copied because erasing the entry destroys the Transfer it came from.
    RequestId id = transfer->id;
    curl_multi_remove_handle(multi, msg->easy_handle);
    transfers_.erase(id);
    finished.emplace_back(id, std::move(response));
  }
}

// ---------------------------------------------------------------------------------------------

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport)
    : transport_(transport ? std::move(transport) : std::make_unique<FailingTransport>()) {}

HttpClient::~HttpClient() = default;

RequestId HttpClient::get(std::string url, HttpCallback callback) {
  HttpRequest request;
  request.method = HttpRequest::Method::Get;
  request.url = std::move(url);
  return submit(std::move(request), std::move(callback));
}

RequestId HttpClient::postForm(std::string url, const FormFields& fields, HttpCallback callback) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = std::move(url);
  request.contentType = "application/x-www-form-urlencoded";
  request.body = formUrlEncode(fields);
  return submit(std::move(request), std::move(callback));
}

RequestId HttpClient::submit(HttpRequest request, HttpCallback callback) {
  RequestId id = nextId_++;
  request.id = id;
  // An empty callback is replaced by one that does nothing, so poll() can call without a test and
  // busy() still counts the request.
  callbacks_.emplace(id, callback ? std::move(callback) : HttpCallback([](const HttpResponse&) {}));
  if (offline_) {
    refused_.emplace_back(id, failure("offline", request.url));
  } else if (!isHttpUrl(request.url)) {
    refused_.emplace_back(id, failure("only http and https addresses are allowed", request.url));
  } else {
    transport_->start(std::move(request));
  }
  return id;
}

void HttpClient::cancel(RequestId id) {
  // An id without a callback was never issued, has finished or was cancelled already, so there is
  // nothing to withdraw.
  if (callbacks_.erase(id) == 0)
    return;
  std::erase_if(refused_, [id](const HttpTransport::Completion& c) { return c.first == id; });
  transport_->cancel(id);
}

void HttpClient::setOffline(bool offline) {
  if (offline && !offline_) {
    for (const auto& [id, callback] : callbacks_) {
      bool queued =
          std::any_of(refused_.begin(), refused_.end(),
                      [id = id](const HttpTransport::Completion& c) { return c.first == id; });
      // A request already refused has its failure waiting; the test prevents a second one. The
      // others are withdrawn from the transport and fail at the next poll().
      if (!queued) {
        transport_->cancel(id);
        refused_.emplace_back(id, failure("offline"));
      }
    }
  }
  offline_ = offline;
}

void HttpClient::poll() {
  std::vector<HttpTransport::Completion> finished;
  // The swap empties refused_ before callbacks run, so a request refused inside a callback is
  // reported at the next poll() and not in this loop.
  finished.swap(refused_);
  transport_->poll(finished);
  for (auto& [id, response] : finished) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end())
      continue;  // cancelled, possibly by an earlier callback
    // The callback is moved out and its entry erased before the call, so it may start or cancel
    // requests, and busy() no longer counts this one.
    HttpCallback callback = std::move(it->second);
    callbacks_.erase(it);
    if (!response.ok) {
      spdlog::debug("HTTP {} failed: {}", response.finalUrl, response.error);
    }
    callback(response);
  }
}

}  // namespace platform
