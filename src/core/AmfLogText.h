#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

class Amf;

// Which members a log text masks: the value of every member whose name
// isSecret accepts, at any depth, is written as the string `text` (what a
// copy with those values replaced by that string would give).
struct LogTextMask {
    bool (*isSecret)(std::string_view name) = nullptr;
    std::string_view text;
};

// Amf::logText of the value with the mask applied while the capped text is
// written: masking costs no copy of the value, and work stops with the text.
std::string maskedLogText(const Amf& value, size_t maxBytes, const LogTextMask& mask);

} // namespace core
