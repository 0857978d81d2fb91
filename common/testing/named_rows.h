// Table-driven tests whose rows carry a `name`: each test is named after its
// row, and GoogleTest prints a row by that name wherever it shows one (the
// test list, a failure), never as a dump of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dorva::testing {

// INSTANTIATE_TEST_SUITE_P(..., RowName()).
struct RowName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return row.param.name;
  }
};

}  // namespace dorva::testing

// Written in the namespace of the rows' types (an unnamed one included), so
// that GoogleTest finds it for them.
#define DORVA_PRINT_ROWS_BY_NAME                                               \
  template <class Row>                                                         \
    requires requires(const Row& row, std::ostream& os) { os << row.name; }    \
  [[maybe_unused]] void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
