/*
 * Shows the daily-reward panel, pays what the claim clock hands out and keeps all live panels in
 * step. awake builds the clock and registers the panel, start fills the tiles and settles whether
 * the panel shows, and update runs the countdown. A claim goes from Claim through the clock to
 * OnClaimPrize, which marks the day, pays, saves and hides the panels. They share the stored keys,
 * the flags in Zel::run and the list of live panels. Day indexes count from 0 but reward numbers
 * from 1, hence the `reward - 1` in lookups.
 */
#include "game/garage/daily_rewards.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_style.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_bridge.h"
#include "platform/local_notifications.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

// The reminder of the next day's reward: due when that reward is, one day after a claim. One
// request code, so each claim moves the reminder rather than adding one.
constexpr std::int64_t kReminderDelaySeconds = 86400;
constexpr int kReminderRequestCode = 1;
constexpr int kLastDayReminded = 29;  // after the thirtieth claim nothing is left to remind of
constexpr const char* kGameName = "Kerbside";

void remindOfTheNextReward() {
  platform::HostBridge* bridge = platformServices().bridge;
  platform::NotificationScheduler* scheduler = bridge ? bridge->notifications() : nullptr;
  // Without a bridge or a scheduler there is simply no reminder; the claim goes on as usual.
  if (scheduler == nullptr) {
    return;
  }
  platform::LocalNotification reminder;
  reminder.requestCode = kReminderRequestCode;
  reminder.title = kGameName;
  reminder.text = "Your Daily Reward is ready! Claim it now!";
  reminder.smallIcon = "small_icon";
  reminder.largeIcon = "large_icon";
  scheduler->schedule(std::move(reminder), kReminderDelaySeconds);
}

// The panel shown or hidden; the back key reads the open flag.
void showPanel(const engine::Ref<engine::Object>& canvas, bool shown) {
  show(canvas, shown);
  // The flag stays false when there is no canvas, so the back key is not told of a panel that does
  // not exist.
  Zel::run.DailyRewardOpen = shown && static_cast<bool>(canvas);
}

struct Entry {
  std::string kind;
  std::string value;
  bool ok = false;
};

// Cuts at the first colon: "coins:500" gives kind "coins" and value "500". Without a colon, `ok`
// is false and both texts are empty.
Entry split(const std::string& entry) {
  const auto colon = entry.find(':');
  if (colon == std::string::npos) {
    return {};
  }
  return {entry.substr(0, colon), entry.substr(colon + 1), true};
}

