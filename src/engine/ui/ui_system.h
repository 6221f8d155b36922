#pragma once
// The UI of the world: routes each finger to the widget under it (topmost raycast target,
// canvases by sort order, later-drawn on top), keeps the finger's widget until it lifts, draws
// every visible canvas and the host dialogs into a draw list, and answers the probe: the texts
// on screen, the buttons a finger can reach, and taps by handler name.
//
// Add it after Input, so the frame's pointer events are ready when it routes them:
//   world.addSystem<Input>();  world.addSystem<UiSystem>();
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/system.h"
#include "engine/ui/dialog_layer.h"
#include "engine/ui/font_registry.h"
#include "engine/ui/image_cache.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace platform {
class HostDialogs;
}

namespace engine {

class Canvas;
class Input;
struct PointerEvent;
class Selectable;
class UiRect;

// One laid-out UI object, in drawing order.
struct UiNode {
  Object* object = nullptr;
  UiRect* rect = nullptr;
  UiBox laidOut;
  UiBox screen;
  std::optional<UiBox> clip;
  float alpha = 1;
  float grey = 0;
};

struct VisibleText {
  std::string text;   // as the game set it
  std::string shown;  // as drawn (upper-cased when asked)
  UiBox box;
  Object* object = nullptr;  // null for the dialog layer's texts
};

struct TappableAction {
  std::string action;  // "Handler", "Handler:argument" or "dialog:Label"
  UiBox box;
};

struct TapResult {
  bool ok = false;
  std::string error;
  glm::vec2 point{0};  // canvas units, where the press went
};

class UiSystem : public System {
 public:
  explicit UiSystem(World* world = nullptr);
  ~UiSystem() override;

  void setHostDialogs(platform::HostDialogs* dialogs) { dialogs_ = dialogs; }
  FontRegistry& fonts() { return *fonts_; }
  TextLayouter& layouter() { return *layouter_; }
  UiAtlas& atlas() { return *atlas_; }
  ImageCache& images() { return images_; }

  void beginFrame(World& world) override;
  void buildDrawList(UiDrawList& out);

  // Canvas size and pixel scale, from the window.
  glm::vec2 canvasSize() const;
  float pixelsPerUnit() const;

  std::vector<UiNode> nodes() const;
  // The topmost raycast target at a point, and the object that takes its pointers.
  Object* raycast(glm::vec2 point) const;
  Object* handlerAt(glm::vec2 point) const;

  std::vector<VisibleText> visibleTexts();
  std::vector<TappableAction> tappableActions();
  // Presses and releases a button at its centre through the normal pointer path; the press
  // lands at the next frame's start. Fails, saying why, when it is absent, disabled or covered.
  TapResult tap(std::string_view action);
  // Brings a widget on screen before a tap (scroll views set this).
  std::function<void(Object& widget)> revealHook;
  // Runs for every press of a usable widget, before the widget acts (the game's click sound).
  std::function<void(Selectable& widget)> clickHook;

  const DialogLayer& dialogLayer();

 private:
  struct Finger {
    Ref<Object> pressed;
    Ref<Object> hovered;
    glm::vec2 pressPosition{0};
    glm::vec2 last{0};
    bool down = false;
    bool onLayer = false;  // went down while a dialog was open
    int dialogId = 0;
    std::string dialogLabel;
  };

  World& world() const;
  Input* input() const;
  void syncCanvases();
  std::vector<Canvas*> rootCanvases() const;
  void arrangeDialogs();
  void route(const PointerEvent& event);
  void routeDown(const PointerEvent& event, Finger& finger, PointerData& data);
  void routeUp(const PointerEvent& event, Finger& finger, PointerData& data, bool cancel);
  void hover(Finger& finger, Object* target, const PointerData& data);
  void blurInputs(Object* target);
  void answerBack();
  std::optional<std::string> refusal(Object& widget, std::string_view action);
  TapResult inject(glm::vec2 point);
  TapResult tapDialog(std::string_view label);

  World* world_;
  platform::HostDialogs* dialogs_ = nullptr;
  std::unique_ptr<FontRegistry> fonts_;
  std::unique_ptr<TextLayouter> layouter_;
  std::unique_ptr<UiAtlas> atlas_;
  ImageCache images_;
  DialogLayer layer_;
  std::map<int, Finger> fingers_;
};

}  // namespace engine
