#include "features/notifications/ShipInviteFrame.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/text/GUILabel.h"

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
    auto clan = GUILabel::create(invite_.clan().title(), "static/data/font/normal.fnt", width, 0);
    clan->setColor(getNamedColor("standart"));
    content->addWidget(clan, 0, 0.0f);
    auto line = GUILabel::create(safeFormat(localizeText("Приглашение на корабль \"%s\""), invite_.title()),
                                 "static/data/font/normal_bold.fnt", width, 0);
    line->setColor(getNamedColor("brown"));
    content->addWidget(line, 0, 0.0f);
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
