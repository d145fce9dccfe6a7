#include "gui/widgets/GUIMoney.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/World.h"
#include "gui/core/GuiHost.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUISprite.h"
#include "player/UserVO.h"

#include <cmath>
#include <cstdlib>

namespace gui_money_detail {

const char* const kPictures[4][2] = {
    {"static/data/gui/icons/money/moneyReal.png", "static/data/gui/icons/money/moneyRealBig.png"},
    {"static/data/gui/icons/money/moneyGold.png", "static/data/gui/icons/money/moneyGoldBig.png"},
    {"static/data/gui/icons/money/moneySilver.png", "static/data/gui/icons/money/moneySilverBig.png"},
    {"static/data/gui/icons/money/moneyBronze.png", "static/data/gui/icons/money/moneyBronzeBig.png"},
};

int32_t leadingInt(const std::string& text) { return int32_t(std::strtol(text.c_str(), nullptr, 10)); }

} // namespace gui_money_detail

std::string formatRealMoney(int32_t amount)
{
    if (amount < 0)
        amount = 0;
    const int32_t whole = amount / 100;
    const int32_t cents = amount % 100;
    if (cents == 0)
        return safeFormat("%i", whole);
    if (cents < 10)
        return safeFormat("%i.0%i", whole, cents);
    if (cents % 10 == 0)
        return safeFormat("%i.%i", whole, cents / 10);
    return safeFormat("%i.%i", whole, cents);
}

GUIMoneyPtr GUIMoney::create(bool large, bool editable, std::function<void()> onChange)
{
    TextStyle style;
    style.font = large ? "static/data/font/large.fnt" : "static/data/font/normal.fnt";
    style.outlined = true;
    style.resolveFont();
    auto money = std::make_shared<GUIMoney>(large, editable, std::move(onChange), style);
    money->init_construct();
    return money;
}

GUIMoneyPtr GUIMoney::createWithStyle(const TextStyle& style)
{
    auto money = std::make_shared<GUIMoney>(false, false, nullptr, style);
    money->init_construct();
    return money;
}

GUIMoney::GUIMoney(bool large, bool editable, std::function<void()> onChange, const TextStyle& style)
    : editable_(editable), onChange_(std::move(onChange)), style_(style)
{
    using namespace gui_money_detail;
    autoWidth_ = true;
    autoHeight_ = true;
    auto field = [&](const char* text, cocos2d::ccColor3B color) {
        // An editable number sits in an edit-field frame no narrower than
        // its initial text.
        auto number = GUIInputNumber::createWithText(text, style_.font, color, editable_);
        number->fitToText = true;
        // Only an editable display takes clicks; a fixed one lets them pass
        // to what holds it (a text line, a list row).
        if (editable_)
            number->setActionTarget(this, 0);
        return number;
    };
    auto icon = [&](int row) { return GUISprite::create(kPictures[row][large ? 1 : 0]); };
    realIcon_ = icon(0);
    real_ = field("000.00", {90, 180, 255});
    goldIcon_ = icon(1);
    gold_ = field("0000", {255, 255, 0});
    silverSeparator_ = GUILabel::create(" ", style_.font, 0, 0, false);
    silverSeparator_->setColor({220, 220, 220});
    silverIcon_ = icon(2);
    silver_ = field("00", {220, 220, 220});
    copperSeparator_ = GUILabel::create(" ", style_.font, 0, 0, false);
    copperSeparator_->setColor({255, 190, 100});
    copperIcon_ = icon(3);
    copper_ = field("00", {255, 190, 100});
    realIcon_->setVisible(false);
    real_->setVisible(false);
    for (const GUIWidgetPtr& child :
         std::initializer_list<GUIWidgetPtr>{realIcon_, real_, goldIcon_, gold_, silverSeparator_, silverIcon_,
                                             silver_, copperSeparator_, copperIcon_, copper_})
        addWidget(child, 0, 0.0f);
    setChildAlignment(3);
    setLayout(FrameLayout::Horizontal, int32_t(2 * guiScale));
}

GUIMoney::~GUIMoney() = default;

void GUIMoney::setField(const std::shared_ptr<GUIInputNumber>& field, const std::string& text) { field->setText(text); }

void GUIMoney::showAllCoins()
{
    for (const auto& field : {copper_, silver_, gold_, real_}) {
        field->fitToText = true;
        field->setText(field->getText());
    }
    updateLayout();
}

void GUIMoney::setMoney(int32_t amount, bool hideZeroCoins)
{
    premiumMode_ = false;
    silverSeparator_->setText(" ");
    copperSeparator_->setText(" ");
    const int32_t copper = amount % 100;
    const int32_t silver = (amount / 100) % 100;
    const int32_t gold = amount / 10000;
    setField(copper_, safeFormat("%i", copper));
    setField(silver_, safeFormat("%i", silver));
    setField(gold_, safeFormat("%i", gold));
    setField(real_, "0");
    bool showGold = true, showSilver = true, showCopper = true;
    if (hideZeroCoins) {
        showGold = gold != 0;
        showSilver = silver != 0;
        showCopper = copper != 0 || (silver == 0 && gold == 0);
    }
    if (hideCopper)
        showCopper = false;
    gold_->setVisible(showGold);
    goldIcon_->setVisible(showGold);
    silver_->setVisible(showSilver);
    silverIcon_->setVisible(showSilver);
    silverSeparator_->setVisible(showSilver);
    copper_->setVisible(showCopper);
    copperIcon_->setVisible(showCopper);
    copperSeparator_->setVisible(showCopper);
    real_->setVisible(false);
    realIcon_->setVisible(false);
    updateLayout();
}

