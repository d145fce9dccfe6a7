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

// A text from the server or a player made safe to stand as one argument of
// an element ("{user " + escapeMarkupArgument(nick) + ",0,...}"): escaped as
// escapeMarkup does, and its "," and "}" marked too, so they neither end the
// argument nor the element. The element parser takes the marks off "," and
// "}" again. A text without any of "(<{*,}" comes out unchanged.
std::string escapeMarkupArgument(const std::string& text);

// The text without its literal marks (what an escaped text shows).
std::string stripMarkupLiterals(const std::string& text);
