#include "core/SplitByDelimiters.h"

std::vector<std::wstring> splitByDelimitersW(const std::wstring& text,
                                             const std::vector<std::wstring>& delimiters)
{
    std::vector<std::wstring> pieces;
    size_t pos = 0;
    for (;;) {
        bool found = false;
        for (const auto& d : delimiters) {
            // An empty delimiter would match everywhere without advancing.
            if (d.empty())
                continue;
            const size_t b = text.find(d, pos);
            if (b == std::wstring::npos)
                continue;
            pieces.push_back(text.substr(pos, b - pos));
            pos = b + d.size();
            found = true;
            break;
        }
        if (!found) {
            pieces.push_back(text.substr(pos));
            return pieces;
        }
        if (pos >= text.size())
            return pieces;
    }
}
