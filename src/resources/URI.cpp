#include "resources/URI.h"

#include "core/Amf.h"
#include "engine/CCFileUtils.h"
#include "resources/CacheNames.h"

namespace uri_detail {

std::function<const core::Amf*()>& entryRecordSource()
{
    static std::function<const core::Amf*()> source;
    return source;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A text member of the entry record; another type reads as empty.
std::string entryText(const core::Amf& record, const char* name)
{
    if (!record.isArray() || !record.hasKey(name))
        return std::string();
    const core::Amf& v = record[name];
    return v.isString() ? v.toString() : std::string();
}

} // namespace uri_detail

URI::URI(const std::string& address)
{
    if (uri_detail::startsWith(address, "static")) {
        host = "ld";
    } else if (const core::Amf* entry = currentEntryRecord(); entry && entry->isArray()) {
        const core::Amf& record = *entry;
        if (uri_detail::startsWith(address, "shared/images/u/clan/") ||
            uri_detail::startsWith(address, "/shared/images/")) {
            host = uri_detail::entryText(record, "info_domain");
            if (host.empty())
                host = uri_detail::entryText(record, "game_domain");
        } else {
            host = uri_detail::entryText(record, "game_domain");
        }
    }
    const char separator = isLocal() ? '&' : '?';
    const size_t at = address.rfind(separator);
    if (at == std::string::npos) {
        path = address;
    } else {
        path = address.substr(0, at);
        query = address.substr(at + 1);
    }
}

std::string URI::localPath() const
{
    if (host == "lw")
        return cocos2d::getWritablePath() + pathWithQuery();
    if (host == "ld") {
        const std::string name = url();
        if (!isSafeRelativePath(name))
            return std::string();
        return cocos2d::fullPathForFilename(name);
    }
    return std::string();
}

void setEntryRecordSource(std::function<const core::Amf*()> source)
{
    uri_detail::entryRecordSource() = std::move(source);
}

const core::Amf* currentEntryRecord()
{
    const auto& source = uri_detail::entryRecordSource();
    return source ? source() : nullptr;
}
