#pragma once
// The online services' parts of the menu screens: the feedback form, the end screen's
// cross-promotion picture and the home screen's seasonal sale banner. Each screen adds one with
// a single call; the behaviour lives in the game's services.
#include <glm/glm.hpp>

namespace engine {
class Object;
}
namespace game {
class GameOver;
}

namespace scenes {

// The feedback form as a hidden modal over `canvas`: a comment, the gender and age lists, and
// the later and submit buttons. Returns the modal's root, the object to show.
engine::Object& buildFeedbackForm(engine::Object& canvas);

// The end screen's promotion picture at `anchor` / `position` of `parent`; it shows the next
// cached promotion and opens its link when tapped.
void buildPromoPicture(engine::Object& parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size);

// The seasonal sale panel at `anchor` / `position` of `parent`: the banner picture and the
// countdown to the sale time. Hidden until the world clock says the sale lies ahead.
void buildSaleBanner(engine::Object& parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace scenes
