#include "screens/main/OpenUrl.h"

#include "core/Amf.h"
#include "network/VeskuServer.h"
#include "platform/WebPage.h"
#include "resources/StringUtils.h"

#include <vector>

namespace open_url_detail {

std::function<void(const std::string&)>& opener()
{
    static std::function<void(const std::string&)> f;
    return f;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string replaceEvery(std::string text, const std::string& from, const std::string& to)
{
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

std::string percentEncode(const std::string& text) { return percentEncodeUrlValue(text, true); }

// Keeps the pieces of the query with exactly one "=", each side encoded.
std::string cleanQuery(const std::string& address)
{
    const size_t mark = address.find('?');
    if (mark == std::string::npos)
        return address;
    const std::string base = address.substr(0, mark);
    std::string query = replaceEvery(replaceEvery(address.substr(mark), "+", " "), "%20", " ");
    std::vector<std::string> pairs;
    size_t from = 0;
    while (from <= query.size()) {
        size_t end = query.find_first_of("?&", from);
        if (end == std::string::npos)
            end = query.size();
        const std::string piece = query.substr(from, end - from);
        const size_t eq = piece.find('=');
        if (eq != std::string::npos && piece.find('=', eq + 1) == std::string::npos)
            pairs.push_back(percentEncode(piece.substr(0, eq)) + "=" + percentEncode(piece.substr(eq + 1)));
        from = end + 1;
    }
    std::string out = base;
    for (size_t i = 0; i < pairs.size(); ++i)
        out += (i == 0 ? "?" : "&") + pairs[i];
    return out;
}

} // namespace open_url_detail

std::string webPageAddress(const std::string& text)
{
    namespace d = open_url_detail;
    if (!VeskuServer::exists() || !VeskuServer::instance().entryRecord.isArray() || text.empty())
        return std::string();
    std::string address = text;
    trim(address);
    if (!d::startsWith(address, "http://") && !d::startsWith(address, "https://")) {
        const core::Amf& domainValue = VeskuServer::instance().entryRecord["info_domain"];
        const std::string domain = domainValue.isString() ? domainValue.str() : std::string();
        std::string full = (domain.find("http://") != std::string::npos ||
                            domain.find("https://") != std::string::npos)
                               ? domain
                               : "https://" + domain;
        if (!full.empty() && full.back() == '/' && !address.empty() && address.front() == '/')
            full.pop_back();
        address = full + address;
    }
    return d::cleanQuery(address);
}

void openUrl(const std::string& text)
{
    const std::string address = webPageAddress(text);
    if (address.empty())
        return;
    if (open_url_detail::opener())
        open_url_detail::opener()(address);
    else
        platform::openWebPage(address);
}

void setWebPageOpener(std::function<void(const std::string& address)> opener)
{
    open_url_detail::opener() = std::move(opener);
}

std::string percentEncodeUrlValue(const std::string& text, bool keepSlash)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~' || (keepSlash && c == '/');
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
