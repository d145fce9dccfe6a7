#include "features/tooltips/GUIExpAlt.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/tooltips/FormatShortNumber.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUIProgressBar.h"
#include "player/UserVO.h"
#include "screens/main/WindowShell.h"

#include <algorithm>

namespace {

const char* const kExpAltQuestionPurple = "static/data/gui/toppanel/questionPurple.png";
const char* const kExpAltQuestionOrange = "static/data/gui/toppanel/questionOrange.png";

// The two events of each type that refresh the tooltip.
std::pair<Evt, Evt> expAltEvents(const std::string& type)
{
    if (type == "rank")
        return {Evt::HonorChanged, Evt::RankChanged};
    if (type == "rank2")
        return {Evt::Honor2Changed, Evt::Rank2Changed};
    return {Evt::ExpChanged, Evt::LevelChanged};
}

cocos2d::ccColor3B expAltFillColor(const std::string& type)
{
    if (type == "rank")
        return {95, 63, 209};
    if (type == "rank2")
        return {255, 43, 0};
    return {89, 124, 30};
}

// The difference of two 32-bit counts without overflow, saturated.
int32_t expAltDifference(int32_t a, int32_t b)
{
    const int64_t d = int64_t(a) - int64_t(b);
    if (d > INT32_MAX)
        return INT32_MAX;
    if (d < INT32_MIN)
        return INT32_MIN;
    return int32_t(d);
}

} // namespace

std::shared_ptr<GUIExpAlt> GUIExpAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUIExpAlt>(data);
    alt->refresh();
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUIExpAlt::GUIExpAlt(const EventParams& data) : GUIBaseAlt(data)
{
    using WindowShell::scaled;
    type_ = dataText("type");
    setSize(scaled(480.0f), 0);
    setUpFrame(FrameLayout::Vertical, 4, 20, 8, 20, 8);
    setAutoHeight(true);

    auto background = createNineSliceTileset(0, "static/data/gui/tilesets/progressbars/progressBarPanel", 8);
    auto fill = createNineSliceTileset(0, "static/data/gui/tilesets/progressbars/progressBarPanel", 8);
    if (background)
        background->setColor(getNamedColor("title"));
    if (fill)
        fill->setColor(expAltFillColor(type_));

    const auto events = expAltEvents(type_);
    Model::instance()->addListener(events.first, this);
    Model::instance()->addListener(events.second, this);
    subscribed_ = true;

    const int32_t inner = getInnerWidth();
    title_ = GUILabel::create("", "static/data/font/normal_bold.fnt", inner, 1, false);
    title_->setColor(getNamedColor("title"));

    auto row = GUIFrame::createWithSize(inner, 0);
    row->setAutoHeight(true);
    row->setLayout(FrameLayout::Horizontal, scaled(4.0f));
    leftIcon_ = GUILazySprite::create("", 0.0f);
    const int32_t barHeight = background ? background->getMinHeight() : 0;
    const int32_t barWidth = std::max(0, row->getInnerWidth() - scaled(80.0f));
    bar_ = GUIProgressBar::createWithText(cocos2d::CCSize(float(barWidth), float(barHeight)), "",
                                          "static/data/font/small_gradient.fnt");
    bar_->init_construct();
    if (background)
        bar_->attachNode(background);
    bar_->setFill(fill);
    rightIcon_ = GUILazySprite::create("", 0.0f);
    row->addWidget(leftIcon_, 0, 0.0f);
    row->addWidget(bar_, 0, 0.0f);
    row->addWidget(rightIcon_, 0, 0.0f);

    hint_ = GUILabel::create("", "static/data/font/normal.fnt", inner, 1, false);
    hint_->setColor(getNamedColor("title"));

    // A vertical layout stacks upwards: the hint is added first (lowest).
    addWidget(hint_, 0, 0.0f);
    addWidget(row, 0, 0.0f);
    addWidget(title_, 0, 0.0f);
}

