#pragma once

#include "transfer/SerialControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Description of the SerialError that op throws; fails the test when it throws none.
inline std::string FailureOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const SerialError& e) {
        return e.Description();
    }
    ADD_FAILURE() << "no SerialError";
    return {};
}
