#pragma once

#include <cstdint>
#include <string>

// A count shortened with the suffixes k, M and G (thousands, millions,
// billions): at most `decimals` decimals below 10 of a unit and none from 10
// on, rounded down or up (away from zero in magnitude) to the shown digits;
// a negative value keeps its sign. Below 1000 the number is written whole
// unless decimals ask for more: 999 -> "999", 1500 (1) -> "1.5k",
// 12001 (2, up) -> "13k", 2147483647 (2) -> "2.14G".
std::string formatShortNumber(int32_t value, int32_t decimals, bool roundUp);
