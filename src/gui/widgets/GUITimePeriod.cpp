#include "gui/widgets/GUITimePeriod.h"

#include "app/Locale.h"
#include "core/SafeFormat.h"
#include "gui/text/GUILabel.h"

std::string formatPeriod(int32_t seconds)
{
    static const struct {
        int32_t seconds;
        const char* unit;
    } units[] = {{31104000, "г. "}, {2592000, "мес. "}, {604800, "н. "}, {86400, "д. "},
                 {3600, "ч. "},     {60, "м. "},        {1, "с. "}};
    if (seconds == 0)
        return "0" + localizeText(units[6].unit);
    std::string out;
    int32_t rest = seconds;
    for (const auto& unit : units) {
        const int32_t count = rest / unit.seconds;
        rest %= unit.seconds;
        if (count != 0)
            out += safeFormat("%i", count) + localizeText(unit.unit);
    }
    return out;
}

GUITimePeriodPtr GUITimePeriod::create(const TextStyle& style, int32_t seconds)
{
    auto period = std::make_shared<GUITimePeriod>(style);
    period->setPeriod(seconds);
    period->setAutoWidth(true);
    period->setAutoHeight(true);
    period->setLayout(FrameLayout::Horizontal, 0);
    period->init_construct();
    return period;
}

GUITimePeriod::GUITimePeriod(const TextStyle& style) : style_(style) {}

GUITimePeriod::~GUITimePeriod() = default;

void GUITimePeriod::setPeriod(int32_t seconds)
{
    const std::string text = formatPeriod(seconds);
    if (label_) {
        label_->setText(text);
        updateLayout();
        return;
    }
    label_ = GUILabel::create(text, style_.font, 0, 0, false);
    label_->setColor(style_.color);
    addWidget(label_, 0, 0.0f);
}
