#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/text/TextStyle.h"

class GUILabel;
class GUITimePeriod;
using GUITimePeriodPtr = std::shared_ptr<GUITimePeriod>;

// A duration written in units, largest first ("1д. 1ч. 1м. 1с. "): a year is
// 360 days and a month 30. Zero seconds write "0" with the unit of seconds.
std::string formatPeriod(int32_t seconds);

// A duration shown as text in one style; it does not count down.
class GUITimePeriod : public GUIFrame {
public:
    static GUITimePeriodPtr create(const TextStyle& style, int32_t seconds);
    explicit GUITimePeriod(const TextStyle& style);
    ~GUITimePeriod() override;

    void setPeriod(int32_t seconds);
    const std::shared_ptr<GUILabel>& label() const { return label_; }

private:
    TextStyle style_;
    std::shared_ptr<GUILabel> label_;
};
