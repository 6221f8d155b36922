#pragma once
// Handing freed heap pages back to the system, and keeping the heap from spreading over many
// per-thread pools.

namespace platform {

// After a large build whose scratch has been freed: the allocator keeps such pages for later,
// and this returns them (where the C library can). Nothing else changes.
void returnFreedMemory();

// One heap pool for every thread. The C library otherwise gives each thread that allocates a
// pool of its own (the rasteriser's and the music's threads), and pages freed in one pool stay
// out of reach of the others: about 35 MB more resident at night for no speed that could be
// measured. Call before the game starts its threads; pools made earlier stay.
void shareOneHeapPool();

}  // namespace platform
