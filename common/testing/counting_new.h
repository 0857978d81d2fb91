// Counts the allocations made through operator new while `counting` is set,
// for tests that must show a path allocates nothing. Linked into a test
// program, it replaces the global operator new and delete.
#pragma once

namespace dorva::testing {

extern bool counting;
extern int allocations;

}  // namespace dorva::testing
