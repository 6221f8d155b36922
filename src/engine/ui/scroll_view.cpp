#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 5;       // canvas units per second: below this a fling has ended
constexpr float kSnapDone = 0.5f;     // canvas units from a page: arrived
constexpr float kFlingWeight = 0.5f;  // how much each move's speed counts in the fling

bool inside(const Object& object, const Object& ancestor) {
  for (const Object* at = &object; at != nullptr; at = at->parent()) {
    if (at == &ancestor) {
      return true;
    }
  }
  return false;
}
}  // namespace

void ScrollView::awake() {
  if (auto* ui = world().system<UiSystem>(); ui != nullptr && !ui->revealHook) {
    ui->revealHook = [](Object& widget) { ScrollView::revealInViews(widget); };
  }
  if (auto* rect = object().get<UiRect>()) {
    rect->clipChildren = true;
  }
  action("ScrollPrevious", [this](std::string_view) { step(-1); });
  action("ScrollNext", [this](std::string_view) { step(1); });
}

void ScrollView::start() {
  if (pages > 0) {
    setPage(page_, false);
  }
}

void ScrollView::step(int direction) {
  if (pages > 0) {
    setPage(page_ + direction);
    return;
  }
  const UiRect* view = object().get<UiRect>();
  if (view == nullptr || !content) {
    return;
  }
  constexpr float kStepShare = 0.8f;  // of the viewport: a little of the last view stays
  glm::vec2 delta = -view->box().size() * kStepShare * axes() * static_cast<float>(direction);
  velocity_ = glm::vec2(0);
  target_ = clamped(content->anchoredPosition + delta);
}

void ScrollView::onDisable() {
  drags_.clear();
  dragged_.clear();
  velocity_ = glm::vec2(0);
}

glm::vec2 ScrollView::axes() const {
  return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
}

glm::vec2 ScrollView::maximum() const {
  const UiRect* view = object().get<UiRect>();
  const UiRect* body = content.get();
  if (view == nullptr || body == nullptr) {
    return glm::vec2(0);
  }
  // A centred content moves half its overhang either way.
  glm::vec2 overhang = glm::max(body->box().size() - view->box().size(), glm::vec2(0));
  return overhang * 0.5f * axes();
}

glm::vec2 ScrollView::minimum() const {
  return -maximum();
}

glm::vec2 ScrollView::clamped(glm::vec2 position) const {
  glm::vec2 fixed = content ? content->anchoredPosition : glm::vec2(0);
  glm::vec2 moved = glm::clamp(position, minimum(), maximum());
  return glm::mix(fixed, moved, axes());
}

void ScrollView::scrollTo(glm::vec2 position) {
  if (content) {
    content->anchoredPosition = clamped(position);
  }
}

void ScrollView::scrollBy(glm::vec2 delta) {
  if (content) {
    scrollTo(content->anchoredPosition + delta);
  }
}

void ScrollView::beginDrag(int id, glm::vec2 position) {
  if (!isActiveAndEnabled()) {
    return;
  }
  drags_[id] = Drag{position, position, false};
  velocity_ = glm::vec2(0);
  target_.reset();
}

bool ScrollView::dragging(int id) const {
  auto it = dragged_.find(id);
  return it != dragged_.end() && it->second;
}

void ScrollView::update() {
  // The releases routed this frame have been answered: forget the fingers that lifted.
  for (auto it = dragged_.begin(); it != dragged_.end();) {
    it = !drags_.contains(it->first) ? dragged_.erase(it) : std::next(it);
  }
  followFingers();
  wheel();
  settle(world().time().unscaledDeltaTime);
}

void ScrollView::followFingers() {
  Input* input = world().system<Input>();
  if (input == nullptr) {
    return;
  }
  double seconds = std::max(world().time().unscaledDeltaTime, 1e-3);
  for (const PointerEvent& event : input->pointerEvents()) {
    if (event.kind == PointerEvent::Kind::Down || !event.pressed) {
      mouse_ = event.id == 0 ? event.position : mouse_;
    }
  }
  // A finger the input no longer knows (cancelled when the game lost focus) drags no more.
  std::erase_if(drags_,
                [input](const auto& entry) { return input->touch(entry.first) == nullptr; });
  for (const Touch& touch : input->touches()) {
    auto found = drags_.find(touch.id);
    if (found == drags_.end()) {
      continue;
    }
    Drag& drag = found->second;
    glm::vec2 moved = (touch.position - drag.start) * axes();
    if (!drag.scrolling && glm::length(moved) >= dragThreshold) {
      drag.scrolling = true;
      dragged_[touch.id] = true;
    }
    if (drag.scrolling) {
      glm::vec2 step = (touch.position - drag.last) * axes();
      scrollBy(step);
      velocity_ = glm::mix(velocity_, step / static_cast<float>(seconds), kFlingWeight);
    }
    drag.last = touch.position;
    if (touch.phase == TouchPhase::Ended) {
      if (pages > 0 && drag.scrolling) {
        setPage(nearestPage());
      }
      drags_.erase(found);
    }
  }
}

