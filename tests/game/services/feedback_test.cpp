// The feedback form against a real server: the six fields in order with Chinese text intact, and
// "SUCCESS" only once the server took the form.
#include <httplib.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/services/feedback_script.h"
#include "game/state/zel_game_constants.h"
#include "platform/memory_settings_store.h"
#include "platform/temp_dir.h"
#include "promo_server.h"
#include "service_run.h"

namespace game {
namespace {

using testing_support::PromoServer;
using testing_support::RunOptions;
using testing_support::ServiceRun;

// The &, % and = have meaning in a form body, so this comment arrives whole only if the sender
// escapes them. A bare & would split it into two fields.
constexpr const char* kChineseComment = "刹车太灵敏了 & 100% good=yes";

// The posted body's fields, decoded, in the order they came.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& body) {
  // The body is cut at & before anything is decoded, so an escaped & inside a value does not end
  // the field. For "a=1&b=2" the first pair ends at 3 and the next starts at 4; that one ends at
  // 7, the body's size, and start becomes 8, which ends the loop.
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find('&', start);
    end = end == std::string::npos ? body.size() : end;
    const std::string pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    // The second argument makes a plus sign decode to a space, as form encoding writes it.
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                        httplib::detail::decode_url(pair.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

// The form as a screen builds it: a text entry, the two lists and the submit button.
struct Form {
  // The pointers kept here refer to objects in the run's world and own nothing, so a form must not
  // be used after its run is gone.
  explicit Form(ServiceRun& run, const std::string& uploadUrl) {
    engine::World& world = run.world();
    engine::World::BuildScope scope(world);
    engine::Object& panel = world.create("FeedbackPanel");
    comment = &world.create("Comment", &panel).add<engine::InputField>();
    gender = &world.create("Gender", &panel).add<engine::Dropdown>();
    age = &world.create("Age", &panel).add<engine::Dropdown>();
    engine::Object& submitObject = world.create("Submit", &panel);
    submitImage = &submitObject.add<engine::UiImage>();
    submit = &submitObject.add<engine::Button>();
    submitText = &world.create("SubmitText", &submitObject).add<engine::UiText>();
    script = &panel.add<FeedbackScript>();
    script->feedbackText = comment;
    script->gender = gender;
    script->age = age;
    script->submitButton = submit;
    script->submitButtonImage = submitImage;
    script->SubmitButtonText = submitText;
    script->uploadurl = uploadUrl;
    // Pressing the button reaches the script by this handler name and target, so the tests submit
    // as a player does and do not call the script directly.
    submit->handler = "feedback";
    submit->target = script;
  }
  engine::InputField* comment;
  engine::Dropdown* gender;
  engine::Dropdown* age;
  engine::UiImage* submitImage;
  engine::Button* submit;
  engine::UiText* submitText;
  FeedbackScript* script;
};

// The whole list is returned, so comparing it with a single title also shows that no second alert
// was opened.
std::vector<std::string> AlertTitles(const platform::HostDialogs& dialogs) {
  std::vector<std::string> titles;
  for (const auto& dialog : dialogs.openDialogs()) {
    titles.push_back(dialog.title);
  }
  return titles;
}

class FeedbackTest : public ::testing::Test {
 protected:
  kbtest::TempDir dir;
  platform::MemorySettingsStore store;
  PromoServer server;
};

// The server holds its answer until release is set, which opens a span where the form has been
// sent but not yet accepted. Both the missing alert and the locked button are checked inside that
// span.
TEST_F(FeedbackTest, TheFormArrivesInOrderAndOnlyThenSaysSuccess) {
  std::atomic<bool> release{false};
  server.route("/feedback/submit", [&](const httplib::Request&, httplib::Response& r) {
    // Watching stopping() as well lets a server that is shutting down leave the loop even if
    // release was never set.
    while (!release && !server.stopping()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    r.set_content("stored", "text/plain");
  });
  ServiceRun run(store, dir.path(), RunOptions{.server = server.url("/")});
  ZelGameConstants::run.ApplicationVersion = 1;
  Form form(run, "");
  run.frame();
  EXPECT_FALSE(form.submit->interactable());
  form.comment->setText("   ");
  run.frame();
  EXPECT_FALSE(form.submit->interactable());  // blanks only
  EXPECT_FLOAT_EQ(form.submitText->color.a, FeedbackScript::kDisabledAlpha);

  form.comment->setText(kChineseComment);
  form.gender->setValue(1);
  form.age->setValue(2);
  run.frame();
  ASSERT_TRUE(form.submit->interactable());
  form.submit->press();
  ASSERT_TRUE(run.pump([&] { return server.hits("/feedback/submit") == 1; }));
  // Gives a success message shown too early time to appear; checking straight after the hit could
  // miss it.
  run.run(0.3);
  EXPECT_TRUE(AlertTitles(run.dialogs).empty());  // nothing said while the server decides
  EXPECT_FALSE(form.submit->interactable());      // and no second send

  release = true;
  ASSERT_TRUE(run.pump([&] { return !AlertTitles(run.dialogs).empty(); }));
  EXPECT_EQ(AlertTitles(run.dialogs), std::vector<std::string>{"SUCCESS"});
  EXPECT_EQ(run.dialogs.openDialogs().front().message, "YOUR FEEDBACK IS SUCCESSFULLY SUBMITTED.");
  // A vector of pairs, not a map, so the comparison checks the order of the fields too. List
  // entries are sent as codes: gender 1 is shown as "Girl" but sent as "F", and age 2 goes out as
  // "13-16".
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"game_id", "kerbside-feedback"},
      {"feedback", kChineseComment},
      {"age_group", "13-16"},
      {"gender", "F"},
      {"v", "1"},
      {"device", "Test Phone"}};
  // Exactly one post means that nothing was sent twice, and the ASSERT keeps front() from being
  // called on an empty list.
  ASSERT_EQ(server.posts().size(), 1u);
  EXPECT_EQ(Fields(server.posts().front()), expected);
  // After a success the form is emptied and both lists return to their first entry.
  EXPECT_EQ(form.comment->text(), "");
  EXPECT_EQ(form.gender->value(), 0);
  EXPECT_EQ(form.age->value(), 0);
  EXPECT_EQ(form.gender->options.at(1), "Girl");
}

TEST_F(FeedbackTest, AFormThatWasNotTakenSaysSoAndKeepsTheComment) {
  struct Case {
    const char* name;
    bool online;
    std::string path;  // where the form goes
  };
  server.route("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
  const std::vector<Case> cases = {
      {"offline", false, "/feedback/submit"},
      {"HTTP 500", true, "/broken"},
      {"refused", true, "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a new run with its own dialogs, so an alert from the case before cannot
    // satisfy the wait below.
    ServiceRun run(store, dir.path(), RunOptions{.online = c.online, .server = server.url("/")});
    // "refused" is a marker, not a path: it selects port 1 on the local machine, where normally
    // nothing listens and the connection fails at once.
    const std::string address = c.path == "refused" ? "http://127.0.0.1:1/x" : server.url(c.path);
    Form form(run, address);
    run.frame();
    form.comment->setText("the map is wrong");
    // Any entry but 0 will do: a form wrongly cleared after the failure would show 0 here.
    form.gender->setValue(2);
    run.frame();
    form.submit->press();
    ASSERT_TRUE(run.pump([&] { return !AlertTitles(run.dialogs).empty(); }));
    EXPECT_EQ(AlertTitles(run.dialogs), std::vector<std::string>{"FAILED"});
    EXPECT_EQ(form.comment->text(), "the map is wrong");
    EXPECT_EQ(form.gender->value(), 2);
  }
  // Only the offline case points at this path, so the count speaks for that case alone.
  EXPECT_EQ(server.hits("/feedback/submit"), 0);  // offline sends nothing
}

}  // namespace
}  // namespace game
