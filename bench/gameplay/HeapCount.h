// Live and peak bytes of the process's heap blocks taken through operator new and SDL's allocator,
// so that a benchmark sees a copy that lives only for a moment. Counting is always on in the
// benchmark program that links this file; it costs two atomic additions an allocation.
#pragma once

#include <cstddef>

namespace heapcount {

std::size_t Live();
std::size_t Peak();
// Starts a new peak at the bytes live now.
void ResetPeak();

}  // namespace heapcount
