#include "game/services/feedback_script.h"

#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/hud/ui_manager.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/services_config.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

// Chinese twins of the lists, in the order of the English texts.
constexpr std::array<std::string_view, 3> kGenderChinese{"<请选择>", "女孩", "男孩"};
constexpr std::array<std::string_view, 5> kAgeChinese{"<请选择>", "13岁以下", "13 - 16岁",
                                                      "17 - 20岁", "21岁以上"};

template <std::size_t N>
std::vector<std::string> Shown(const std::array<std::string_view, N>& chinese,
                               const std::array<std::string_view, N>& english) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < N; ++i) {
    texts.push_back(AdShow::AdFanYi(chinese[i], english[i]));
  }
  return texts;
}

template <std::size_t N>
std::string_view CodeAt(const std::array<std::string_view, N>& codes, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? codes[static_cast<std::size_t>(index)]
                                                           : codes[0];
}

int ValueOf(const engine::Ref<engine::Dropdown>& list) {
  return list ? list->value() : 0;
}

// The form's two toasts are English only, like the game's other native alerts.
void Alert(std::string title, std::string message) {
  platform::HostDialogs* dialogs = platformServices().dialogs;
  if (dialogs == nullptr) {
    return;
  }
  dialogs->showAlert(std::move(title), std::move(message),
                     {platform::DialogButton{"OK", {}, "OK"}});
}

}  // namespace

FeedbackScript::~FeedbackScript() {
  if (feedbackScript == this) {
    feedbackScript = nullptr;
  }
}

void FeedbackScript::awake() {
  feedbackScript = this;
  if (uploadurl.empty()) {
    uploadurl = ServicesConfig::current().FeedbackAddress();
  }
  action("feedback", [this](std::string_view) { feedback(); });
  action("HideFeedBackPanel", [this](std::string_view) { HideFeedBackPanel(); });
  // The lists keep their own choice; the form reads it when it is sent.
  action("SetAge", [this](std::string_view) { spdlog::info("age {}", AgeCode(ValueOf(age))); });
  action("SetGender",
         [this](std::string_view) { spdlog::info("gender {}", GenderCode(ValueOf(gender))); });
  spdlog::info("good here");
}

void FeedbackScript::start() {
  paintSubmit(false);
  if (gender) {
    gender->options = Shown(kGenderChinese, kGenderTexts);
  }
  if (genderCaption) {
    genderCaption->text = AdShow::AdFanYi("我是", kGenderCaption);
  }
  if (age) {
    age->options = Shown(kAgeChinese, kAgeTexts);
  }
  if (ageCaption) {
    ageCaption->text = AdShow::AdFanYi("我的年龄段", kAgeCaption);
  }
  resetLists();
  spdlog::info("age {}", ValueOf(age));
}

void FeedbackScript::update() {
  // A hardware keyboard's A and F tell the developer what the lists would send.
  if (const engine::Input* input = world().system<engine::Input>()) {
    if (input->keyDown("A")) {
      spdlog::info("age {}", AgeCode(ValueOf(age)));
    }
    if (input->keyDown("F")) {
      spdlog::info("gender {}", GenderCode(ValueOf(gender)));
    }
  }
  hasOneKey = HasOneKey(comment());
  // Not twice: the button rests while a form is on its way.
  paintSubmit(hasOneKey && !sending());
}

bool FeedbackScript::HasOneKey(std::string_view text) {
  return text.find_first_not_of(' ') != std::string_view::npos;
}

std::string_view FeedbackScript::GenderCode(int index) {
  return CodeAt(kGenderCodes, index);
}

std::string_view FeedbackScript::AgeCode(int index) {
  return CodeAt(kAgeCodes, index);
}

platform::FormFields FeedbackScript::Form(std::string_view comment, int ageIndex, int genderIndex) {
  return {
      {"game_id", ServicesConfig::current().feedbackGameId},
      {"feedback", std::string(comment)},
      {"age_group", std::string(AgeCode(ageIndex))},
      {"gender", std::string(GenderCode(genderIndex))},
      {"v", fmt::format("{}", Zel::run.ApplicationVersion)},
      {"device", platformServices().device.model},
  };
}

