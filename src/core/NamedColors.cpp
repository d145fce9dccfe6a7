#include "core/NamedColors.h"

#include <map>


namespace namedcolors_detail {

struct Table {
    std::map<std::string, cocos2d::ccColor3B> colors{
        {"standart", {73, 51, 26}},     {"dark", {34, 23, 12}},          {"link", {27, 69, 93}},
        {"brown", {168, 0, 0}},         {"green", {0, 102, 0}},          {"lightGreen", {156, 226, 63}},
        {"blue", {98, 190, 255}},       {"yellow", {255, 128, 0}},       {"lightYellow", {254, 229, 106}},
        {"title", {79, 50, 30}},        {"areaTitle", {177, 144, 106}},  {"red", {177, 0, 0}},
        {"redred", {255, 0, 0}},        {"white", {255, 255, 255}},      {"grey", {127, 127, 127}},
        {"cyan", {123, 156, 240}},      {"sandyBrown", {255, 191, 116}}, {"navajoWhite", {255, 222, 173}},
        {"sadar", {124, 57, 46}},       {"valor", {46, 74, 124}},        {"oliveDrab", {107, 142, 35}},
        {"darkOrange", {255, 140, 0}},  {"textTutorial", {255, 255, 255}},
    };
    bool merged = false;
    ClientColorsSource source;
};

Table& table()
{
    static Table t;
    return t;
}

} // namespace namedcolors_detail

const cocos2d::ccColor3B& getNamedColor(const std::string& name)
{
    static const cocos2d::ccColor3B white{255, 255, 255};
    namedcolors_detail::Table& t = namedcolors_detail::table();
    if (!t.merged) {
        // While the table has not been loaded it is empty; the merge is
        // tried again at the next call and happens once.
        const auto clientColors = t.source ? t.source() : std::vector<std::pair<std::string, uint32_t>>();
        if (!clientColors.empty()) {
            for (const auto& entry : clientColors) {
                const uint32_t c = entry.second;
                t.colors[entry.first] = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
            }
            t.merged = true;
        }
    }
    auto it = t.colors.find(name);
    return it == t.colors.end() ? white : it->second;
}

void setClientColorsSource(ClientColorsSource source) { namedcolors_detail::table().source = std::move(source); }
