#pragma once
/// Where scene objects and their components live: a heap of their own, apart from meshes, pictures,
/// sounds and strings.
///
/// A step reads hundreds of objects and components, and on a machine whose caches are emptied between
/// frames it waits on memory for each of them. In the general heap they share their pages with meshes,
/// pictures and strings that no step reads; on pages of their own, each object's components made right
/// after it, a step touches fewer pages, and memory answers sooner for lines close together than for
/// scattered ones. Freed blocks serve the next blocks of their size, so replaying a level takes no more room.
///
/// Under the address sanitizer every block comes from the general heap, so that it sees each one.

#include <cstddef>
#include <new>

namespace engine::scene_heap {

void* Allocate(std::size_t bytes, std::size_t alignment);
void Free(void* block, std::size_t bytes, std::size_t alignment) noexcept;
/// How much memory the heap has taken for its blocks so far (0 under the address sanitizer).
std::size_t ReservedBytes();

/// An allocator for the containers that a step walks along with the objects (the particles of an
/// emitter), so that they live among them.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    // NOLINTBEGIN(bugprone-sizeof-expression): the elements may well be pointers
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { Free(block, n * sizeof(T), alignof(T)); }
    // NOLINTEND(bugprone-sizeof-expression)
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::scene_heap

/// Puts a class (and everything derived from it) on the scene heap.
#define ENGINE_ON_SCENE_HEAP                                                                           \
    static void* operator new(std::size_t bytes) {                                                     \
        return ::engine::scene_heap::Allocate(bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);                \
    }                                                                                                  \
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {                         \
        return ::engine::scene_heap::Allocate(bytes, static_cast<std::size_t>(alignment));             \
    }                                                                                                  \
    static void operator delete(void* block, std::size_t bytes) noexcept {                             \
        ::engine::scene_heap::Free(block, bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);                    \
    }                                                                                                  \
    static void operator delete(void* block, std::size_t bytes, std::align_val_t alignment) noexcept { \
        ::engine::scene_heap::Free(block, bytes, static_cast<std::size_t>(alignment));                 \
    }
