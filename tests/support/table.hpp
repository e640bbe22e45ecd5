// Tables of cases: one check run on each, a failure naming its case.
#pragma once

#include <gtest/gtest.h>

namespace xmath::test {

// Every case of `cases` has a `name`; `check` takes one case.
template <class Table, class Check>
void for_each_case(const Table& cases, Check check)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        check(c);
    }
}

}  // namespace xmath::test
