#include "gui/text/MarkupElements.h"

#include "core/HtmlColor.h"
#include "data/Quality.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "resources/StringUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

MarkupHandler findMarkupHandler(const std::string& name)
{
    using namespace markup;
    // Names are compared exactly, so no name shadows another; sorted for the
    // binary search.
    static const std::vector<std::pair<std::string, MarkupHandler>> handlers = [] {
        std::vector<std::pair<std::string, MarkupHandler>> table = {
            {"img", imgElement},
            {"badge", badgeElement},
            {"module", moduleElement},
            {"achiev", achievElement},
            {"selfnick", selfNickElement},
            {"helpimg", helpImgElement},
            {"item", itemElement},
            {"itemicon", itemIconElement},
            {"itempic", itemPicElement},
            {"clear", clearElement},
            {"aucitem", aucItemElement},
            {"useritem", userItemElement},
            {"obj", objElement},
            {"bank", bankElement},
            {"level", levelElement},
            {"money", moneyElement},
            {"real", realElement},
            {"exp", expElement},
            {"expnorm", expNormElement},
            {"honor", honorElement},
            {"honornorm", honorNormElement},
            {"honor2", honor2Element},
            {"honor2norm", honor2NormElement},
            {"repicon", repIconElement},
            {"rankicon", rankIconElement},
            {"rank2icon", rank2IconElement},
            {"ship", shipElement},
            {"queueicon", queueIconElement},
            {"rep", repElement},
            {"reprank", repRankElement},
            {"rank", rankElement},
            {"rank2", rank2Element},
            {"sys", sysElement},
            {"event", eventElement},
            {"invis", invisElement},
            {"botinfo", botInfoElement},
            {"bot", botElement},
            {"fight", fightElement},
            {"userinfo", userInfoElement},
            {"usermenu", userMenuElement},
            {"user", userElement},
            {"users", usersElement},
            {"privateuser", privateUserElement},
            {"privateusers", privateUsersElement},
            {"info", infoElement},
            {"link", linkElement},
            {"period", periodElement},
            {"party", partyElement},
            {"clan", clanElement},
            {"collection", collectionElement},
        };
        std::sort(table.begin(), table.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return table;
    }();
    const auto it = std::lower_bound(handlers.begin(), handlers.end(), name,
                                     [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (it == handlers.end() || it->first != name)
        return nullptr;
    return it->second;
}

namespace markup {

cocos2d::ccColor3B colorOf(uint32_t rgb)
{
    return cocos2d::ccColor3B{uint8_t((rgb >> 16) & 0xFF), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb & 0xFF)};
}

cocos2d::ccColor3B parseColorText(const std::string& text)
{
    uint32_t value = 0;
    parseColor(value, text);
    return colorOf(value);
}

TextStyle boldStyle(const GUICustomRichTextView& view, const cocos2d::ccColor3B& color)
{
    return TextStyle(true, view.currentStyle().font, color);
}

TextStyle boldCopy(const GUICustomRichTextView& view)
{
    TextStyle style = view.currentStyle();
    style.bold = true;
    style.resolveFont();
    return style;
}

TextStyle boldCopy(const GUICustomRichTextView& view, const cocos2d::ccColor3B& color)
{
    TextStyle style = boldCopy(view);
    style.color = color;
    return style;
}

bool qualityColor(int32_t qualityId, cocos2d::ccColor3B& out)
{
    const auto& qualities = World::instance().getQualities();
    const auto it = qualities.find(qualityId);
    if (it == qualities.end())
        return false;
    out = colorOf(it->second.getColor().value);
    return true;
}

const std::string& arg(const MarkupArgs& args, size_t index)
{
    static const std::string empty;
    return index < args.size() ? args[index] : empty;
}

int32_t clampToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT32_MAX))
        return INT32_MAX;
    if (value <= double(INT32_MIN))
        return INT32_MIN;
    return int32_t(value);
}

int32_t argInt(const MarkupArgs& args, size_t index)
{
    // strtoll saturates where atoi is undefined.
    return index < args.size() ? clampToInt32(double(std::strtoll(args[index].c_str(), nullptr, 10))) : 0;
}

int32_t argNumberInt(const MarkupArgs& args, size_t index)
{
    return index < args.size() ? clampToInt32(std::strtod(args[index].c_str(), nullptr)) : 0;
}

int32_t strictInt(const std::string& text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return 0;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return 0;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return int32_t(value);
}

std::string trimmed(std::string text)
{
    trim(text);
    return text;
}

} // namespace markup
