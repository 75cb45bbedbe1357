#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lists of numbers in one column or parameter, as the JSON arrays that SQLite's json_each() reads.

namespace StandIn {

using Numbers = std::vector<int64_t>;

std::string JoinAsArray(const std::vector<std::string>& elements);

template<class Range>
std::string EncodeNumbers(const Range& numbers)
{
    std::vector<std::string> elements;
    elements.reserve(std::size(numbers));
    for (const auto number : numbers)
        elements.push_back(std::to_string(number));
    return JoinAsArray(elements);
}

/// Every whole number in the text, whatever stands between them.
Numbers DecodeNumbers(std::string_view text);

/// The inner arrays of an array of arrays.
std::vector<Numbers> DecodeNumberLists(std::string_view text);

} // namespace StandIn
