#pragma once
// Handing freed heap pages back to the system.

namespace platform {

// After a large build whose scratch has been freed: the allocator keeps such pages for later,
// and this returns them (where the C library can). Nothing else changes.
void returnFreedMemory();

}  // namespace platform
