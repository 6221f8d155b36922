/*
 * Builds three online pieces of the menu UI from kit widgets and hands each to a game component
 * that drives it. The builders share one pattern: lay out rectangles under the given parent, add
 * the component, and store in it pointers to the widgets it works on. Taps go the other way,
 * through a handler name and a target component set on the button or list. Those names are plain
 * strings, so a handler renamed in a component has to be renamed here too.
 */
#include "scenes/services/service_panels.h"

#include "engine/scene/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/services/end_screen_promo.h"
#include "game/services/feedback_script.h"
#include "game/services/summer_specia_manager.h"
#include "scenes/screens/screen_kit.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr glm::vec2 kFormSize{640, 470};
// The card is 640 wide, so 580 leaves 30 on either side, the same inset the two buttons at the
// bottom use.
constexpr float kFormInner = 580;        // width of the rows inside the card
constexpr float kCommentHeight = 110;    // the comment box
constexpr int kCommentLimit = 500;       // characters
constexpr glm::vec2 kListSize{300, 48};  // a drop-down
constexpr glm::vec2 kFormButton{220, 58};

// A drop-down with its caption on the left, one row of the form.
Dropdown& listRow(Object& card, const std::string& name, float top, const std::string& handler,
                  Component& target, UiText*& caption) {
  Object& row = ui::rect(card, name + "Row", ui::kTop, {0, top}, {kFormInner, kListSize.y});
  ui::TextStyle captionStyle{style::kTextBody, style::kWhite, true};
  captionStyle.align = TextAlign::Left;
  // The row's title, created empty and handed back through `caption`; it is not list.caption,
  // which shows the chosen entry. Its width is 580 - 300 - 16 = 264, which keeps 16 clear of the
  // box.
  caption = &label(row, "Caption", ui::kLeft, {0, 0}, {kFormInner - kListSize.x - 16, 40}, "",
                   captionStyle);
  Object& box = ui::rect(row, name, ui::kRight, {0, 0}, kListSize);
  ui::panel(box, style::kAsphaltRaised, style::kCorner);
  auto& list = box.add<Dropdown>();
  list.handler = handler;
  list.target = &target;
  ui::TextStyle chosen{style::kTextBody, style::kSignalYellow, true};
  // Covers 16 to 260 of the 300 wide box; the arrow begins at 300 - 12 - 24 = 264.
  list.caption = &label(box, "Chosen", ui::kLeft, {16, 0}, {kListSize.x - 56, 40}, "", chosen);
  Object& arrow = ui::rect(box, "Arrow", ui::kRight, {-12, 0}, {24, 24});
  // The arrow lies over the box and must not catch the tap meant for the drop-down.
  ui::picture(arrow, icon("chevron_down")).raycastTarget = false;
  return list;
}

InputField& commentBox(Object& card, game::FeedbackScript& form) {
  Object& box = ui::rect(card, "Comment", ui::kTop, {0, 118}, {kFormInner, kCommentHeight});
  ui::panel(box, glm::vec4(1, 1, 1, 0.94f), style::kCorner);
  auto& field = box.add<InputField>();
  field.characterLimit = kCommentLimit;
  field.target = &form;
  ui::TextStyle typed{style::kTextBody, style::kInk};
  typed.align = TextAlign::Left;
  // The typed text and the placeholder get the same inset and alignment, so typing begins exactly
  // where the hint stood.
  Object& text = ui::fill(box, "Text", style::kGap);
  field.textView = &ui::text(text, "", typed);
  ui::TextStyle hint{style::kTextBody, glm::vec4(0.45f, 0.46f, 0.5f, 1)};
  hint.align = TextAlign::Left;
  Object& placeholder = ui::fill(box, "Placeholder", style::kGap);
  field.placeholderView =
      &ui::text(placeholder, tr("在这里写下你的意见……", "Write your comment here…"), hint);
  return field;
}

}  // namespace

