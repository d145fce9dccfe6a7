#include "resources/CacheNames.h"

#include "core/SafeFormat.h"
#include "resources/URI.h"

namespace cachenames_detail {

void appendEscaped(std::string& out, unsigned char c)
{
    static const char* digits = "0123456789ABCDEF";
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 15];
}

// One segment of a name: bytes that could change what the path means are
// percent-encoded; "%" itself too, so distinct texts stay distinct names.
void appendSegment(std::string& out, const std::string& segment)
{
    if (segment == "." || segment == "..") {
        for (char c : segment)
            appendEscaped(out, uint8_t(c));
        return;
    }
    for (char ch : segment) {
        const unsigned char c = uint8_t(ch);
        if (c < 0x20 || c == 0x7F || c == '%' || c == '\\')
            appendEscaped(out, c);
        else
            out += ch;
    }
}

} // namespace cachenames_detail

std::string stripUrlScheme(const std::string& text)
{
    if (text.compare(0, 7, "http://") == 0)
        return text.substr(7);
    if (text.compare(0, 8, "https://") == 0)
        return text.substr(8);
    return text;
}

bool isSafeRelativePath(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return false;
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment == "." || segment == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (char ch : path) {
        const unsigned char c = uint8_t(ch);
        if (c < 0x20 || c == 0x7F || c == '\\')
            return false;
    }
    return true;
}

bool isCacheLocalPath(const std::string& path)
{
    return path.size() > 6 && path.compare(0, 6, "cache/") == 0 && isSafeRelativePath(path);
}

std::string cachedCopyName(const URI& uri)
{
    const std::string raw = stripUrlScheme(uri.host + uri.path) + "&" + uri.query;
    std::string name = "cache/";
    size_t start = 0;
    while (true) {
        const size_t end = raw.find('/', start);
        cachenames_detail::appendSegment(
            name, raw.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        name += '/';
        start = end + 1;
    }
    // Videos keep a name ending in ".mp4": cache/srv/a.mp4&ux=5.mp4.
    static const std::string videoMark = safeFormat(".mp4%s=", safeFormat("%sux", "&"));
    if (name.find(videoMark) != std::string::npos)
        name += ".mp4";
    return isCacheLocalPath(name) ? name : std::string();
}
