#pragma once
// A new run in the same process starts the online services from clean statics: no held
// services, no pending flags, no listener on the push inbox.
namespace game {

void ResetServiceStatics();

}  // namespace game
