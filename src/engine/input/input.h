#pragma once
// The game's one input path. The app (or the probe) queues platform events with push(); the
// frame applies them at its start, so every component of a frame sees the same state.
//
// Positions are on the canvas: 600 units high at any window size, as wide as the aspect gives,
// origin at the top left, y downward.
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/system.h"
#include "platform/input_events.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;             // 0 the mouse, 1.. touch fingers
  glm::vec2 position{0};  // canvas units
  glm::vec2 delta{0};     // canvas units moved this frame
  TouchPhase phase = TouchPhase::Began;
  bool beganThisFrame = false;  // also true for a tap that went down and up in one frame
};

// One pointer event of this frame, in the order it arrived; the UI routes these.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int id = 0;
  glm::vec2 position{0};  // canvas units
  bool pressed = false;   // Move: a button or finger is down
};

class Input : public System {
 public:
  static constexpr float kCanvasHeight = 600.0f;
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  void push(const platform::InputEvent& event) { queue_.push_back(event); }
  void beginFrame(World&) override { apply(); }
  // Applies the queued events now; beginFrame calls it.
  void apply();

  // Keys by SDL name ("Up", "W", "Escape"), ignoring case.
  bool keyHeld(std::string_view name) const;
  bool keyDown(std::string_view name) const;      // pressed this frame (not a repeat)
  bool keyUp(std::string_view name) const;        // released this frame
  bool keyRepeated(std::string_view name) const;  // pressed or repeated this frame
  // The back key (Escape, Android's back) pressed this frame and not yet taken.
  bool backPressed() const { return back_; }
  // Takes the back press so that only one layer (a dialog, a page) answers it.
  void consumeBack() { back_ = false; }

  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* touch(int id) const;
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

  float tiltX() const { return tiltX_; }
  glm::vec2 wheel() const { return wheel_; }         // summed this frame; + right, + away
  const std::string& text() const { return text_; }  // UTF-8 typed this frame
  bool foreground() const { return foreground_; }
  bool quitRequested() const { return quit_; }

  // Window size in drawable pixels, and the canvas it gives.
  glm::ivec2 windowSize() const { return window_; }
  void setWindowSize(int width, int height);
  glm::vec2 canvasSize() const;
  float pixelsPerUnit() const { return static_cast<float>(window_.y) / kCanvasHeight; }
  glm::vec2 toCanvas(glm::vec2 pixels) const { return pixels / pixelsPerUnit(); }
  glm::vec2 toPixels(glm::vec2 canvas) const { return canvas * pixelsPerUnit(); }

 private:
  void startFrame();
  void applyOne(const platform::InputEvent& event);
  void applyKey(const std::string& key, bool down, bool repeat);
  void applyPointer(const platform::InputEvent& event);
  void releaseEverything();
  Touch* findTouch(int id);

  std::vector<platform::InputEvent> queue_;
  std::set<std::string, std::less<>> held_;
  std::set<std::string, std::less<>> down_;
  std::set<std::string, std::less<>> up_;
  std::set<std::string, std::less<>> repeated_;
  bool back_ = false;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> pointerEvents_;
  float tiltX_ = 0;
  glm::vec2 wheel_{0};
  std::string text_;
  bool foreground_ = true;
  bool quit_ = false;
  glm::ivec2 window_{kDefaultWidth, kDefaultHeight};
};

}  // namespace engine
