#include "NumberLists.h"

#include <charconv>

namespace StandIn {

std::string JoinAsArray(const std::vector<std::string>& elements)
{
    std::string text;
    for (const std::string& element : elements)
        text.append(text.empty() ? "" : ",").append(element);
    return '[' + text + ']';
}

Numbers DecodeNumbers(std::string_view text)
{
    Numbers numbers;
    const char* end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        int64_t number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error == std::errc())
            numbers.push_back(number);
        next = stop == next ? next + 1 : stop;
    }
    return numbers;
}

std::vector<Numbers> DecodeNumberLists(std::string_view text)
{
    std::vector<Numbers> lists;
    for (size_t open = text.find('[', 1); open != std::string_view::npos; open = text.find('[', open + 1))
        lists.push_back(DecodeNumbers(text.substr(open, text.find(']', open) - open)));
    return lists;
}

} // namespace StandIn