void ScrollView::wheel() {
  Input* input = world().system<Input>();
  if (input == nullptr) {
    return;
  }
  glm::vec2 turn = input->wheel();
  if (turn == glm::vec2(0)) {
    return;
  }
  const UiRect* view = object().get<UiRect>();
  bool known = mouse_.x >= 0;
  if (view == nullptr || (known && !view->screenBox().contains(mouse_))) {
    return;
  }
  // Turning away from the player shows what came before (the content moves right or down);
  // towards the player, what follows.
  float notches = horizontal && !vertical ? turn.y + turn.x : turn.y;
  if (pages > 0) {
    setPage(page_ + (notches < 0 ? 1 : -1));
    return;
  }
  target_.reset();
  velocity_ = glm::vec2(0);
  scrollBy(glm::vec2(notches * wheelStep) * axes());
}

void ScrollView::settle(double seconds) {
  if (!content || !drags_.empty()) {
    return;
  }
  if (target_) {
    glm::vec2 now = content->anchoredPosition;
    float t = std::min(1.0f, snapSpeed * static_cast<float>(seconds));
    glm::vec2 next = glm::mix(now, *target_, t);
    if (glm::length(*target_ - next) < kSnapDone) {
      next = *target_;
      target_.reset();
    }
    scrollTo(next);
    return;
  }
  if (glm::length(velocity_) < kStopSpeed) {
    velocity_ = glm::vec2(0);
    // At rest the content stays in bounds, also when a screen placed it beyond them, and a
    // paged view stays on its page when the window changes size.
    scrollTo(pages > 0 ? pagePosition(page_) : content->anchoredPosition);
    return;
  }
  scrollBy(velocity_ * static_cast<float>(seconds));
  velocity_ *= std::pow(deceleration, static_cast<float>(seconds));
}

glm::vec2 ScrollView::pagePosition(int page) const {
  const UiRect* view = object().get<UiRect>();
  if (view == nullptr) {
    return glm::vec2(0);
  }
  // Page 0 shows the content's start: its left (or top) edge at the viewport's.
  glm::vec2 start = maximum();
  glm::vec2 step = view->box().size() * axes();
  return clamped(start - step * static_cast<float>(page));
}

int ScrollView::nearestPage() const {
  int best = 0;
  float bestDistance = -1;
  for (int i = 0; i < pages; ++i) {
    float distance =
        glm::length(pagePosition(i) - (content ? content->anchoredPosition : glm::vec2(0)));
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void ScrollView::setPage(int page, bool animate) {
  if (pages <= 0) {
    return;
  }
  page = std::clamp(page, 0, pages - 1);
  velocity_ = glm::vec2(0);
  bool changed = page != page_;
  page_ = page;
  if (animate) {
    target_ = pagePosition(page);
  } else {
    target_.reset();
    scrollTo(pagePosition(page));
  }
  if (changed && onPageChanged) {
    onPageChanged(page_);
  }
}

void ScrollView::reveal(Object& widget) {
  const UiRect* view = object().get<UiRect>();
  const UiRect* rect = widget.get<UiRect>();
  if (view == nullptr || rect == nullptr || !content || !inside(widget, content->object())) {
    return;
  }
  if (pages > 0) {
    revealPage(*view, *rect);
    return;
  }
  UiBox port = view->box();
  UiBox box = rect->box();
  glm::vec2 shift{0};
  if (horizontal) {
    if (box.x < port.x) {
      shift.x = port.x - box.x;
    } else if (box.x + box.width > port.x + port.width) {
      shift.x = (port.x + port.width) - (box.x + box.width);
    }
  }
  if (vertical) {
    if (box.y < port.y) {
      shift.y = port.y - box.y;
    } else if (box.y + box.height > port.y + port.height) {
      shift.y = (port.y + port.height) - (box.y + box.height);
    }
  }
  target_.reset();
  velocity_ = glm::vec2(0);
  scrollBy(shift);
}

void ScrollView::revealPage(const UiRect& view, const UiRect& widget) {
  // A paged view shows whole pages: go to the first page that shows the widget whole. Screen
  // boxes, because a view may be enlarged on a wide screen.
  const int was = page_;
  for (int page = 0; page < pages; ++page) {
    setPage(page, false);
    UiBox port = view.screenBox();
    UiBox box = widget.screenBox();
    if (box.x >= port.x && box.y >= port.y && box.x + box.width <= port.x + port.width &&
        box.y + box.height <= port.y + port.height) {
      return;
    }
  }
  setPage(was, false);
}

void ScrollView::revealInViews(Object& widget) {
  for (Object* at = widget.parent(); at != nullptr; at = at->parent()) {
    if (auto* view = at->get<ScrollView>(); view != nullptr && view->isActiveAndEnabled()) {
      view->reveal(widget);
    }
  }
}

void ScrollButton::pointerDown(const PointerData& p) {
  Button::pointerDown(p);
  for (Object* at = object().parent(); at != nullptr; at = at->parent()) {
    if (auto* view = at->get<ScrollView>()) {
      view->beginDrag(p.id, p.position);
    }
  }
}

void ScrollButton::clicked(const PointerData& p) {
  for (Object* at = object().parent(); at != nullptr; at = at->parent()) {
    if (auto* view = at->get<ScrollView>(); view != nullptr && view->dragging(p.id)) {
      return;  // the finger scrolled the list; lifting it is no tap
    }
  }
  press();
}

}  // namespace engine
