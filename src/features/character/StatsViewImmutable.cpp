#include "features/character/StatsViewImmutable.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/text/GUILabel.h"

#include <cmath>

namespace {

std::string statsViewNumber(double value)
{
    if (!std::isfinite(value))
        return "0";
    if (value == std::trunc(value) && std::fabs(value) < 2e9)
        return safeFormat("%i", int32_t(value));
    return safeFormat("%.1f", value);
}

} // namespace

StatsViewImmutable::StatsViewImmutable(const AmfMap<double>& stats, int32_t nameWidth, int32_t valueWidth, bool,
                                       bool)
{
    setSize(nameWidth + valueWidth, 0);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
    for (const auto& stat : stats)
        addRow(stat.first, stat.second, nullptr, nameWidth, valueWidth);
}

StatsViewImmutable::StatsViewImmutable(const AmfMap<std::pair<double, double>>& stats, int32_t nameWidth,
                                       int32_t valueWidth, bool, bool, bool)
{
    setSize(nameWidth + valueWidth, 0);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
    for (const auto& stat : stats)
        addRow(stat.first, stat.second.first, &stat.second.second, nameWidth, valueWidth);
}

StatsViewImmutable::~StatsViewImmutable() = default;

void StatsViewImmutable::addRow(const std::string& name, double value, const double* compared, int32_t nameWidth,
                                int32_t valueWidth)
{
    auto row = GUIFrame::createWithSize(nameWidth + valueWidth, 0);
    row->setAutoHeight(true);
    row->setLayout(FrameLayout::Sides, 0);
    auto caption = GUILabel::create(localizeText(name), "static/data/font/normal.fnt", nameWidth, 0, false);
    caption->setColor(getNamedColor("standart"));
    std::string text = statsViewNumber(value);
    cocos2d::ccColor3B color = getNamedColor("standart");
    if (compared && value != *compared) {
        const double diff = value - *compared;
        text += " (" + std::string(diff > 0 ? "+" : "") + statsViewNumber(diff) + ")";
        color = diff > 0 ? getNamedColor("green") : cocos2d::ccColor3B{255, 0, 0};
    }
    auto number = GUILabel::create(text, "static/data/font/normal_bold.fnt", 0, 0, false);
    number->setColor(color);
    row->addWidget(caption, 1, 0.0f);
    row->addWidget(number, 0, 0.0f);
    // Each row goes below the rows before it.
    addWidget(row, getChildCount(), 0.0f);
}

AmfMap<std::pair<double, double>> buildStatsComparison(const AmfMap<double>& first, const AmfMap<double>& second)
{
    AmfMap<std::pair<double, double>> result;
    for (const auto& stat : first) {
        const auto other = second.find(stat.first);
        result[stat.first] = {stat.second, other == second.end() ? 0.0 : other->second};
    }
    return result;
}