GUIExpAlt::~GUIExpAlt()
{
    if (subscribed_) {
        const auto events = expAltEvents(type_);
        Model::instance()->removeListener(events.first, this);
        Model::instance()->removeListener(events.second, this);
    }
}

void GUIExpAlt::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ExpChanged || (int(code) >= int(Evt::LevelChanged) && int(code) <= int(Evt::Rank2Changed)))
        refresh();
    GUIBaseAlt::onEvent(code, sender, params);
}

void GUIExpAlt::clientUpdate(float dt)
{
    placeNearPointer(20, 60, 20);
    GUIFrame::clientUpdate(dt);
}

void GUIExpAlt::refresh()
{
    if (type_ == "exp")
        refreshLevel();
    else if (type_ == "rank")
        refreshRank(false);
    else if (type_ == "rank2")
        refreshRank(true);
}

void GUIExpAlt::refreshLevel()
{
    const UserVO& user = World::instance().getUser();
    const auto& levels = World::instance().getLevels();
    const auto current = levels.find(user.level);
    if (current == levels.end())
        return;
    title_->setText(safeFormat(localizeText("%s уровень"), safeFormat("%i", current->second.levelNumber())));
    const auto next = levels.upper_bound(user.level);
    if (next == levels.end() || int64_t(next->first) != int64_t(user.level) + 1)
        return;
    setProgress(expAltDifference(next->second.exp(), current->second.exp()),
                expAltDifference(user.exp, current->second.exp()));
    hint_->setText(
        safeFormat(localizeText("До получения следующего %s уровня необходимо заработать %s очков опыта"),
                   safeFormat("%i", next->second.levelNumber()),
                   safeFormat("%i", expAltDifference(next->second.exp(), user.exp))));
}

namespace {

template <typename RankTable>
void expAltFillRank(GUIExpAlt& alt, const RankTable& ranks, int32_t rank, int32_t honor, const char* leftFallback,
                    const std::string& hintFormat)
{
    const auto current = ranks.find(rank);
    if (current == ranks.end())
        return;
    alt.title()->setText(current->second.title());
    const std::string& leftIcon = current->second.bigIcon();
    alt.leftIcon()->loadImage(leftIcon.empty() ? std::string(leftFallback) : leftIcon, 0.0f);
    const auto next = ranks.upper_bound(rank);
    if (next == ranks.end() || int64_t(next->first) != int64_t(rank) + 1) {
        alt.rightIcon()->loadImage(kExpAltQuestionPurple, 0.0f);
        return;
    }
    alt.setProgress(expAltDifference(next->second.honor(), current->second.honor()),
                    expAltDifference(honor, current->second.honor()));
    alt.hint()->setText(safeFormat(localizeText(hintFormat), next->second.title(),
                                   safeFormat("%i", expAltDifference(next->second.honor(), honor))));
    const std::string& rightIcon = next->second.bigIcon();
    alt.rightIcon()->loadImage(rightIcon.empty() ? std::string(kExpAltQuestionPurple) : rightIcon, 0.0f);
}

} // namespace

void GUIExpAlt::refreshRank(bool second)
{
    const UserVO& user = World::instance().getUser();
    if (second)
        expAltFillRank(*this, World::instance().getRanks2(), user.rank2, user.honor2, kExpAltQuestionOrange,
                       "До получения следующего титула \"%s\" необходимо заработать %s очков героизма");
    else
        expAltFillRank(*this, World::instance().getRanks(), user.rank, user.honor, kExpAltQuestionPurple,
                       "До получения следующего звания \"%s\" необходимо заработать %s очков доблести");
}

void GUIExpAlt::setProgress(int32_t needed, int32_t have)
{
    if (have < 0 || needed < 1)
        return;
    const double share = double(have) / double(needed) * 100.0;
    const int32_t percent = markup::clampToInt32(share);
    if (percent != bar_->getValue())
        bar_->setValue(percent);
    const std::string caption = safeFormat("%i/%s", have, formatShortNumber(needed, 2, false));
    if (!bar_->getCaption() || bar_->getCaption()->getText() != caption)
        bar_->setText(caption);
}
