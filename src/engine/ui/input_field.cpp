/*
 * Keeps an entry's text and focus, and mirrors both into its two text views. While focused,
 * update() feeds each frame's keys to type(), which edits a copy and hands it to setText() to
 * store, show and report. Return, or an update that finds the field unusable, ends in blur(),
 * which calls the end handler.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr double kCaretPeriod = 1.0;  // real seconds for one blink on and off

}  // namespace

void InputField::setText(std::string text, bool notify) {
  if (characterLimit > 0) {
    std::u32string chars = decodeUtf8(text);
    if (chars.size() > static_cast<size_t>(characterLimit)) {
      chars.resize(static_cast<size_t>(characterLimit));
      text = encodeUtf8(chars);
    }
  }
  bool changed = text != text_;
  text_ = std::move(text);
  show();
  if (changed && notify) {
    // Called last, so the handler can already read the new value through text().
    callHandler(handler, target, text_);
  }
}

void InputField::focus() {
  if (usable()) {
    focused_ = true;
    show();
  }
}

void InputField::blur() {
  if (!focused_) {
    return;
  }
  // Cleared before the handler runs, so a handler that calls blur() again returns at once.
  focused_ = false;
  show();
  if (!endHandler.empty()) {
    callHandler(endHandler, target, text_);
  }
}

void InputField::type(const std::string& typed, int backspaces, bool submit) {
  if (!focused_) {
    return;
  }
  std::string next = text_;
  for (int i = 0; i < backspaces; ++i) {
    popUtf8(next);
  }
  // Typed text past the limit is dropped, not wrapped round.
  for (char32_t c : decodeUtf8(typed)) {
    // With a limit of 5 and "abcd" held, typing "xyz" adds only the x. Backspaces come first, so
    // they make room.
    if (characterLimit > 0 && utf8Length(next) >= static_cast<size_t>(characterLimit)) {
      break;
    }
    next += encodeUtf8(std::u32string(1, c));
  }
  setText(std::move(next));
  if (submit) {
    blur();
  }
}

void InputField::update() {
  Selectable::update();
  if (!focused_) {
    return;
  }
  if (!usable()) {
    blur();
    return;
  }
  if (Input* input = world().system<Input>()) {
    int backspaces = input->keyRepeated("Backspace") ? 1 : 0;
    bool submit = input->keyDown("Return") || input->keyDown("Keypad Enter");
    type(input->text(), backspaces, submit);
  }
  // Shown again even when nothing was typed, or the caret would not blink.
  show();
}

void InputField::show() {
  if (UiText* view = textView.get()) {
    bool caretOn =
        focused_ && std::fmod(world().time().realtimeSinceStartup, kCaretPeriod) < kCaretPeriod / 2;
    view->text = text_ + (caretOn ? "|" : "");
  }
  if (UiText* hint = placeholderView.get()) {
    hint->text = placeholder;
    hint->object().setActive(text_.empty() && !focused_);
  }
}

}  // namespace engine
