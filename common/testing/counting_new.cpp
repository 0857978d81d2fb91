#include "common/testing/counting_new.h"

#include <cstdlib>
#include <new>

namespace dorva::testing {

bool counting = false;
int allocations = 0;

}  // namespace dorva::testing

void* operator new(std::size_t size) {
  if (dorva::testing::counting) ++dorva::testing::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The standard library asks for some memory without exceptions (the buffer
// of std::stable_sort): from the same allocator, so that it is given back
// where it came from.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (dorva::testing::counting) ++dorva::testing::allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
