#pragma once
// Local notifications: a message the host shows at a time the game asks for. One notification
// per request code; scheduling a code again replaces the one waiting under it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PrivateFiles;

struct LocalNotification {
  int requestCode = 0;
  std::int64_t dueUnixSeconds = 0;  // set by the scheduler from the delay it was given
  std::string title;
  std::string text;
  std::string smallIcon;  // names of the host's icon resources
  std::string largeIcon;
  bool operator==(const LocalNotification&) const = default;
};

class NotificationScheduler {
 public:
  using Receiver = std::function<void(const LocalNotification&)>;
  virtual ~NotificationScheduler() = default;
  // Shows `notification` `delaySeconds` from now.
  virtual void schedule(LocalNotification notification, std::int64_t delaySeconds) = 0;
  // Gets every notification delivered while the game runs.
  virtual void setReceiver(Receiver receiver) = 0;
};

// The desktop's scheduler. The schedule is kept in a private file, so it outlives the run that
// made it. The desktop has no tray that works while the game is closed: a notification falls due
// only while the game runs (one due while it was closed falls due at the next start); it is then
// taken off the schedule, shown, and handed to the receiver once.
class DesktopNotifications : public NotificationScheduler {
 public:
  static constexpr std::string_view kFileName = "local_notifications.json";
  using Show = std::function<void(const LocalNotification&)>;

  // `now`: Unix seconds from the game's clock. `show`: how the host puts one on screen.
  DesktopNotifications(PrivateFiles& files, std::function<std::int64_t()> now, Show show = {});

  void schedule(LocalNotification notification, std::int64_t delaySeconds) override;
  void setReceiver(Receiver receiver) override;
  // Delivers what is due, earliest first. Nothing is delivered before a receiver is set.
  void update();

  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

 private:
  void load();
  void store();

  PrivateFiles& files_;
  std::function<std::int64_t()> now_;
  Show show_;
  Receiver receiver_;
  std::vector<LocalNotification> scheduled_;
};

}  // namespace platform
