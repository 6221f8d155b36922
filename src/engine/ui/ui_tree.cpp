// The UI tree as the frame sees it: canvases in sort order, objects laid out in drawing order,
// and hit-testing from the top.
#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Walks depth first and adds a parent before its children, so children draw over it and later
// siblings over earlier ones. Returning early drops the whole subtree. An object without an
// enabled rect adds no node, yet its children are still visited with the inherited values.
void visit(Object& object, std::optional<UiBox> clip, float alpha, float grey,
           std::vector<UiNode>& out) {
  if (object.destroyed() || !object.activeSelf()) {
    return;
  }
  if (auto* nested = object.get<Canvas>(); nested != nullptr && nested->hidden()) {
    return;
  }
  std::optional<UiBox> childClip = clip;
  if (auto* rect = object.get<UiRect>(); rect != nullptr && rect->isActiveAndEnabled()) {
    // Alpha multiplies down the tree, so 0.5 inside 0.5 gives 0.25, while grey keeps the strongest
    // value met on the way.
    alpha *= rect->alpha;
    grey = std::max(grey, rect->grey);
    UiNode node{&object, rect, rect->box(), rect->screenBox(), clip, alpha, grey};
    // A rect's own clip binds its children and not itself, since its node carries the clip of its
    // ancestors. Nested clips intersect, so an inner panel cannot show content outside an outer
    // one.
    if (rect->clipChildren) {
      childClip = clip ? clip->intersect(node.screen) : node.screen;
    }
    out.push_back(node);
  }
  for (Object* child : object.children()) {
    visit(*child, childClip, alpha, grey, out);
  }
}

bool isRaycastTarget(const Object& object) {
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
    if (graphic != nullptr && graphic->raycastTarget && graphic->isActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

bool takesPointers(const Object& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<const PointerTarget*>(component.get()) != nullptr &&
        component->isActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

}  // namespace

// world_ may be null until beginFrame sets it; up to then the current world stands in.
World& UiSystem::world() const {
  return world_ != nullptr ? *world_ : *World::current();
}

Input* UiSystem::input() const {
  return world().system<Input>();
}

glm::vec2 UiSystem::canvasSize() const {
  if (Input* in = input()) {
    return in->canvasSize();
  }
  return Canvas::defaultSize();
}

float UiSystem::pixelsPerUnit() const {
  if (Input* in = input()) {
    return in->pixelsPerUnit();
  }
  return static_cast<float>(Input::kDefaultHeight) / Input::kCanvasHeight;
}

void UiSystem::syncCanvases() {
  glm::vec2 size = canvasSize();
  for (Canvas* canvas : world().findComponents<Canvas>(true)) {
    canvas->setSize(size);
  }
}

// Nested canvases are left out because visit reaches them through their root; listing them here
// would draw them twice.
std::vector<Canvas*> UiSystem::rootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : world().findComponents<Canvas>()) {
    Object* parent = canvas->object().parent();
    bool nested = parent != nullptr && parent->getInParent<Canvas>() != nullptr;
    if (!nested && canvas->visible()) {
      roots.push_back(canvas);
    }
  }
  // The stable sort keeps canvases of equal sortOrder in the order they were found, so their
  // stacking does not flicker between frames.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

std::vector<UiNode> UiSystem::nodes() const {
  std::vector<UiNode> out;
  for (Canvas* canvas : rootCanvases()) {
    visit(canvas->object(), std::nullopt, 1.0f, 0.0f, out);
  }
  return out;
}

// Walks the nodes backwards because the last one drawn is on top. Nodes that are no raycast target
// let the point through to what lies beneath.
Object* UiSystem::raycast(glm::vec2 point) const {
  std::vector<UiNode> all = nodes();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    // A group faded all the way out is gone, though a clear picture in a visible one still
    // catches taps (tap-anywhere panels).
    if (it->alpha <= 0 || !it->screen.contains(point)) {
      continue;
    }
    // The part of a widget cut off by a clipping ancestor is not drawn, so it must not take a
    // press either.
    if (it->clip && !it->clip->contains(point)) {
      continue;
    }
    if (isRaycastTarget(*it->object)) {
      return it->object;
    }
  }
  return nullptr;
}

// A press on a label or picture inside a button climbs to the button. Only the ancestors of the
// topmost target are tried: a raycast picture with no handler above it in the tree blocks the
// widgets behind it and gives null.
Object* UiSystem::handlerAt(glm::vec2 point) const {
  for (Object* at = raycast(point); at != nullptr; at = at->parent()) {
    if (takesPointers(*at)) {
      return at;
    }
  }
  return nullptr;
}

}  // namespace engine
