#pragma once
// The feedback form: a comment, an age group and a gender, posted to the promotion server. The
// submit button is usable only while the comment holds something other than blanks. The player
// is thanked only once the server accepted the form; when it could not be sent (offline, an
// error or a refusal) the form says so and the comment stays for another try.
//
// The screen builds the widgets and hands them in; the component fills the two lists, drives the
// submit button and sends the form.
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/services/service_fetch.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class FeedbackScript : public engine::Component {
 public:
  static inline FeedbackScript* feedbackScript = nullptr;

  static constexpr float kDisabledAlpha = 0.25f;
  // The two lists: shown text and the code sent, by index; any other index sends the first code.
  static constexpr std::array<std::string_view, 3> kGenderTexts{"<CHOOSE>", "Girl", "Boy"};
  static constexpr std::array<std::string_view, 3> kGenderCodes{"X", "F", "M"};
  static constexpr std::array<std::string_view, 5> kAgeTexts{"<CHOOSE>", "Below 13", "13 - 16",
                                                             "17 - 20", "Above 21"};
  static constexpr std::array<std::string_view, 5> kAgeCodes{"NONE", "Below13", "13-16", "17-20",
                                                             "Above21"};
  static constexpr std::string_view kGenderCaption = "I am a";
  static constexpr std::string_view kAgeCaption = "My age group is";

  // Set in the scene.
  engine::Ref<engine::Object> panel;  // hidden after a send; default: this object
  engine::Ref<engine::InputField> feedbackText;
  engine::Ref<engine::InputField> emailText;  // present, not read
  engine::Ref<engine::Button> submitButton;
  engine::Ref<engine::UiImage> submitButtonImage;
  engine::Ref<engine::UiText> SubmitButtonText;
  engine::Ref<engine::Dropdown> age;
  engine::Ref<engine::Dropdown> gender;
  engine::Ref<engine::UiText> ageCaption;
  engine::Ref<engine::UiText> genderCaption;

  std::string uploadurl;  // default: the promotion server's "feedback/submit"
  bool hasOneKey = false;

  ~FeedbackScript() override;
  void awake() override;
  void start() override;
  void update() override;

  // The submit button.
  void feedback();
  // The later button.
  void HideFeedBackPanel();

  static std::string_view GenderCode(int index);
  static std::string_view AgeCode(int index);
  // True when the text holds a character other than the blank.
  static bool HasOneKey(std::string_view text);
  // The form as it is posted, fields in order.
  static platform::FormFields Form(std::string_view comment, int ageIndex, int genderIndex);
  // "iPad1,1" gives "ipad 1" and so on; "unknown" for any identifier not known.
  static std::string DeviceName(std::string_view identifier);

  bool sending() const { return static_cast<bool>(pending_); }

 private:
  engine::Routine sendfeedback(std::string text);
  void resetLists();
  void showResult(bool accepted);
  void paintSubmit(bool usable);
  std::string comment() const;
  Fetch pending_;
};

}  // namespace game