Object& buildFeedbackForm(Object& canvas) {
  Object& card = modal(canvas, "FeedbackPanel", kFormSize, tr("给我们反馈", "Send us feedback"));
  Object& root = modalRoot(card);
  auto& form = root.add<game::FeedbackScript>();
  // The component sits on the modal's root and `panel` is that same root, so it controls the whole
  // modal and not just the card.
  form.panel = &root;
  label(card, "Ask", ui::kTop, {0, 74}, {kFormInner, 30},
        tr("你喜欢驾校的什么？我们哪里可以做得更好？",
           "What do you like, and what could we do better?"),
        {style::kTextSmall, style::kMuted});
  form.feedbackText = &commentBox(card, form);
  // One variable serves both lists: listRow overwrites it on each call, so it must be copied into
  // the form before the next row is built.
  UiText* caption = nullptr;
  form.gender = &listRow(card, "Gender", 248, "SetGender", form, caption);
  form.genderCaption = caption;
  form.age = &listRow(card, "Age", 308, "SetAge", form, caption);
  form.ageCaption = caption;

  textButton(card, "Later", ui::kBottomLeft, {30, -26}, kFormButton, tr("以后再说", "Later"),
             "HideFeedBackPanel", &form, false);
  ui::ButtonStyle white;
  white.color = style::kWhite;
  // Built in steps, unlike the button before it, because the form keeps the button, its image and
  // its label. The last two are looked up on the finished object, so ui::button has to run first.
  Object& submit = ui::rect(card, "Submit", ui::kBottomRight, {-30, -26}, kFormButton);
  form.submitButton = &ui::button(submit, tr("发送", "Submit"), "feedback", &form, {}, white);
  form.submitButtonImage = submit.get<UiImage>();
  form.SubmitButtonText = submit.findChild("Label")->get<UiText>();
  return root;
}

void buildPromoPicture(Object& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Object& frame = ui::rect(parent, "Promotion", anchor, position, size);
  UiImage& face = ui::panel(frame, style::kAsphaltRaised, style::kCorner);
  face.shadow.enabled = true;
  auto& promo = frame.add<game::EndScreenPromo>();
  // Inset by 4 with a corner radius smaller by 4, so the picture's curve runs parallel to the
  // frame's.
  Object& picture = ui::fill(frame, "Picture", 4);
  UiImage& image = ui::panel(picture, style::kWhite, style::kCorner - 4);
  image.preserveAspect = true;
  // Lets taps through to the button on the frame.
  image.raycastTarget = false;
  promo.picture = &image;
  Button& tap = frame.add<Button>();
  tap.handler = "OpenVimo";
  tap.target = &promo;
}

void buildSaleBanner(Object& parent, glm::vec2 anchor, glm::vec2 position) {
  constexpr glm::vec2 kPanel{460, 70};
  constexpr glm::vec2 kBanner{320, 54};  // the server's banners are 600 by 90
  // The manager stays on the holder: hiding the panel must not stop its clock and countdown.
  Object& holder = ui::rect(parent, "SummerSale", anchor, position, kPanel);
  Object& panel = ui::fill(holder, "Panel");
  UiImage& face = ui::panel(panel, style::kAsphaltRaised, style::kCorner);
  face.shadow.enabled = true;
  // Across the 460 of the panel: edge 0 to 6, banner 14 to 334, countdown 338 to 450. Widening one
  // means moving its neighbours.
  Object& edge = ui::rect(panel, "Edge", ui::kLeft, {0, 0}, {6, kPanel.y - 16});
  ui::panel(edge, style::kSignalYellow, 3).raycastTarget = false;
  Object& banner = ui::rect(panel, "Banner", ui::kLeft, {14, 0}, kBanner);
  UiImage& picture = ui::panel(banner, glm::vec4(0), 6);
  picture.raycastTarget = false;
  // The height of 70 - 12 = 58 is used up exactly: 2 + 22 for the caption, 32 + 2 for the time.
  Object& clock = ui::rect(panel, "Countdown", ui::kRight, {-10, 0}, {112, kPanel.y - 12});
  label(clock, "Caption", ui::kTop, {0, 2}, {112, 22}, tr("特惠倒计时", "Sale ends in"),
        {style::kTextSmall, style::kMuted});
  UiText& left = label(clock, "TimeLeft", ui::kBottom, {0, -2}, {112, 32}, "00:00:00",
                       {style::kTextButton, style::kSignalYellow, true});

  auto& sale = holder.add<game::SummerSpeciaManager>();
  sale.useWorldClockApi = true;  // the address is the services' setting
  sale.summerSpecialAdPanel = &panel;
  sale.timeLeftText = &left;
  sale.summerSaleImgSp = &picture;
}

}  // namespace scenes
