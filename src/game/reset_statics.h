#pragma once
// A new run in the same process (the probe, tests) starts from clean statics: every shared
// run-time field back to its first value, no held services, no store or bridge handed in.
namespace game {

void resetStatics();

}  // namespace game
