#pragma once

#include <string>

// A text as one zlib stream (level 9) and back. Both throw std::runtime_error
// on failure and return no partial result.
std::string compressString(const std::string& text);
std::string decompressString(const std::string& compressed);
