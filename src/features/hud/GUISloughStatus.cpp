#include "features/hud/GUISloughStatus.h"

#include "core/NamedColors.h"
#include "app/GuiScale.h"
#include "core/SafeFormat.h"
#include "features/hud/GUIUserScoreItem.h"
#include "features/hud/HudPlacement.h"
#include "player/BgVO.h"
#include "resources/StringUtils.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::shared_ptr<GUISloughStatus> GUISloughStatus::create()
{
    auto widget = std::make_shared<GUISloughStatus>();
    widget->init_construct();
    return widget;
}

GUISloughStatus::GUISloughStatus()
{
    build([this](GUIFrame& header) {
        auto clock = GUISprite::create("static/data/gui/icons/clock.png");
        header.addWidget(clock, 0, 0.0f);
        valueLabel_ = GUILabel::create("0", "static/data/font/normal_gradient.fnt");
        valueLabel_->setColor(getNamedColor("lightYellow"));
        header.addWidget(valueLabel_, 0, 0.0f);
    });
    hangUnderTopPanel(*this, -16, 0x18);
}

GUISloughStatus::~GUISloughStatus() = default;

void GUISloughStatus::setCountdown(double endTime, int32_t secondsLeft, std::function<void(int32_t)> tick)
{
    countdownEnd_ = endTime;
    secondsLeft_ = secondsLeft;
    tickTime_ = 0.0f;
    tick_ = std::move(tick);
    if (tick_)
        tick_(secondsLeft_);
}

void GUISloughStatus::updateAnimation(float dt)
{
    StatusListPanel::updateAnimation(dt);
    if (!tick_ || secondsLeft_ <= 0 || !(dt > 0.0f))
        return;
    tickTime_ += dt;
    if (tickTime_ < 1.0f)
        return;
    // A long stall advances the clock in one step.
    const float whole = std::floor(tickTime_);
    tickTime_ -= whole;
    secondsLeft_ = whole >= float(secondsLeft_) ? 0 : secondsLeft_ - int32_t(whole);
    tick_(secondsLeft_);
}

void GUISloughStatus::showScores(const BgVO& bg, const std::string& ownNick, double serverTime)
{
    body_->removeAllWidgets(false);
    details_->removeAllWidgets(false);
    entries.clear();

    const double left = bg.phaseFinishTime - serverTime;
    const double bound = double(std::numeric_limits<int32_t>::max());
    const int32_t seconds = std::isnan(left) ? 0 : int32_t(std::clamp(left, -bound, bound));
    std::weak_ptr<GUILabel> label = valueLabel_;
    setCountdown(bg.phaseFinishTime, seconds, [label](int32_t s) {
        if (auto l = label.lock())
            l->setText(formatTimeInterval(s, false, 2));
    });

    std::vector<const BgUser*> members;
    for (const auto& entry : bg.users)
        if (!entry.second.isUnbound())
            members.push_back(&entry.second);
    std::stable_sort(members.begin(), members.end(),
                     [](const BgUser* a, const BgUser* b) { return a->getScore() > b->getScore(); });

    const float s = getGuiScale();
    const int32_t pad = int32_t(16.0f * s);
    const std::string font = "static/data/font/normal_gradient.fnt";
    for (size_t i = 0; i < members.size(); ++i) {
        const BgUser& member = *members[i];
        auto item = GUIUserScoreItem::create(member.nick(), body_->getInnerWidth());
        item->setLayout(FrameLayout::Horizontal, pad);
        item->setChildAlignment(6);
        item->setAutoHeight(true);
        item->setPadding(pad, 0, pad, 0);
        const int32_t nickWidth = std::max(item->getInnerWidth() - int32_t(100.0f * s) - pad, 0);
        auto nick = GUILabel::create(member.nick(), font, nickWidth, 0, true);
        auto score = GUILabel::create(safeFormat("%i", member.getScore()), font, int32_t(100.0f * s), 2, true);
        const auto colour = getNamedColor(member.nick() == ownNick ? "lightGreen" : "lightYellow");
        nick->setColor(colour);
        score->setColor(colour);
        item->addWidget(nick);
        item->addWidget(score);
        (i < 2 ? body_ : details_)->addWidget(item);
        item->setActionTarget(this, 0);
        entries.push_back(member.nick());
    }
    relayout();
}
