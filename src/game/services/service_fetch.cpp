/*
 * Starts GET and form requests through the platform's HTTP client and gives back a shared record
 * that the completion callback fills in. Refusals produce the same kind of record, already done,
 * so callers wait on and check both in one way.
 */
#include "game/services/service_fetch.h"

#include <spdlog/spdlog.h>

#include "game/host/platform_services.h"

namespace game {

namespace {

Fetch Failed(std::string error) {
  auto result = std::make_shared<FetchResult>();
  result->done = true;
  result->response.error = std::move(error);
  return result;
}

// The callback holds its own reference to the record, so the record stays alive until the client
// drops the callback, even if the caller has let go.
platform::HttpCallback Into(const Fetch& result) {
  return [result](const platform::HttpResponse& response) {
    result->response = response;
    // The platform keeps redirects to http and https; this holds it at the game's edge too.
    if (response.ok && !response.finalUrl.empty() && !platform::isHttpUrl(response.finalUrl)) {
      result->response.ok = false;
      result->response.body.clear();
      result->response.error = "redirected away from http and https";
    }
    // Set last, when the response is complete, because waiting routines read it once this is true.
    result->done = true;
  };
}

// Null means the request may go out; otherwise the finished record with the reason is returned.
Fetch Refusal(const std::string& address) {
  if (platformServices().http == nullptr) {
    return Failed("no network client");
  }
  if (!platform::isHttpUrl(address)) {
    spdlog::warn("not requested, not an http or https address: {}", address);
    return Failed("only http and https addresses are requested");
  }
  return nullptr;
}

}  // namespace

Fetch ServiceFetch(const std::string& address) {
  if (Fetch refused = Refusal(address)) {
    return refused;
  }
  auto result = std::make_shared<FetchResult>();
  platformServices().http->get(address, Into(result));
  return result;
}

Fetch ServicePost(const std::string& address, const platform::FormFields& fields) {
  if (Fetch refused = Refusal(address)) {
    return refused;
  }
  auto result = std::make_shared<FetchResult>();
  platformServices().http->postForm(address, fields, Into(result));
  return result;
}

engine::WaitUntil UntilDone(const Fetch& fetch) {
  // The condition copies the shared pointer, keeping the record alive for as long as it is polled.
  return engine::WaitUntil{[fetch] { return fetch->done; }};
}

bool NetworkReachable() {
  const PlatformServices& services = platformServices();
  return services.device.online && services.http != nullptr && !services.http->offline();
}

}  // namespace game
