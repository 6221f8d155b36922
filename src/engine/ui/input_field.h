#pragma once
// A one-line text entry. A tap focuses it; while focused it takes the text typed each frame,
// Backspace deletes and Return ends the entry. A change calls `handler` with the text; the end
// calls `endHandler`, on the target or on its own object.
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"

namespace engine {

class InputField : public Selectable {
 public:
  InputField() { look.pressedScale = 1.0f; }

  std::string placeholder;
  int characterLimit = 0;  // characters (not bytes); 0: no limit
  std::string handler;
  std::string endHandler;
  Ref<Component> target;
  Ref<UiText> textView;         // shows the text and, while focused, a caret
  Ref<UiText> placeholderView;  // shown while the text is empty

  const std::string& text() const { return text_; }
  void setText(std::string text, bool notify = true);
  bool focused() const { return focused_; }
  void focus();
  void blur();
  // Applies a frame's typing: text typed, backspaces and whether Return was pressed.
  void type(const std::string& typed, int backspaces, bool submit);
  void update() override;

 protected:
  void clicked(const PointerData&) override { focus(); }

 private:
  void show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
