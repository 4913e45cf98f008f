/*
 * Replaces the global operator new and delete and SDL's allocator, keeping a live byte total and
 * its peak. Allocations pass through Counted and releases through Uncounted, while a resize
 * settles the total itself. Both sides measure a block with malloc_usable_size, so a release takes
 * off what its allocation added, whatever size was asked for.
 */
#include "bench/gameplay/HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

#include <SDL2/SDL.h>

namespace {

// Constant-initialised, so allocations made by static initialisers before main find both counts
// ready.
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Counted(void* block) {
    if (!block) return nullptr;
    const std::size_t size = malloc_usable_size(block);
    const std::size_t now = live.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t highest = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads highest, so the loop also ends when another thread has raised the
    // peak far enough: with now at 500 and the peak at 600, nothing is written.
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
    return block;
}

void Uncounted(void* block) {
    if (block) live.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

void* NewBlock(std::size_t size) {
    // A request for 0 bytes takes 1, so that null can only mean failure.
    void* block = Counted(std::malloc(size ? size : 1));
    if (!block) throw std::bad_alloc();
    return block;
}

void* NewAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become (100 + 63) /
    // 64 * 64 = 128.
    void* block = Counted(std::aligned_alloc(align, (size + align - 1) / align * align));
    if (!block) throw std::bad_alloc();
    return block;
}

void FreeBlock(void* block) {
    // Must come before free, since the size is read from the block.
    Uncounted(block);
    std::free(block);
}

void* SdlMalloc(std::size_t size) { return Counted(std::malloc(size)); }
void* SdlCalloc(std::size_t count, std::size_t size) { return Counted(std::calloc(count, size)); }
void* SdlRealloc(void* block, std::size_t size) {
    // Read first, because realloc may release the old block.
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = std::realloc(block, size);
    // A failed growth leaves the block where it was, still counted.
    if (!moved && size != 0) return nullptr;
    // If size is 0 and realloc returns null, the old bytes come off and Counted adds none.
    live.fetch_sub(before, std::memory_order_relaxed);
    return Counted(moved);
}

// Before main, so that SDL frees nothing through these that it took through its own allocator.
[[maybe_unused]] const bool kSdlCounted =
    SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, FreeBlock) == 0;

}  // namespace

namespace heapcount {

std::size_t Live() { return live.load(); }
std::size_t Peak() { return peak.load(); }
void ResetPeak() { peak.store(live.load()); }

}  // namespace heapcount

void* operator new(std::size_t size) { return NewBlock(size); }
void* operator new[](std::size_t size) { return NewBlock(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(std::malloc(size ? size : 1));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(std::malloc(size ? size : 1));
}
void* operator new(std::size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void operator delete(void* block) noexcept { FreeBlock(block); }
void operator delete[](void* block) noexcept { FreeBlock(block); }
void operator delete(void* block, std::size_t) noexcept { FreeBlock(block); }
void operator delete[](void* block, std::size_t) noexcept { FreeBlock(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { FreeBlock(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { FreeBlock(block); }
// Blocks from aligned_alloc are released by plain free, so the alignment is not needed.
void operator delete(void* block, std::align_val_t) noexcept { FreeBlock(block); }
void operator delete[](void* block, std::align_val_t) noexcept { FreeBlock(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { FreeBlock(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { FreeBlock(block); }
