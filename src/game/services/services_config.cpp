/*
 * Reads the services' settings over built-in defaults, holds the set in use for the run, and
 * builds request addresses from it. Load and Parse produce a settings value, Use makes it current
 * and publishes the init address, and current hands it out. With no server named, the transport
 * made here answers from a bundled file: requests wait in a queue until the next poll finishes
 * them all.
 */
#include "game/services/services_config.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

#include "game/services/reply_json.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr std::string_view kSettingsFile = "config/services.json";
constexpr std::string_view kInitReplyFile = "config/init_reply.json";

ServicesConfig& Current() {
  static ServicesConfig config;
  return config;
}

// Reads in binary mode, so the bytes arrive unchanged. An empty file gives an empty string, which
// is different from the nothing returned for a file that cannot be opened.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void TakeText(const nlohmann::json& from, std::string_view key, std::string& into) {
  const nlohmann::json* member = Member(from, key);
  // A value of another type leaves the default, but an empty string in the file does replace it.
  if (member != nullptr && member->is_string()) {
    into = member->get<std::string>();
  }
}

template <typename Number>
void TakeNumber(const nlohmann::json& from, std::string_view key, Number& into) {
  const nlohmann::json* member = Member(from, key);
  // Only positive whole numbers are taken: 0, -5 and 2.5 all leave the limit at its default.
  if (member != nullptr && member->is_number_unsigned() && member->get<Number>() > 0) {
    into = member->get<Number>();
  }
}

// Adds the slash only when it is missing, and leaves an empty server empty.
std::string WithSlash(std::string server) {
  if (!server.empty() && server.back() != '/') {
    server += '/';
  }
  return server;
}

}  // namespace

ServicesConfig ServicesConfig::Parse(std::string_view text) {
  ServicesConfig config;
  // The settings go through the same reader as server replies, so the file is held to the same
  // size and nesting limits.
  const auto parsed = ParseReply(text);
  if (!parsed || !parsed->is_object()) {
    spdlog::error("the services settings are not a JSON object; the defaults stay");
    return config;
  }
  const nlohmann::json& json = *parsed;
  TakeText(json, "gameId", config.gameId);
  TakeText(json, "feedbackGameId", config.feedbackGameId);
  TakeText(json, "promotionServer", config.promotionServer);
  config.promotionServer = WithSlash(config.promotionServer);
  TakeText(json, "worldClockPath", config.worldClockPath);
  TakeText(json, "attributionDevKey", config.attributionDevKey);
  TakeText(json, "gameServicesUpdatePage", config.gameServicesUpdatePage);
  TakeText(json, "adMediationAppKey", config.adMediationAppKey);
  if (const nlohmann::json* units = ObjectMember(json, "adUnits")) {
    TakeText(*units, "bannerPhone", config.bannerPhone);
    TakeText(*units, "bannerTablet", config.bannerTablet);
    TakeText(*units, "interstitialPhone", config.interstitialPhone);
    TakeText(*units, "interstitialTablet", config.interstitialTablet);
    TakeText(*units, "exitPhone", config.exitPhone);
    TakeText(*units, "exitTablet", config.exitTablet);
  }
  if (const nlohmann::json* limits = ObjectMember(json, "pictureLimits")) {
    TakeNumber(*limits, "maxBytes", config.pictures.maxBytes);
    TakeNumber(*limits, "maxSide", config.pictures.maxSide);
    TakeNumber(*limits, "maxPixels", config.pictures.maxPixels);
  }
  return config;
}

ServicesConfig ServicesConfig::Load(const std::filesystem::path& assetDir) {
  const auto text = ReadText(assetDir / kSettingsFile);
  if (!text) {
    spdlog::error("{} cannot be read; the services use their defaults", kSettingsFile);
    return ServicesConfig{};
  }
  return Parse(*text);
}

std::string ServicesConfig::ServerAddress(std::string_view path) const {
  // The slash is ensured here again, because promotionServer is a public field and may have been
  // set without Parse or Use.
  return WithSlash(promotionServer) + std::string(path);
}

std::string ServicesConfig::InitRequestAddress() const {
  // The id is form-encoded, so characters with a meaning in a query cannot break the address; the
  // default id gives "games/init?game_id=kerbside".
  return ServerAddress(kInitPath) + "?" + platform::formUrlEncode({{"game_id", gameId}});
}

const ServicesConfig& ServicesConfig::current() {
  return Current();
}

void ServicesConfig::Use(ServicesConfig config, std::string_view server) {
  // An empty `server` keeps the server from the settings.
  if (!server.empty()) {
    config.promotionServer = WithSlash(std::string(server));
  }
  Current() = std::move(config);
  // Must follow the assignment above, since the address is built from the settings now in force.
  // The sale banner fetches its data from this link.
  ZelGameConstants::run.dynamicDataLink = Current().InitRequestAddress();
}

std::unique_ptr<platform::HttpTransport> MakeServicesTransport(
    const std::filesystem::path& assetDir, std::string_view server) {
  if (server.empty()) {
    return BundledReplyTransport::FromAssets(assetDir);
  }
  return std::make_unique<platform::CurlTransport>();
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<BundledReplyTransport> BundledReplyTransport::FromAssets(
    const std::filesystem::path& assetDir) {
  auto text = ReadText(assetDir / kInitReplyFile);
  if (!text) {
    spdlog::error("{} cannot be read; the init request will fail", kInitReplyFile);
  }
  // A missing file becomes an empty reply, which poll treats as having no answer.
  return std::make_unique<BundledReplyTransport>(text.value_or(std::string{}));
}

bool BundledReplyTransport::IsInitRequest(std::string_view url) {
  // The query and fragment are cut off first, so the game id does not affect the match; with
  // neither present the whole address is kept.
  const std::size_t query = url.find_first_of("?#");
  std::string_view path = url.substr(0, query);
  // The leading slash makes the match start at a path segment: "x/games/init" matches,
  // "x/mygames/init" does not.
  const std::string suffix = "/" + std::string(ServicesConfig::kInitPath);
  return path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix;
}

void BundledReplyTransport::start(platform::HttpRequest request) {
  // Nothing is answered here; the request only waits for the next poll, which leaves time to
  // cancel it.
  queued_.push_back(std::move(request));
}

void BundledReplyTransport::cancel(platform::RequestId id) {
  // A cancelled request leaves the queue without a completion.
  std::erase_if(queued_, [id](const platform::HttpRequest& r) { return r.id == id; });
}

void BundledReplyTransport::poll(std::vector<Completion>& finished) {
  for (platform::HttpRequest& request : queued_) {
    platform::HttpResponse response;
    // The requested address counts as the final one, since nothing is redirected here.
    response.finalUrl = request.url;
    // All three must hold, so a form posted to the init address fails like any other request.
    const bool answered = request.method == platform::HttpRequest::Method::Get &&
                          IsInitRequest(request.url) && !initReply_.empty();
    if (answered) {
      response.ok = true;
      response.status = 200;
      response.body = initReply_;
    } else {
      response.error = "no server configured";
    }
    finished.emplace_back(request.id, std::move(response));
  }
  // Every queued request has its completion by now; clearing keeps it from being answered twice
  // and makes busy false.
  queued_.clear();
}

}  // namespace game
