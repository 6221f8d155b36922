#pragma once
// One mode card of the home screen: open or locked by a stored key, with its star count or the
// stars it needs, and a toast it can show for a while.
#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class ChapterStatus : public engine::Component {
 public:
  std::string playerprefs_name;
  engine::Ref<engine::Object> lockImage, starImage, toast, blip, lockStatus, lockStar;
  std::array<engine::Ref<engine::UiText>, 2> lockcondition;  // [0] stars, [1] requirement
  int totalStarsForThisChapter = 60;
  int stars_required = 0;
  int Stars_achived = 0;
  int _totalstars = 0;
  bool isLicence = false;
  bool toastShowing = false;

  void awake() override;
  void start() override;
  void update() override;
  void showtoast(float time);
  void HideToast();

 private:
  engine::Routine toastFor(float seconds);
  std::string count() const;
  void showLook(bool open);
  bool shownOpen_ = false;
};

}  // namespace game
