#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading lists and numbers out of level files, stored values and messages, the same way in every locale.

std::string_view Trim(std::string_view text);

// Empty items are kept, so there is always at least one. The items point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The whole text must be the number, but for a sign and white space round it. A number that does not fit, or is not
// finite, is none. Defined for int, std::int64_t, float and double.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text);
