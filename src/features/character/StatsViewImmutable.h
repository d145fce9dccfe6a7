#pragma once

#include "data/AmfMap.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <utility>

// A read-only table of stats: one row per stat, its name in the first column
// and its value in the second. The comparing form shows beside each value
// the difference to a second value (green when higher, red when lower).
class StatsViewImmutable : public GUIFrame {
public:
    StatsViewImmutable(const AmfMap<double>& stats, int32_t nameWidth, int32_t valueWidth, bool signedValues,
                       bool grey);
    StatsViewImmutable(const AmfMap<std::pair<double, double>>& stats, int32_t nameWidth, int32_t valueWidth,
                       bool signedValues, bool highlight, bool grey);
    ~StatsViewImmutable() override;

    int32_t rowCount() const { return getChildCount(); }

private:
    void addRow(const std::string& name, double value, const double* compared, int32_t nameWidth,
                int32_t valueWidth);
};

// For each stat of first: its value and the same stat's value in second (0
// when second lacks it).
AmfMap<std::pair<double, double>> buildStatsComparison(const AmfMap<double>& first, const AmfMap<double>& second);
