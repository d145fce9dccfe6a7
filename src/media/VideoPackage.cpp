#include "media/VideoPackage.h"

#include "core/PlistValues.h"
#include "engine/CCData.h"
#include "resources/PlistReader.h"
#include "resources/TarIndex.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace video_package_detail {

const std::string plistMember = "atlas.plist";

std::optional<float> finiteNumber(const std::string& text, size_t begin, size_t end)
{
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    if (begin < end && text[begin] == '+')
        ++begin;
    if (begin == end)
        return std::nullopt;
    double value = 0.0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    const float narrowed = float(value);
    if (!std::isfinite(narrowed))
        return std::nullopt;
    return narrowed;
}

} // namespace video_package_detail

VideoPackage VideoPackage::read(const std::shared_ptr<cocos2d::CCData>& archive, bool usePng)
{
    VideoPackage package;
    if (!archive || !archive->bytes)
        return package;
    const TarIndex index = readTarIndex(archive);
    package.image = index.extract(imageMember(usePng));
    if (auto plist = index.extract(video_package_detail::plistMember))
        package.atlas = readPlistDictionary(plist);
    if (package.atlas) {
        if (PlistDictionaryPtr metadata = plistGetDictionary(*package.atlas, "metadata", nullptr)) {
            auto it = metadata->find("offset");
            const std::string* text = it == metadata->end() ? nullptr : boost::any_cast<std::string>(&it->second);
            if (text && !text->empty())
                package.offset = parseOffset(*text);
        }
    }
    return package;
}

const std::string& VideoPackage::imageMember(bool usePng)
{
    static const std::string png = "atlas.PNG";
    static const std::string pvr = "atlas.pvr.ccz";
    return usePng ? png : pvr;
}

std::string VideoPackage::textureKey(const std::string& url, bool usePng)
{
    const size_t slash = url.rfind('/');
    const size_t dot = url.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? url.substr(0, dot) : url) + "/" + imageMember(usePng);
}

std::optional<std::string> VideoPackage::baseName(const std::string& url)
{
    const size_t end = url.rfind("_flv.tar");
    if (end == std::string::npos)
        return std::nullopt;
    const std::string head = url.substr(0, end);
    const size_t slash = head.rfind('/');
    return slash == std::string::npos ? head : head.substr(slash + 1);
}

std::string VideoPackage::frameName(const std::string& prefix, int32_t index)
{
    char number[24];
    std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(index) + 1);
    return prefix + number + ".png";
}

std::optional<cocos2d::CCPoint> VideoPackage::parseOffset(const std::string& text)
{
    const size_t separator = text.find(';');
    if (separator == std::string::npos)
        return std::nullopt;
    const auto x = video_package_detail::finiteNumber(text, 0, separator);
    const auto y = video_package_detail::finiteNumber(text, separator + 1, text.size());
    if (!x || !y)
        return std::nullopt;
    return cocos2d::CCPoint(*x, *y);
}
