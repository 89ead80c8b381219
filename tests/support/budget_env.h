#pragma once
// TESSARO_MAX_MEMORY set (or unset, for an empty value) while a test runs, unset after it.

#include <QtGlobal>

namespace tessaro::test {

class BudgetEnv {
  public:
    explicit BudgetEnv(const char* value) {
        if (*value)
            qputenv("TESSARO_MAX_MEMORY", value);
        else
            qunsetenv("TESSARO_MAX_MEMORY");
    }
    ~BudgetEnv() { qunsetenv("TESSARO_MAX_MEMORY"); }
};

}  // namespace tessaro::test
