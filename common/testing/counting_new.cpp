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
