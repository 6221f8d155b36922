#pragma once
// A playhead over one clip: how long it has played, and which events it passed on the way.
//
// Events fire once each time the clip's time passes them: every cycle of a loop, both ways of a
// ping-pong. An event at time 0 fires on the first advance after a start.
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class ClipPlayer {
 public:
  void start(AnimationClipPtr clip);  // a null clip still counts time
  void stop() { clip_.reset(); }
  const AnimationClipPtr& clip() const { return clip_; }
  double elapsed() const { return elapsed_; }  // seconds played since the start
  double clipTime() const;                     // where in the clip that lands
  // Played fraction of the clip's length: past 1 once a loop goes round. 1 for an empty clip.
  double normalizedTime() const;
  // A clip that plays once and has reached its end.
  bool finished() const;
  void advance(double seconds, std::vector<const AnimationEvent*>& fired);

 private:
  void collect(double from, double to, std::vector<const AnimationEvent*>& fired) const;

  AnimationClipPtr clip_;
  double elapsed_ = 0;
  bool fresh_ = false;  // not yet advanced since the start
};

}  // namespace engine
