#pragma once
// The host's dialogs drawn as a modal layer over every canvas: alerts and prompts as cards on a
// dimmed screen, the video stand-in as a full-screen card with its countdown, toasts as pills
// near the bottom. While a dialog is open it swallows every tap that misses its buttons.
//
// The layer is described first (boxes, colours, texts), then drawn, hit-tested and queried
// from that one description.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_geometry.h"
#include "platform/host_dialogs.h"

namespace engine {

class UiPainter;

struct DialogButtonBox {
  int dialogId = 0;
  std::string label;  // English: what HostDialogs::press matches
  UiBox box;
};

class DialogLayer {
 public:
  struct Item {
    enum class Kind { Panel, Shadow, Text, Ring };
    Kind kind = Kind::Panel;
    UiBox box;
    glm::vec4 color{1};
    float radius = 0;  // corners; the shadow's spread for Shadow
    float amount = 1;  // Ring: the part left
    TextRequest text;  // Text: box and pixel scale are filled in when drawn
  };

  // Describes what is open now; call before drawing or hit-testing.
  void arrange(const platform::HostDialogs& dialogs, glm::vec2 canvas, FontRegistry& fonts,
               TextLayouter& layouter, float pixelsPerUnit);
  void draw(UiPainter& painter) const;

  // A dialog (not a toast) is open: nothing under the layer takes pointers.
  bool modal() const { return modal_; }
  // The buttons of the dialog on top, the only ones a finger can reach.
  const std::vector<DialogButtonBox>& buttons() const { return buttons_; }
  const DialogButtonBox* buttonAt(glm::vec2 point) const;
  // Every text on the layer, for the probe.
  std::vector<std::string> texts() const;
  const std::vector<Item>& items() const { return items_; }

 private:
  void arrangeAlert(const platform::DialogView& view, bool top, glm::vec2 canvas);
  void arrangeVideo(const platform::DialogView& view, bool top, glm::vec2 canvas);
  void arrangeToasts(const std::vector<platform::ToastView>& toasts, glm::vec2 canvas);
  void addButton(const platform::DialogView& view, size_t index, const UiBox& box, bool primary,
                 bool top);
  void addText(const UiBox& box, const std::string& text, float size, bool bold, glm::vec4 color,
               TextAlign align = TextAlign::Center);
  float measureHeight(const std::string& text, float size, bool bold, float width);

  FontRegistry* fonts_ = nullptr;
  TextLayouter* layouter_ = nullptr;
  float pixelsPerUnit_ = 1;
  std::vector<Item> items_;
  std::vector<DialogButtonBox> buttons_;
  bool modal_ = false;
  std::map<int, double> videoLength_;  // the longest countdown seen per video card
};

}  // namespace engine
