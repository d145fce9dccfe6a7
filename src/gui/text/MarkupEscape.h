#pragma once

#include <string>

// The byte that makes the following markup opener ("(", "<", "{") or the
// colour prefix's "*" plain text. It is a control character no typed or
// server text keeps: escapeMarkup drops it from its input.
constexpr char kMarkupLiteral = '\x1F';

// A text from the server or a player made safe to enter markup: it shows as
// written (its line breaks included), and no part of it becomes a tag, a
// smiley or a colour.
std::string escapeMarkup(const std::string& text);

// The text without its literal marks (what an escaped text shows).
std::string stripMarkupLiterals(const std::string& text);
