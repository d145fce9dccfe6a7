#include "resources/CacheNames.h"

#include "core/MD5.h"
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
// percent-encoded; "%" itself too, so distinct texts stay distinct names. An
// "&" of the address's path is encoded as well: the first plain "&" of a name
// is where the version begins.
std::string escapeSegment(const std::string& segment, size_t pathBytes)
{
    std::string out;
    if (segment == "." || segment == "..") {
        for (char c : segment)
            appendEscaped(out, uint8_t(c));
        return out;
    }
    for (size_t i = 0; i < segment.size(); ++i) {
        const unsigned char c = uint8_t(segment[i]);
        if (c < 0x20 || c == 0x7F || c == '%' || c == '\\' || (c == '&' && i < pathBytes))
            appendEscaped(out, c);
        else
            out += char(c);
    }
    return out;
}

// File names stay well below the 255 bytes a folder entry can hold, with room
// for ".mp4" and the suffix of the temporary file a write goes through.
constexpr size_t MaxSegmentBytes = 224;
constexpr size_t ShortenedPrefixBytes = 180;

// A longer segment becomes its first bytes, "%~" and the MD5 of the whole
// segment. Escaping never leaves "%~" in a name, so a shortened segment
// cannot equal one that was short already.
std::string shortenSegment(const std::string& segment)
{
    if (segment.size() <= MaxSegmentBytes)
        return segment;
    return segment.substr(0, ShortenedPrefixBytes) + "%~" + md5Hex(segment);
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
    const std::string location = stripUrlScheme(uri.host + uri.path);
    const std::string raw = location + "&" + uri.query;
    // Videos keep a name ending in ".mp4": cache/srv/a.mp4&ux=5.mp4.
    static const std::string videoMark = safeFormat(".mp4%s=", safeFormat("%sux", "&"));
    const bool video = raw.find(videoMark) != std::string::npos;
    std::string name = "cache/";
    size_t start = 0;
    bool first = true;
    while (true) {
        const size_t end = raw.find('/', start);
        const std::string segment = raw.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t pathBytes = location.size() > start ? location.size() - start : 0;
        std::string escaped = cachenames_detail::escapeSegment(segment, pathBytes);
        // The cache's own files (the index, its temporary copies, the
        // folder of downloads in progress) are named "file_cache.": a host
        // folder never is.
        if (first && escaped.compare(0, 11, "file_cache.") == 0)
            escaped = "%66" + escaped.substr(1);
        name += cachenames_detail::shortenSegment(escaped);
        first = false;
        if (end == std::string::npos)
            break;
        name += '/';
        start = end + 1;
    }
    if (video)
        name += ".mp4";
    return isCacheLocalPath(name) ? name : std::string();
}
