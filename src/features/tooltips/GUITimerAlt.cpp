#include "features/tooltips/GUITimerAlt.h"

#include "app/Locale.h"
#include "core/SafeFormat.h"
#include "features/tooltips/GUITextAlt.h"
#include "gui/text/GUILabel.h"
#include "gui/text/MarkupElements.h"
#include "network/VeskuServer.h"
#include "resources/StringUtils.h"


std::shared_ptr<GUITimerAlt> GUITimerAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUITimerAlt>(data);
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUITimerAlt::GUITimerAlt(const EventParams& data) : GUIBaseAlt(data)
{
    format_ = dataText("text");
    finishText_ = dataText("finishText");
    // Only a double is a finish time; an integer or anything else counts as 0.
    finishTime_ = getAnyValue<double>(data_, "finishTime", 0.0);
    if (format_.empty())
        format_ = localizeText("Таймер");
    if (finishText_.empty())
        finishText_ = localizeText("Таймер");
    setUpFrame(FrameLayout::Vertical, 0, 16, 8, 16, 8);
    setAutoWidth(true);
    setAutoHeight(true);
    label_ = GUILabel::create("", altFontOf(*this), 0, 0, false);
    label_->setColor(altColorOf(*this));
    addWidget(label_, 0, 0.0f);
}

GUITimerAlt::~GUITimerAlt() = default;

std::string GUITimerAlt::textAt(double serverTime) const
{
    const double remaining = finishTime_ - serverTime;
    if (!(remaining >= 0.0))
        return finishText_;
    const int seconds = markup::clampToInt32(remaining);
    return safeFormat(format_, formatTimeInterval(seconds, false, 2));
}

void GUITimerAlt::clientUpdate(float dt)
{
    placeNearPointer(20, 60, 20);
    std::string text = textAt(getServerTime());
    // The label is laid out again only when its text changed.
    if (text != label_->getText())
        label_->setText(text);
    GUIFrame::clientUpdate(dt);
}
