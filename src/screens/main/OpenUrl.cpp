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

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void appendEscape(std::string& out, unsigned char c)
{
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
}

// One side of a query pair: "+" and "%20" become "%20", a valid "%XX" escape
// stays as it is, the unreserved bytes stay, every other byte is escaped.
std::string encodeQueryPart(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            out += char(c);
        } else if (c == '+' || c == ' ') {
            out += "%20";
        } else if (c == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            out.append(text, i, 3);
            i += 2;
        } else {
            appendEscape(out, c);
        }
    }
    return out;
}

// The base with its bytes outside ASCII escaped.
std::string encodeBase(const std::string& base)
{
    std::string out;
    for (unsigned char c : base) {
        if (c >= 0x80)
            appendEscape(out, c);
        else
            out += char(c);
    }
    return out;
}

// Rewrites the query piece by piece (pieces split at "?" and "&", empty ones
// dropped): each side of the first "=" encoded, a piece without "=" kept as
// an encoded key.
std::string cleanQuery(const std::string& address)
{
    const size_t mark = address.find('?');
    if (mark == std::string::npos)
        return encodeBase(address);
    const std::string base = encodeBase(address.substr(0, mark));
    const std::string query = address.substr(mark + 1);
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from <= query.size()) {
        size_t end = query.find_first_of("?&", from);
        if (end == std::string::npos)
            end = query.size();
        const std::string piece = query.substr(from, end - from);
        if (!piece.empty()) {
            const size_t eq = piece.find('=');
            if (eq == std::string::npos)
                pieces.push_back(encodeQueryPart(piece));
            else
                pieces.push_back(encodeQueryPart(piece.substr(0, eq)) + "=" +
                                 encodeQueryPart(piece.substr(eq + 1)));
        }
        from = end + 1;
    }
    std::string out = base;
    for (size_t i = 0; i < pieces.size(); ++i)
        out += (i == 0 ? "?" : "&") + pieces[i];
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
        const core::Amf& record = VeskuServer::instance().entryRecord;
        const core::Amf& domainValue = record["info_domain"];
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