void GUIMoney::setReal(int32_t amount)
{
    if (limitToPlayerMoney)
        amount = std::min(amount, World::instance().getUser().getRealMoney());
    else if (maxReal > 0)
        amount = int32_t(std::min<int64_t>(amount, int64_t(maxReal) * 100));
    if (amount < 0)
        amount = 0;
    premiumMode_ = true;
    setField(real_, formatRealMoney(amount));
    setField(copper_, "0");
    setField(silver_, "0");
    setField(gold_, "0");
    real_->setVisible(true);
    realIcon_->setVisible(true);
    for (const GUIWidgetPtr& w : std::initializer_list<GUIWidgetPtr>{gold_, goldIcon_, silver_, silverIcon_, copper_,
                                                                     copperIcon_, silverSeparator_, copperSeparator_})
        w->setVisible(false);
    updateLayout();
}

int32_t GUIMoney::getMoney() const
{
    using gui_money_detail::leadingInt;
    return int32_t(int64_t(leadingInt(copper_->getText())) + 100 * int64_t(leadingInt(silver_->getText())) +
                   10000 * int64_t(leadingInt(gold_->getText())));
}

int32_t GUIMoney::getReal() const
{
    const std::string& text = real_->getText();
    if (text.empty())
        return 0;
    return int32_t(std::lround(std::strtod(text.c_str(), nullptr) * 100.0));
}

void GUIMoney::compact()
{
    if (premiumMode_)
        return;
    if (goldIcon_->isVisible()) {
        silverSeparator_->setText(".");
        silverIcon_->setVisible(false);
        copperSeparator_->setText(".");
        copperIcon_->setVisible(false);
    } else if (silverIcon_->isVisible()) {
        copperSeparator_->setText(".");
        copperIcon_->setVisible(false);
    }
    updateLayout();
}

std::shared_ptr<GUIInputNumber> GUIMoney::fieldOf(GUIWidget* sender) const
{
    for (const auto& field : {gold_, silver_, copper_, real_})
        if (field.get() == sender)
            return field;
    return nullptr;
}

int32_t GUIMoney::maximumOf(const std::shared_ptr<GUIInputNumber>& field) const
{
    int32_t maximum = 99;
    if (field == gold_)
        maximum = limitToPlayerMoney ? World::instance().getUser().getMoney() / 10000 : 200000;
    else if (field == real_)
        maximum = limitToPlayerMoney ? World::instance().getUser().getRealMoney() / 100
                  : maxReal > 0     ? maxReal
                                    : 200000;
    if (limitToPlayerMoney && maximum == 0 && (field == gold_ || field == real_))
        return -1;
    return maximum;
}

void GUIMoney::listenToNumpad(bool listen)
{
    Model* model = Model::instance();
    for (Evt code : {Evt::NumpadValue, Evt::NumpadClosed}) {
        model->removeListener(code, this);
        if (listen)
            model->addListener(code, this);
    }
}

void GUIMoney::onWidgetAction(GUIWidget* sender, int32_t, Evt evt, WidgetParam& param)
{
    if (!editable_ || (evt != Evt::WidgetClick && evt != Evt::WidgetWheel))
        return;
    const std::shared_ptr<GUIInputNumber> field = fieldOf(sender);
    if (!field)
        return;
    const int32_t maximum = maximumOf(field);
    const int32_t value = gui_money_detail::leadingInt(field->getText());
    if (evt == Evt::WidgetWheel) {
        int32_t v = value;
        if (maximum >= 0) {
            if (param.f > 0 && (maximum == 0 || v < maximum))
                ++v;
            else if (param.f < 0 && v > 0)
                --v;
        } else {
            v = 0;
        }
        setField(field, safeFormat("%i", v));
        updateLayout();
        if (onChange_)
            onChange_();
        return;
    }
    edited_ = field;
    if (maximum < 0)
        return;
    const std::shared_ptr<GUIFrame> gui = guiMainWindow();
    if (!gui)
        return;
    const char* picture = field == gold_     ? "static/data/gui/icons/money/moneyGoldBig.png"
                          : field == silver_ ? "static/data/gui/icons/money/moneySilverBig.png"
                          : field == copper_ ? "static/data/gui/icons/money/moneyBronzeBig.png"
                                             : "static/data/gui/icons/money/moneyRealBig.png";
    const cocos2d::CCPoint centre(float(field->getWidth() / 2), float(field->getHeight() / 2));
    cocos2d::CCPoint point = gui->convertToNodeSpace(field->convertToWorldSpace(centre));
    point.x += numpadOffset.x;
    point.y += numpadOffset.y;
    listenToNumpad(false);
    guiHost().showNumpad(field == real_ ? "real" : "money", localizeText("Укажите сумму"), picture, value, maximum,
                         point.x, point.y);
    listenToNumpad(true);
}

void GUIMoney::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::NumpadClosed) {
        listenToNumpad(false);
    } else if (code == Evt::NumpadValue && edited_) {
        setField(edited_, safeFormat("%i", getAnyValue<int32_t>(params, "value", 0)));
        updateLayout();
        if (onChange_)
            onChange_();
    }
    GUIWidget::onEvent(code, sender, params);
}

void GUIMoney::onClose()
{
    listenToNumpad(false);
    GUIFrame::onClose();
}
