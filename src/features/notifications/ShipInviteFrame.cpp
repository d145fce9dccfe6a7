#include "features/notifications/ShipInviteFrame.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/World.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/WidgetParam.h"
#include "gui/text/GUILabel.h"
#include "player/DockVO.h"
#include "player/UserVO.h"

#include <algorithm>

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Invite {

ItemFrame::ItemFrame(const ShipInviteData& invite)
    : Gui::Notification::Item::Frame("static/data/gui/icons/notification/i_groupInvite.png", {}, std::nullopt, true),
      invite_(invite), shipKey_(invite.shipId())
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::init_construct()
{
    Gui::Notification::Item::Frame::init_construct();
    setActionTarget(this, 0);
    setAutoHeight(true);
    const GUIFramePtr& content = getContentFrame();
    content->setLayout(FrameLayout::Vertical, 0);
    content->setChildAlignment(6);
    content->setAutoHeight(true);
    const int32_t width = content->getInnerWidth();

    // The first child of a vertical layout is the lowest: the buttons stand
    // under the texts, "Согласиться" above "Отклонить", both as wide as the
    // wider one.
    auto buttons = GUIFrame::create();
    buttons->init_construct();
    buttons->setLayout(FrameLayout::Vertical, 6);
    buttons->setChildAlignment(3);
    buttons->setAutoWidth(true);
    buttons->setAutoHeight(true);
    auto decline = makeRedButton(localizeText("Отклонить"));
    auto accept = makeGreenButton(localizeText("Согласиться"));
    const int32_t buttonWidth = std::max(decline->getWidth(), accept->getWidth());
    for (const auto& button : {decline, accept}) {
        button->setActionTarget(this, 0);
        button->setAutoWidth(false);
        button->setWidth(buttonWidth);
        buttons->addWidget(button, 0, 0.0f);
    }
    declineButton_ = decline;
    acceptButton_ = accept;
    content->addWidget(buttons, 0, 0.0f);
    auto clan = GUILabel::create(invite_.clan().title(), "static/data/font/normal.fnt", width, 0);
    clan->setColor(getNamedColor("standart"));
    content->addWidget(clan, 0, 0.0f);
    auto line = GUILabel::create(safeFormat(localizeText("Приглашение на корабль \"%s\""), invite_.title()),
                                 "static/data/font/normal_bold.fnt", width, 0);
    line->setColor(getNamedColor("brown"));
    content->addWidget(line, 0, 0.0f);
}

void ItemFrame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt == Evt::WidgetClick && sender && sender == acceptButton_.get()) {
        close();
        return;
    }
    if (evt == Evt::WidgetClick && sender && sender == declineButton_.get()) {
        World::instance().getUser().getDock().declineInvite(shipKey_);
        close();
        return;
    }
    Gui::Notification::Item::Frame::onWidgetAction(sender, id, evt, param);
}

} // namespace Invite
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Invite::ItemFrame> makeShipInviteNotification(
    const ShipInviteData& invite)
{
    auto tile = std::make_shared<Modules::Notifications::Ship::Invite::ItemFrame>(invite);
    tile->init_construct();
    return tile;
}
