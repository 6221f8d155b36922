#pragma once
// A GET that a routine waits for, without blocking a frame:
//
//   auto reply = ServiceFetch(address);
//   co_await UntilDone(reply);
//   if (reply->ok()) ...
//
// Only http and https addresses are requested, and a reply whose last redirect left http or
// https counts as failed. The record outlives the routine, so a service destroyed while its
// request is in flight is never written to.
#include <memory>
#include <string>

#include "engine/time/routine.h"
#include "platform/http_client.h"

namespace game {

struct FetchResult {
  bool done = false;
  platform::HttpResponse response;
  bool ok() const { return done && response.ok; }
};
using Fetch = std::shared_ptr<FetchResult>;

// Starts the GET; a refused address or a missing network client completes at once with an error.
Fetch ServiceFetch(const std::string& address);
// Posts a form the same way.
Fetch ServicePost(const std::string& address, const platform::FormFields& fields);
engine::WaitUntil UntilDone(const Fetch& fetch);

// True when the device reports any network reachability.
bool NetworkReachable();

}  // namespace game
