#include "platform/local_notifications.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/private_files.h"

namespace platform {

namespace {

using Json = nlohmann::json;

Json toJson(const LocalNotification& n) {
  return {{"requestCode", n.requestCode},
          {"due", n.dueUnixSeconds},
          {"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon}};
}

// An entry written by an older or damaged file may lack members; those take their defaults,
// and an entry that is not an object, or has a member of the wrong type, is dropped.
bool fromJson(const Json& entry, LocalNotification& n) {
  if (!entry.is_object()) {
    return false;
  }
  try {
    n.requestCode = entry.value("requestCode", 0);
    n.dueUnixSeconds = entry.value("due", std::int64_t{0});
    n.title = entry.value("title", std::string());
    n.text = entry.value("text", std::string());
    n.smallIcon = entry.value("smallIcon", std::string());
    n.largeIcon = entry.value("largeIcon", std::string());
  } catch (const Json::exception&) {
    return false;
  }
  return true;
}

}  // namespace

DesktopNotifications::DesktopNotifications(PrivateFiles& files, std::function<std::int64_t()> now,
                                           Show show)
    : files_(files), now_(std::move(now)), show_(std::move(show)) {
  load();
}

void DesktopNotifications::load() {
  const auto bytes = files_.read(kFileName);
  if (!bytes) {
    return;  // nothing scheduled yet
  }
  const Json list = Json::parse(*bytes, nullptr, false);
  if (!list.is_array()) {
    spdlog::warn("the notification schedule {} is damaged; it starts empty", kFileName);
    return;
  }
  for (const Json& entry : list) {
    LocalNotification n;
    if (fromJson(entry, n)) {
      scheduled_.push_back(std::move(n));
    }
  }
}

void DesktopNotifications::store() {
  Json list = Json::array();
  for (const LocalNotification& n : scheduled_) {
    list.push_back(toJson(n));
  }
  if (!files_.writeAtomically(kFileName, list.dump())) {
    spdlog::warn("the notification schedule could not be kept: {}", files_.lastError());
  }
}

void DesktopNotifications::schedule(LocalNotification notification, std::int64_t delaySeconds) {
  notification.dueUnixSeconds = now_() + delaySeconds;
  std::erase_if(scheduled_, [&](const LocalNotification& waiting) {
    return waiting.requestCode == notification.requestCode;
  });
  scheduled_.push_back(std::move(notification));
  store();
}

void DesktopNotifications::setReceiver(Receiver receiver) {
  receiver_ = std::move(receiver);
}

void DesktopNotifications::update() {
  if (!receiver_) {
    return;
  }
  const std::int64_t now = now_();
  std::vector<LocalNotification> due;
  std::erase_if(scheduled_, [&](const LocalNotification& n) {
    if (n.dueUnixSeconds > now) {
      return false;
    }
    due.push_back(n);
    return true;
  });
  if (due.empty()) {
    return;
  }
  // Off the schedule on disk before anyone sees it, so a crash while showing it can never
  // deliver it a second time.
  store();
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a.dueUnixSeconds < b.dueUnixSeconds;
  });
  for (const LocalNotification& n : due) {
    if (show_) {
      show_(n);
    }
    receiver_(n);
  }
}

}  // namespace platform