void FeedbackScript::feedback() {
  if (sending() || !HasOneKey(comment())) {
    return;
  }
  if (!NetworkReachable()) {
    showResult(false);  // nothing was sent; the comment stays for another try
    return;
  }
  startRoutine(sendfeedback(comment()));
}

engine::Routine FeedbackScript::sendfeedback(std::string text) {
  const int ageIndex = ValueOf(age);
  const int genderIndex = ValueOf(gender);
  pending_ = ServicePost(uploadurl, Form(text, ageIndex, genderIndex));
  GAHelper::LogEvent("Feedback - Submit", "Gender", GenderCode(genderIndex), 1);
  GAHelper::LogEvent("Feedback - Submit", "Age", AgeCode(ageIndex), 1);
  Fetch reply = pending_;
  co_await UntilDone(reply);
  pending_.reset();
  if (!reply->ok()) {
    spdlog::error("feedback: {}", reply->response.error);
    showResult(false);
    co_return;
  }
  spdlog::info("feedback: {}", reply->response.body);
  if (feedbackText) {
    feedbackText->setText({});
  }
  showResult(true);
}

void FeedbackScript::showResult(bool accepted) {
  if (!accepted) {
    Alert("FAILED", "YOUR FEEDBACK COULD NOT BE SENT. PLEASE TRY AGAIN LATER.");
    return;
  }
  engine::Object* shownPanel = panel ? panel.get() : &object();
  shownPanel->setActive(false);
  if (UIManager::ui != nullptr) {
    UIManager::ui->HideFeedbackPanel();
  }
  resetLists();
  Alert("SUCCESS", "YOUR FEEDBACK IS SUCCESSFULLY SUBMITTED.");
  spdlog::info("HELLO");
}

void FeedbackScript::HideFeedBackPanel() {
  engine::Object* shownPanel = panel ? panel.get() : &object();
  shownPanel->setActive(false);
  GAHelper::LogEvent("Feedback - Later", "Tapped");
}

void FeedbackScript::resetLists() {
  if (gender) {
    gender->setValue(0, false);
  }
  if (age) {
    age->setValue(0, false);
  }
}

void FeedbackScript::paintSubmit(bool usable) {
  const float alpha = usable ? 1.0f : kDisabledAlpha;
  if (submitButton) {
    submitButton->setInteractable(usable);
  }
  if (submitButtonImage) {
    submitButtonImage->color = glm::vec4(1, 1, 1, alpha);
  }
  if (SubmitButtonText) {
    SubmitButtonText->color = glm::vec4(0, 0, 0, alpha);
  }
}

std::string FeedbackScript::comment() const {
  return feedbackText ? feedbackText->text() : std::string{};
}

std::string FeedbackScript::DeviceName(std::string_view identifier) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"iPad1,1", "ipad 1"},          {"iPad2,1", "ipad 2"},        {"iPad3,1", "ipad 3"},
      {"iPad3,4", "ipad 4"},          {"iPad4,1", "ipad air"},      {"iPad5,3", "ipad air 2"},
      {"iPad2,5", "ipad mini"},       {"iPad4,4", "ipad mini 2"},   {"iPad4,7", "ipad mini 3"},
      {"iPad5,1", "ipad mini 4"},     {"iPhone3,1", "iphone 4"},    {"iPhone4,1", "iphone 4s"},
      {"iPhone5,1", "iphone 5"},      {"iPhone6,1", "iphone 5s"},   {"iPhone7,2", "iphone 6"},
      {"iPhone7,1", "iphone 6 plus"}, {"iPhone8,1", "iphone 6s"},   {"iPhone8,2", "iphone 6s plus"},
      {"iPhone8,4", "iphone se"},     {"iPhone9,1", "iphone 7"},    {"iPhone9,2", "iphone 7 plus"},
      {"iPod5,1", "ipod touch 5g"},   {"iPod7,1", "ipod touch 6g"},
  };
  for (const auto& [id, name] : kNames) {
    if (id == identifier) {
      return std::string(name);
    }
  }
  return "unknown";
}

}  // namespace game
