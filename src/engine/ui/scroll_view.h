#pragma once
// A scroll view: a clipping viewport (this object's rect) over a larger content rect that a
// finger or the mouse drags, the mouse wheel turns, and a release flings with a little inertia.
// Content is moved by its anchored position and kept inside its bounds. With pages it snaps
// to the nearest page on release, and steps page by page on request.
//
// Buttons inside the content should be ScrollButtons: a drag that began on one scrolls the view
// and does not also press it. The probe's taps scroll a hidden button into view first (the UI
// system's reveal hook, installed by the first scroll view).
#include <functional>
#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class ScrollView : public Component, public PointerTarget {
 public:
  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = false;
  float wheelStep = 90;          // canvas units per wheel notch
  float dragThreshold = 8;       // canvas units a finger moves before it scrolls
  float deceleration = 0.0025f;  // share of the fling speed kept after one second
  float snapSpeed = 12;          // 1/s, towards a page
  int pages = 0;                 // 0: free scrolling; n: n pages of the viewport's width or height
  std::function<void(int page)> onPageChanged;

  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

  // The content's anchored position that keeps it in bounds, nearest to `position`.
  glm::vec2 clamped(glm::vec2 position) const;
  // The span the content may move over: [min, max] per axis.
  glm::vec2 minimum() const;
  glm::vec2 maximum() const;
  void scrollTo(glm::vec2 position);
  void scrollBy(glm::vec2 delta);
  // Scrolls, at once, until `widget` (inside the content) lies inside the viewport; a paged view
  // goes to the page that shows it.
  void reveal(Object& widget);
  // Reveals `widget` in every scroll view it sits in.
  static void revealInViews(Object& widget);

  // Named actions for arrow buttons: "ScrollPrevious" and "ScrollNext" move a page, or most of
  // the viewport's width when there are no pages.
  void step(int direction);

  int page() const { return page_; }
  void setPage(int page, bool animate = true);
  // True while finger `id` is dragging this view: its release is not a tap.
  bool dragging(int id) const;
  // A finger went down on the view or on a button inside it: it may now drag the view.
  void beginDrag(int id, glm::vec2 position);
  void pointerDown(const PointerData& p) override { beginDrag(p.id, p.position); }

 private:
  struct Drag {
    glm::vec2 start{0};
    glm::vec2 last{0};
    bool scrolling = false;
  };
  glm::vec2 axes() const;
  void followFingers();
  void wheel();
  void settle(double seconds);
  int nearestPage() const;
  glm::vec2 pagePosition(int page) const;
  void revealPage(const UiRect& view, const UiRect& widget);

  std::map<int, Drag> drags_;
  std::map<int, bool> dragged_;  // fingers that dragged, until their release has been routed
  glm::vec2 velocity_{0};        // canvas units per second
  glm::vec2 mouse_{-1};
  std::optional<glm::vec2> target_;  // a page being snapped to
  int page_ = 0;
};

// A button that a drag of its scroll view does not press.
class ScrollButton : public Button {
 public:
  void pointerDown(const PointerData& p) override;

 protected:
  void clicked(const PointerData& p) override;
};

}  // namespace engine
