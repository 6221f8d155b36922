#pragma once
// Where the online services reach out to and under which ids: the product's game ids, the
// promotion server, the world clock, ad units and keys. Read once at start from
// assets/config/services.json; the --server option replaces the promotion server.
//
// Without a server the game contacts nobody: BundledReplyTransport answers the init request
// from assets/config/init_reply.json and fails every other request at once.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http_client.h"

namespace game {

// What a downloaded picture may be before it counts as a failed download.
struct PictureLimits {
  std::size_t maxBytes = 2u << 20;  // bytes of the file as downloaded
  int maxSide = 4096;               // pixels, width or height
  long maxPixels = 8L << 20;        // width x height
};

struct ServicesConfig {
  static constexpr std::string_view kInitPath = "games/init";
  static constexpr std::string_view kFeedbackPath = "feedback/submit";

  std::string gameId = "kerbside";
  std::string feedbackGameId = "kerbside-feedback";
  std::string promotionServer = "https://promo.kerbside.example/";  // ends with '/'
  std::string worldClockPath = "time/now";                          // under the promotion server
  std::string attributionDevKey;       // the attribution service's iOS key; read by nothing
  std::string gameServicesUpdatePage;  // store page of the platform's game-services app
  std::string adMediationAppKey;
  std::string bannerPhone, bannerTablet;
  std::string interstitialPhone, interstitialTablet;
  std::string exitPhone, exitTablet;
  PictureLimits pictures;

  // The settings file, or the defaults above (logged) when it is missing or unreadable.
  static ServicesConfig Load(const std::filesystem::path& assetDir);
  // Parses the text of a settings file over the defaults; members missing keep them.
  static ServicesConfig Parse(std::string_view text);

  // The promotion server's address of `path`, e.g. "games/init".
  std::string ServerAddress(std::string_view path) const;
  // "…/games/init?game_id=…": the init request of the remote configuration.
  std::string InitRequestAddress() const;
  std::string FeedbackAddress() const { return ServerAddress(kFeedbackPath); }
  std::string WorldClockAddress() const { return ServerAddress(worldClockPath); }

  // The settings of this run.
  static const ServicesConfig& current();
  // Makes `config` the settings of the run, with `server` (the --server option, may be empty)
  // as the promotion server, and points the init request of the run at it. Call it after the
  // run's statics were reset.
  static void Use(ServicesConfig config, std::string_view server = {});
};

// The transport of the run: the real network when a server is named, else the bundled reply.
std::unique_ptr<platform::HttpTransport> MakeServicesTransport(
    const std::filesystem::path& assetDir, std::string_view server);

// Answers "…/games/init" requests with a bundled reply and fails any other request at once, so a
// run without a server contacts nobody and still gets complete default values.
class BundledReplyTransport : public platform::HttpTransport {
 public:
  explicit BundledReplyTransport(std::string initReply) : initReply_(std::move(initReply)) {}
  // Reads assets/config/init_reply.json; a missing file answers with an error.
  static std::unique_ptr<BundledReplyTransport> FromAssets(const std::filesystem::path& assetDir);
  static bool IsInitRequest(std::string_view url);

  void start(platform::HttpRequest request) override;
  void cancel(platform::RequestId id) override;
  void poll(std::vector<Completion>& finished) override;
  bool busy() const override { return !queued_.empty(); }

 private:
  std::string initReply_;
  std::vector<platform::HttpRequest> queued_;
};

}  // namespace game
