#include "resources/BundleFiles.h"

#include "core/Amf.h"
#include "engine/CCFileUtils.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace bundlefiles_detail {

std::string joinWritable(const std::string& name)
{
    std::string root = cocos2d::getWritablePath();
    if (root.empty() || root.back() != '/')
        root += '/';
    return root + name;
}

std::string findIn(const boost::filesystem::path& folder, const std::string& prefix, int depth)
{
    namespace fs = boost::filesystem;
    // A link loop or absurd depth ends the search rather than the stack.
    if (depth > 64)
        return std::string();
    boost::system::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec)
        return std::string();
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const fs::path& entry : entries) {
        boost::system::error_code statusError;
        const fs::file_status status = fs::status(entry, statusError);
        if (statusError)
            continue;
        if (fs::is_regular_file(status)) {
            const std::string name = entry.filename().string();
            if (prefix.empty() || name.compare(0, prefix.size(), prefix) == 0)
                return entry.string();
        } else if (fs::is_directory(status) && !fs::is_symlink(fs::symlink_status(entry, statusError))) {
            const std::string found = findIn(entry, prefix, depth + 1);
            if (!found.empty())
                return found;
        }
    }
    return std::string();
}

} // namespace bundlefiles_detail

std::string introVideoListPath() { return bundlefiles_detail::joinWritable("settings/intro_videos.amf"); }

std::string translationListPath() { return bundlefiles_detail::joinWritable("settings/translations.amf"); }

std::string findBundleFile(const std::string& folder, const std::string& prefix)
{
    const std::string top = cocos2d::fullPathForFilename(folder);
    if (top.empty())
        return std::string();
    return bundlefiles_detail::findIn(boost::filesystem::path(top), prefix, 0);
}

std::unordered_map<std::string, std::string> readTranslationList()
{
    std::unordered_map<std::string, std::string> list;
    const cocos2d::CCFileData bytes = cocos2d::readFileData(translationListPath());
    if (!bytes.getBytes() || bytes.getSize() > uint64_t(std::numeric_limits<int32_t>::max()))
        return list;
    core::Amf value;
    const int32_t length = int32_t(bytes.getSize());
    if (value.decode(bytes.getBytes(), length) != length || !value.isArray())
        return list;
    for (const auto& member : value.members()) {
        const std::string text = member.second.toString();
        if (!text.empty())
            list[member.first] = text;
    }
    return list;
}

boost::optional<std::pair<std::string, std::string>> defaultTranslationFile(const std::string& language)
{
    static const std::unordered_map<std::string, std::pair<std::string, std::string>> table = {
        {"en", {"precache/shared/mob/en", "translation.amf"}},
        {"ru", {"precache/shared/mob/ru", "translation.amf"}},
        {"de", {"precache/shared/mob/de", "translation.amf"}},
        {"ja", {"precache/shared/mob/ja", "translation.amf"}},
        {"ko", {"precache/shared/mob/ko", "translation.amf"}},
    };
    auto it = table.find(language);
    if (it == table.end())
        return boost::none;
    return it->second;
}
