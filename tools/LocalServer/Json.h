#pragma once

#include "core/Amf.h"

#include <string>

namespace localserver {

// Reads a JSON text into an AMF value: whole numbers that fit become integers,
// other numbers doubles, arrays dense arrays, objects members. Returns false
// with a message on malformed input.
bool parseJson(const std::string& text, core::Amf& out, std::string& error);

} // namespace localserver
