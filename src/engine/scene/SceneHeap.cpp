#include "engine/scene/SceneHeap.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace engine::scene_heap {

#if defined(__SANITIZE_ADDRESS__)

void* Allocate(std::size_t bytes, std::size_t alignment) {
    return ::operator new (bytes, std::align_val_t{alignment});
}

void Free(void* block, std::size_t /*bytes*/, std::size_t alignment) noexcept {
    ::operator delete (block, std::align_val_t{alignment});
}

std::size_t ReservedBytes() {
    return 0;
}

#else

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLine = 64;
/// Blocks above this size (a few large components) come from the general heap.
constexpr std::size_t kLargest = 16384;
constexpr std::size_t kClasses = kLargest / kGrain + 1;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct Heap {
    std::mutex lock;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t reserved = 0;
    // Freed blocks by size, one set of lists for blocks aligned to the grain and one for those aligned to
    // a cache line, so that a block handed out again keeps the alignment it was asked for.
    std::array<FreeBlock*, 2 * kClasses> freed{};
};

Heap& TheHeap() {
    // Never destroyed: objects may still be freed while the program's statics are torn down.
    static Heap* heap = new Heap;
    return *heap;
}

bool Served(std::size_t bytes, std::size_t alignment) {
    return bytes <= kLargest && alignment <= kLine;
}

std::size_t ClassOf(std::size_t bytes, std::size_t alignment) {
    if (alignment > kGrain) return kClasses + (bytes + kLine - 1) / kLine * (kLine / kGrain);
    return (bytes + kGrain - 1) / kGrain;
}

}  // namespace

void* Allocate(std::size_t bytes, std::size_t alignment) {
    if (!Served(bytes, alignment)) return ::operator new (bytes, std::align_val_t{alignment});
    if (bytes == 0) bytes = 1;
    const std::size_t c = ClassOf(bytes, alignment);
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    if (FreeBlock* block = heap.freed[c]) {
        heap.freed[c] = block->next;
        return block;
    }
    const std::size_t align = alignment > kGrain ? kLine : kGrain;
    const std::size_t size = (c % kClasses) * kGrain;
    auto at = reinterpret_cast<std::uintptr_t>(heap.next);
    at = (at + align - 1) / align * align;
    if (!heap.next || at + size > reinterpret_cast<std::uintptr_t>(heap.end)) {
        // A new chunk; what was left of the last one stays unused. Chunks are never given back.
        heap.next = static_cast<char*>(::operator new (kChunkBytes, std::align_val_t{kLine}));
        heap.end = heap.next + kChunkBytes;
        heap.reserved += kChunkBytes;
        at = reinterpret_cast<std::uintptr_t>(heap.next);
    }
    heap.next = reinterpret_cast<char*>(at + size);
    return reinterpret_cast<void*>(at);
}

void Free(void* block, std::size_t bytes, std::size_t alignment) noexcept {
    if (!block) return;
    if (!Served(bytes, alignment)) {
        ::operator delete (block, std::align_val_t{alignment});
        return;
    }
    if (bytes == 0) bytes = 1;
    const std::size_t c = ClassOf(bytes, alignment);
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = heap.freed[c];
    heap.freed[c] = freed;
}

std::size_t ReservedBytes() {
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    return heap.reserved;
}

#endif

}  // namespace engine::scene_heap
