// Every allocation of the catalogue tests starts filled with 0xA5 instead of
// whatever the allocator hands out (often zeros). A message the factory makes
// for decoding no longer clears its 8 KiB body; with this, any byte of it
// that an Encode reads without a decode or encoder writing it first shows up
// as a difference in the texts the harness compares, for every operation.
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr unsigned char kDirt = 0xA5;

void* DirtyAllocate(std::size_t size) noexcept {
  void* p = std::malloc(size != 0 ? size : 1);
  if (p != nullptr) std::memset(p, kDirt, size);
  return p;
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = DirtyAllocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* operator new[](std::size_t size) {
  void* p = DirtyAllocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return DirtyAllocate(size); }

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return DirtyAllocate(size);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
