#include "gui/text/MarkupEscape.h"

std::string escapeMarkup(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == kMarkupLiteral)
            continue;
        if (c == '(' || c == '<' || c == '{' || c == '*')
            out.push_back(kMarkupLiteral);
        out.push_back(c);
    }
    return out;
}

std::string stripMarkupLiterals(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != kMarkupLiteral)
            out.push_back(c);
    return out;
}
