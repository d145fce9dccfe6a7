#include "gui/widgets/GUIMoneyLabel.h"

#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "player/UserVO.h"

GUIMoneyLabelPtr GUIMoneyLabel::create()
{
    auto label = std::make_shared<GUIMoneyLabel>();
    label->view_ = GUICustomRichTextView::create(0, 0);
    TextStyle style;
    style.font = "static/data/font/normal_gradient.fnt";
    label->view_->pushStyle(style);
    label->view_->setAutoWidth(true);
    label->addWidget(label->view_);
    label->view_->setPosition(0, label->height_ / 2, 6);
    label->refresh();
    label->init_construct();
    return label;
}

GUIMoneyLabel::GUIMoneyLabel() = default;

GUIMoneyLabel::~GUIMoneyLabel() = default;

std::string GUIMoneyLabel::makeText() const
{
    const UserVO& user = World::instance().getUser();
    std::string text;
    auto part = [&text](const std::string& piece) { text += (text.empty() ? "" : "   ") + piece; };
    if (showMoney)
        part(safeFormat("{money %i}", user.getMoney()));
    if (showReal)
        part(safeFormat("{real %i}", user.getRealMoney()));
    if (showBadges)
        for (int32_t id : badgeIds)
            part(safeFormat("{badge %i, %i}", id, user.getBadgeCount(id)));
    return text;
}

void GUIMoneyLabel::refresh()
{
    if (view_)
        view_->setText(makeText());
}

void GUIMoneyLabel::subscribe()
{
    Model::instance()->removeListener(Evt::UserChanged, this);
    Model::instance()->addListener(Evt::UserChanged, this);
    refresh();
}

void GUIMoneyLabel::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    GUIWidget::onEvent(code, sender, params);
    if (code == Evt::UserChanged && isOpen() && isVisible())
        refresh();
}

void GUIMoneyLabel::onOpen()
{
    subscribe();
    GUIFrame::onOpen();
}

void GUIMoneyLabel::onClose()
{
    Model::instance()->removeListener(Evt::UserChanged, this);
    GUIFrame::onClose();
}
