#pragma once
// Cross-promotion: the init reply lists the maker's other games, each with a picture and a link.
// These persistent services keep local copies of the pictures so that a screen can show them
// without waiting; a picture is downloaded again only when its address changed since it was
// cached. Each service fetches the init reply itself, once per launch.
//
//   DynamicAlsoPlay (and its older twin): the six pictures of "more_games", files
//     "alsoPlayImg_1.alsoplay" .. "alsoPlayImg_6.alsoplay". No screen shows them.
//   ZelVimocaching: the pictures of "ingame_multi_promo", files "vimoImg_<i>.vimo", shown in turn,
//     one per call, by the end screen (NextPromo) or a button (showVimo).
//
// Links from the reply are kept only when they are http or https addresses, and OpenPromoLink
// opens nothing else.
#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class UiImage;
}

namespace game {

class DynamicAlsoPlay : public engine::Component {
 public:
  static constexpr int kEntries = 6;
  static inline DynamicAlsoPlay* alsoPlay = nullptr;

  ~DynamicAlsoPlay() override;
  void awake() override;
  void start() override;
  engine::Routine FetchPromoData_alsoplay();

  static std::string FileName(int entry);     // entry 1..6
  static std::string ImageUrlKey(int entry);  // "also_play_image_url_<entry>"
  static std::string ClickUrlKey(int entry);  // "also_play_click_url_<entry>"

  static void resetStatics() { alsoPlay = nullptr; }

 protected:
  // Called for entry 1..6 when it is current (skipped as missing, unchanged or written).
  virtual void EntryCurrent(int /*entry*/) {}
  virtual void EntryWritten(int /*entry*/, const std::string& /*image*/,
                            const std::string& /*click*/) {}
  virtual bool Held() const { return alsoPlay == this; }
};

// The older twin: the same, plus a flag per entry that is current in this run.
class DynamicAlsoPlayOld : public DynamicAlsoPlay {
 public:
  static inline DynamicAlsoPlayOld* alsoPlayOld = nullptr;
  // AlsoPlay_1_Loaded .. AlsoPlay_6_Loaded.
  static inline std::array<bool, kEntries> AlsoPlayLoaded{};

  ~DynamicAlsoPlayOld() override;
  void awake() override;

  static void resetStatics() {
    alsoPlayOld = nullptr;
    AlsoPlayLoaded = {};
  }

 protected:
  void EntryCurrent(int entry) override;
  void EntryWritten(int entry, const std::string& image, const std::string& click) override;
  bool Held() const override { return alsoPlayOld == this; }
};

// One in-game promotion ready to show: the cached picture and the link to open on a tap.
struct PromoSlot {
  int index = 0;
  std::string picture;   // the PNG or JPEG bytes
  std::string path;      // the cached file, for a picture widget
  std::string clickUrl;  // http or https, or empty
};

class ZelVimocaching : public engine::Component {
 public:
  static inline ZelVimocaching* vimo = nullptr;
  // At least one picture is cached and may be shown; set only by this run's fetch.
  static inline bool vimoLoaded = false;

  engine::Ref<engine::UiImage> vimoImage;  // set in the scene

  ~ZelVimocaching() override;
  void awake() override;
  void start() override;
  void CheckForVimo();
  engine::Routine FatchDynamicvimo();

  // The next promotion in turn (stored "currentvimocount", wrapped at "vimoCount"), and moves the
  // turn on. Nothing while vimoLoaded is unset; a damaged file is skipped.
  static std::optional<PromoSlot> NextPromo();
  // Shows the next promotion in vimoImage.
  void showVimo();
  // Opens a promotion's link when it is an http or https address.
  static bool OpenPromoLink(const std::string& clickUrl);

  static std::string FileName(int index);  // "vimoImg_<index>.vimo"

  static void resetStatics() {
    vimo = nullptr;
    vimoLoaded = false;
  }
};

}  // namespace game
