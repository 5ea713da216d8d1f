#pragma once

#include <algorithm>

/// The first row of a table whose `column` holds `key`, or null.
template <class Table, class Key, class Row>
constexpr const Row* findRow(const Table& table, Key key, Key Row::*column) {
    const auto row = std::ranges::find(table, key, column);
    return row == std::end(table) ? nullptr : &*row;
}
