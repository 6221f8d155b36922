#pragma once
// The promotion servers that misbehave, as a table: refused, never answering, HTTP 500, cut
// short, not JSON, wrong types, very deep nesting, an endless body, a redirect loop, addresses
// that leave http and https, and impossible dates. The services tests play each against the
// services alone, the app tests against the whole game.
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "promo_server.h"

namespace game::testing_support {

using Handler = PromoServer::Handler;

inline Handler Status500() {
  return [](const httplib::Request&, httplib::Response& r) {
    r.status = 500;
    r.set_content(R"({"result": {}})", "application/json");
  };
}

inline Handler Body(std::string body) {
  return [body](const httplib::Request&, httplib::Response& r) {
    r.set_content(body, "application/json");
  };
}

inline Handler NeverAnswers(const PromoServer& server) {
  return [&server](const httplib::Request&, httplib::Response& r) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.stopping() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    r.status = 204;
  };
}

// Promises a kilobyte, sends a few bytes and hangs up.
inline Handler CutShort() {
  return [](const httplib::Request&, httplib::Response& r) {
    r.set_content_provider(1024, "application/json",
                           [](std::size_t, std::size_t, httplib::DataSink& sink) {
                             sink.write("{\"result\": {\"ext", 16);
                             return false;
                           });
  };
}

inline Handler Endless(const PromoServer& server) {
  return [&server](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider(
        "application/json", [&server](std::size_t, httplib::DataSink& sink) {
          static const std::string chunk(64 * 1024, '[');
          return !server.stopping() && sink.write(chunk.data(), chunk.size());
        });
  };
}

inline Handler RedirectTo(std::string target) {
  return [target](const httplib::Request& request, httplib::Response& r) {
    r.set_redirect(target.empty() ? request.path : target);
  };
}

inline std::string DeepNesting() {
  constexpr int kDepth = 200'000;
  return std::string(kDepth, '[') + std::string(kDepth, ']');
}

inline std::string WrongTypes() {
  return R"({"result": {"interstitial_timer": {"a": 1}, "extras": [1, 2],
             "prizes": {"dailyrewards": [], "dailyrewards_alternate": 5},
             "more_games": {"one": {"image_url": 5, "click_url": []}, "two": "x"},
             "ingame_multi_promo": {"1": {"image_url": null}}, "currentDateTime": 20190304}})";
}

// A well-formed reply whose every address leaves http and https.
inline std::string FileAddresses() {
  using Json = nlohmann::json;
  Json entry = {{"image_url", "file:///etc/passwd"}, {"click_url", "file:///etc/passwd"}};
  Json reply;
  reply["result"]["more_games"] = {{"one", entry}, {"two", entry}};
  reply["result"]["ingame_multi_promo"] = {{"1", entry}};
  return reply.dump();
}

// A sale on the 30th of February at 25 o'clock with a banner, and a world clock on the same
// impossible day.
inline std::string ImpossibleSale(const PromoServer& server) {
  nlohmann::json reply;
  reply["result"]["extras"] = {{"summer_sale_start_time", "2031:02:30:25:00:00"},
                               {"summer_sale_image_url", server.url("/pictures/1.png")}};
  return reply.dump();
}
inline constexpr const char* kImpossibleClock = R"({"currentDateTime": "2019-02-30T10:15+05:30"})";

struct BadServer {
  const char* name;
  std::function<Handler(const PromoServer&)> everyPath;
  std::function<Handler(const PromoServer&)> init;   // for "/games/init" when it differs
  std::function<Handler(const PromoServer&)> clock;  // for "/time/now" when it differs
  bool refused = false;

  // Every path the game asks for answers as this server does.
  static std::vector<std::string> Paths() {
    return {"/games/init", "/time/now", "/tables/a.json", "/pictures/1.png"};
  }
  void Install(PromoServer& server) const {
    for (const std::string& path : Paths()) {
      if (everyPath) {
        server.route(path, everyPath(server));
      }
    }
    if (init) {
      server.route("/games/init", init(server));
    }
    if (clock) {
      server.route("/time/now", clock(server));
    }
  }
  // The promotion server's address the game is given.
  std::string Base(const PromoServer& server) const {
    return refused ? "http://127.0.0.1:1/" : server.url("/");
  }
};

inline std::vector<BadServer> BadServers() {
  auto always = [](auto make) { return [make](const PromoServer&) { return make(); }; };
  return {
      {"refused", {}, {}, {}, true},
      {"never answering", NeverAnswers, {}, {}},
      {"HTTP 500", always(Status500), {}, {}},
      {"cut short", always(CutShort), {}, {}},
      {"not JSON", always([] { return Body("<html>try again later</html>"); }), {}, {}},
      {"wrong types", always([] { return Body(WrongTypes()); }), {}, {}},
      {"very deep nesting", always([] { return Body(DeepNesting()); }), {}, {}},
      {"an endless body", Endless, {}, {}},
      {"a redirect loop", always([] { return RedirectTo(""); }), {}, {}},
      {"file addresses",
       always([] { return RedirectTo("file:///etc/passwd"); }),
       always([] { return Body(FileAddresses()); }),
       {}},
      {"impossible dates",
       {},
       [](const PromoServer& s) { return Body(ImpossibleSale(s)); },
       always([] { return Body(kImpossibleClock); })},
  };
}

}  // namespace game::testing_support
