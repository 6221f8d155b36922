#pragma once
// The garage folder's statics, back to their first values for a new run in the same process.
namespace game {
void resetGarageStatics();
}
