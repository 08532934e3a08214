#pragma once

#include <array>
#include <cstddef>

// A value that the field list gives for one field, with that field's row number in the field
// table (counted from 1).
template <typename T> struct ListedValue {
    std::size_t number;
    T value;
};

// The values of the field list, which stands in message order, put into field-table order. The
// field table checks that the numbers cover every row once.
template <typename T, std::size_t N>
constexpr std::array<T, N> InTableOrder(const ListedValue<T> (&listed)[N]) {
    std::array<T, N> byRow{};
    for (const ListedValue<T>& entry : listed)
        byRow[entry.number - 1] = entry.value;
    return byRow;
}