std::optional<int> wholeNumber(const std::string& text) {
  // strtol would read an empty text as 0 and stop at its end, which the check below would accept.
  if (text.empty()) {
    return std::nullopt;
  }
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The whole text must be used up: "500" gives 500, while "500x" gives nullopt.
  if (*end != '\0') {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// The panels of the loaded scenes, newest last: the shop's over the end screen's. A free-gift
// button shows the topmost one, and the end screen's again once the shop has closed.
std::vector<DailyRewardsInterface*>& livePanels() {
  // Holds plain pointers that own nothing: awake adds a panel and its destructor takes it out, so
  // no entry outlives its panel.
  static std::vector<DailyRewardsInterface*> panels;
  return panels;
}

bool showTopmostPanel() {
  if (livePanels().empty()) {
    return false;
  }
  livePanels().back()->Show();
  return true;
}

}  // namespace

DailyRewardsInterface::~DailyRewardsInterface() {
  // Removes the panel wherever it stands in the list, so panels may go in any order.
  std::erase(livePanels(), this);
}

double DailyRewardsInterface::installDay() {
  // Without a DateMaster the day counts as 1, on which awake hides the panel and clockFound does
  // not open it.
  return DateMaster::instance != nullptr ? DateMaster::instance->returnDays() : 1;
}

int DailyRewardsInterface::currentDay() {
  return Prefs::store().getInt(std::string(Zel::KEY_CURRENTDAY), 0);
}

bool DailyRewardsInterface::fromGift() const {
  return Zel::run.ShowingDailyRewardsFromFreeGift;
}

std::string DailyRewardsInterface::TileAmount(int day) {
  const Entry entry = split(Zel::GetDailyReward(day));
  // A car's value is a name rather than an amount, so a car day shows the alternate reward's value
  // instead. An entry without a colon falls back the same way.
  if (entry.ok && entry.kind != "car") {
    return entry.value;
  }
  return split(Zel::GetDailyRewardAlternate(day)).value;
}

// Reward 1 reads entry 0. An entry that is malformed, of another kind, or has coins that are not a
// whole number pays nothing. OnClaimPrize saves after this returns.
void DailyRewardsInterface::Pay(int reward) {
  const Entry entry = split(Zel::GetDailyReward(reward - 1));
  if (!entry.ok) {
    return;
  }
  if (entry.kind == "coins") {
    if (auto amount = wholeNumber(entry.value)) {
      ScoreManager::AddCoins(*amount);
      spdlog::info("rewarded coins {}", *amount);
    }
  } else if (entry.kind == "car") {
    // The entry's value becomes the end of the key: "car:X" sets "CarIsUnlock_X" to 1.
    Prefs::store().setInt("CarIsUnlock_" + entry.value, 1);
    spdlog::info("rewarded car {}", entry.value);
  }
}

void DailyRewardsInterface::awake() {
  clock_ = std::make_unique<DailyRewardClock>(
      kDays, [this] { return static_cast<std::int64_t>(world().clock().unixSeconds()); });
  bindActions<DailyRewardsInterface>(
      *this, {{"ClaimDailyReward", &DailyRewardsInterface::Claim},
              {"CloseDailyRewards", &DailyRewardsInterface::CloseDailyRewards},
              {"CloseRewardPopup", &DailyRewardsInterface::ClosePopup}});
  spdlog::debug("install day {}", installDay());
  // A panel opened from the gift button after day 1 is left as it is here; the others start hidden
  // until clockFound decides.
  if (installDay() < 2 || !fromGift()) {
    showPanel(canvas, false);
  }
  if (fromGift()) {
    spdlog::debug("from gift page");
    anchorClaimButton();
  }
  // Registered only after clock_ exists, because showTopmostPanel leads through Show to Refresh,
  // which uses the clock.
  livePanels().push_back(this);
  // Each panel installs the same function. It looks up the list when called, so it still works
  // after this panel has gone.
  screenLinks().showDailyRewards = showTopmostPanel;
}

void DailyRewardsInterface::onDisable() {
  Zel::run.DailyRewardOpen = false;
  Zel::run.isRewardedScreenOpen = false;
  // Left set, this flag would make the next panel's update open it unasked.
  Zel::run.ShowingDailyRewardsFromFreeGift = false;
}

void DailyRewardsInterface::start() {
  buildTiles();
  showPage();
  clockFound();
}

void DailyRewardsInterface::showPage() {
  // Whole division picks the page: with ten days a page, day 9 falls on page 0 and day 10 on page
  // 1. A number past the last page hides them all.
  const int page = currentDay() / kDaysAPage;
  for (int i = 0; i < kPages; ++i) {
    show(panels[static_cast<std::size_t>(i)], i == page);
  }
}

void DailyRewardsInterface::buildTiles() {
  const int day = currentDay();
  for (int i = 0; i < kDays; ++i) {
    // With three days claimed, tiles 0 to 2 show their mark, and tile 3 receives the claim button
    // below.
    show(collectedButtons[static_cast<std::size_t>(i)], i < day);
    if (auto& value = rewardValues[static_cast<std::size_t>(i)]) {
      value->text = TileAmount(i);
    }
  }
  anchorClaimButton();
}

void DailyRewardsInterface::anchorClaimButton() {
  const int day = currentDay();
  // Must precede the lookup, since day kDays has no marker. As Refresh also ends up here through
  // buildTiles, Show leaves the panel hidden once every day is claimed.
  if (day >= kDays) {
    showPanel(canvas, false);
    return;
  }
  engine::Object* marker = collectedButtons[static_cast<std::size_t>(day)].get();
  engine::Object* button = claimButton.get();
  if (marker == nullptr || button == nullptr) {
    return;
  }
  // Anchors are relative to the parent, so the button first moves under the marker's parent and
  // then takes over its anchors, pivot and position.
  button->setParent(marker->parent(), false);
  const engine::UiRect& place = *marker->get<engine::UiRect>();
  engine::UiRect& rect = *button->get<engine::UiRect>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.anchoredPosition;
}

void DailyRewardsInterface::clockFound() {
  available_ = clock_->availableReward();
  const double day = installDay();
  // Outside the gift route the panel opens or closes according to whether a reward is due or
  // keepOpen is set. On the gift route this only opens it, since update would reopen a hidden one.
  if (!fromGift() && day > 1) {
    showPanel(canvas, available_ > 0 || keepOpen);
  } else if (available_ >= 1 && day > 1) {
    showPanel(canvas, true);
  }
  // Tested after the decision above, so the event is logged only for a panel that is really on
  // show.
  if (canvas && canvas->activeSelf()) {
    GAHelper::LogEvent(fmt::format("D - {}", static_cast<int>(day)), "Daily Reward - Shown");
  }
  Refresh();
}

DailyRewardsInterface::TileState DailyRewardsInterface::StateOf(int day) const {
  // With reward 3 claimed and 4 due, day 4 is claimable, days 1 to 3 are claimed and day 5 is
  // unclaimed. When nothing is due, available_ is 0 and matches no day, as days start at 1.
  if (day == available_) {
    return TileState::Claimable;
  }
  return day <= clock_->lastReward() ? TileState::Claimed : TileState::Unclaimed;
}

// Rereads the clock into available_ and repaints everything that depends on it. available_ is a
// cached value, so code that changes the claim state has to call this afterwards.
void DailyRewardsInterface::Refresh() {
  available_ = clock_->availableReward();
  Zel::run.isRewardAvailable = false;
  for (int i = 0; i < kDays; ++i) {
    const TileState state = StateOf(i + 1);
    // Cleared above and gathered over all tiles, so one claimable tile is enough to set it.
    Zel::run.isRewardAvailable = Zel::run.isRewardAvailable || state == TileState::Claimable;
    if (auto& face = tiles[static_cast<std::size_t>(i)]) {
      face->color = state == TileState::Claimable ? engine::style::kSignalYellow
                    : state == TileState::Claimed ? glm::vec4(0.16f, 0.55f, 0.32f, 1)
                                                  : engine::style::kAsphaltRaised;
      // Dark words on the yellow of the day that can be claimed, white on the others.
      const glm::vec4 words =
          state == TileState::Claimable ? engine::style::kInk : engine::style::kWhite;
      for (const char* name : {"Label", "Amount"}) {
        engine::Object* line = face->object().findChild(name);
        if (auto* text = line != nullptr ? line->get<engine::UiText>() : nullptr) {
          text->color = words;
          text->shadow.enabled = state != TileState::Claimable;
        }
      }
    }
  }
  // The clock and the day counter are stored under separate keys, and both must allow a claim. The
  // close button takes the claim button's place when they do not.
  const bool claimable = available_ > 0 && currentDay() < kDays;
  show(claimButton, claimable);
  show(closeButton, !claimable);
  if (claimable && textTimeDue) {
    textTimeDue->text = AdShow::AdFanYi("你可以领取奖励了！", "You can claim your reward!");
  }
  buildTiles();
}

void DailyRewardsInterface::update() {
  // A gift request can arrive while the panel already exists but is hidden; this opens it on the
  // next update.
  if (fromGift() && !(canvas && canvas->activeSelf())) {
    showPanel(canvas, true);
  }
  if (available_ == 0 && textTimeDue) {
    const std::int64_t left = clock_->secondsToNext();
    // Hours do not wrap at 24: 3661 seconds give 01:01:01 and 90000 give 25:00:00.
    const std::string time =
        fmt::format("{:02d}:{:02d}:{:02d}", left / 3600, left / 60 % 60, left % 60);
    textTimeDue->text =
        AdShow::AdFanYi("下一份奖励还需 " + time, "Come back in " + time + " for your next reward");
  }
}

void DailyRewardsInterface::Show() {
  showPanel(canvas, true);
  Refresh();
}

void DailyRewardsInterface::Claim() {
  if (currentDay() >= kDays) {
    return;  // the thirty days are over: nothing to mark, nothing to pay
  }
  if (auto reward = clock_->Claim()) {
    OnClaimPrize(*reward);
  }
  // Runs even when the clock refused the claim, so a button left over from an earlier state is
  // corrected.
  Refresh();
}

// Expects the clock to have accepted `reward` already, with its own keys written but not yet
// saved.
void DailyRewardsInterface::OnClaimPrize(int reward) {
  Zel::run.isRewardAvailable = false;
  spdlog::info("day {}", reward);
  // The day, the clock and the payment are written together and saved once, so a kill can
  // never leave a day claimed without its reward.
  const int day = currentDay();
  std::vector<bool> collected = Zel::DayDailyRewardCollected.get();
  // The stored array may be shorter than the day count; then no mark is set, but the day still
  // advances and is paid.
  if (day < static_cast<int>(collected.size())) {
    collected[static_cast<std::size_t>(day)] = true;
  }
  Prefs::arrays().setBoolArray(Zel::DayDailyRewardCollected.key, collected);
  Prefs::store().setInt(std::string(Zel::KEY_CURRENTDAY), day + 1);
  Pay(reward);
  // This one save also covers the reward number and claim time that the clock wrote.
  Prefs::save();
  // Cleared before the panels are hidden below, or update would open this one again.
  Zel::run.ShowingDailyRewardsFromFreeGift = false;
  show(panelReward, true);
  if (day + 1 <= kLastDayReminded) {
    remindOfTheNextReward();
  }
  const Entry entry = split(Zel::GetDailyReward(reward - 1));
  const bool car = entry.kind == "car";
  // An amount that is not a whole number becomes 0 and selects the wording without a figure. On a
  // car day TileAmount returns the alternate's amount, so the message below also tests `car`.
  const auto amount = wholeNumber(TileAmount(reward - 1)).value_or(0);
  const std::string unit =
      car ? AdShow::AdFanYi("一辆新车", "a new car") : AdShow::AdFanYi("金币", "coins");
  if (textReward) {
    textReward->text = amount >= 1 && !car
                           ? AdShow::AdFanYi(fmt::format("你获得了 {} {}！", amount, unit),
                                             fmt::format("You got {} {}!", amount, unit))
                           : AdShow::AdFanYi("你获得了" + unit + "！", "You got " + unit + "!");
  }
  if (imageReward) {
    imageReward->spritePath = car ? carPicture : coinPicture;
  }
  GAHelper::LogEvent(fmt::format("D - {}", static_cast<int>(installDay())),
                     "Daily reward - Collect");
  // One clock under every panel: the end screen's, under the shop that claimed, closes on the
  // same day rather than offering it again.
  for (DailyRewardsInterface* panel : livePanels()) {
    showPanel(panel->canvas, false);
    // This panel is skipped because Claim refreshes it as soon as this method returns.
    if (panel != this) {
      panel->Refresh();
    }
  }
}

void DailyRewardsInterface::ClosePopup() {
  show(panelReward, false);
}

void DailyRewardsInterface::CloseDailyRewards() {
  Zel::run.DailyRewardOpen = false;
  Zel::run.isRewardedScreenOpen = false;
  // Hiding the canvas alone would not last: with this flag still set, update would show it again.
  Zel::run.ShowingDailyRewardsFromFreeGift = false;
  showPanel(canvas, false);
}

}  // namespace game
