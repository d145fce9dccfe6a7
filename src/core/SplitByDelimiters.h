#pragma once

#include <string>
#include <vector>

// Splits at the delimiters, trying them in list order at each step. Empty
// pieces between adjacent delimiters are kept; a delimiter at the very end
// adds no empty last piece; an empty text gives one empty piece.
std::vector<std::wstring> splitByDelimitersW(const std::wstring& text,
                                             const std::vector<std::wstring>& delimiters);
