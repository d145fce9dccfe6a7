#include "core/MarkupEscape.h"

namespace markup_escape_detail {

std::string markBefore(const std::string& text, const char* marked)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == kMarkupLiteral)
            continue;
        for (const char* m = marked; *m; ++m) {
            if (c == *m) {
                out.push_back(kMarkupLiteral);
                break;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace markup_escape_detail

std::string escapeMarkup(const std::string& text)
{
    return markup_escape_detail::markBefore(text, "(<{*");
}

std::string escapeMarkupArgument(const std::string& text)
{
    return markup_escape_detail::markBefore(text, "(<{*,}");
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
