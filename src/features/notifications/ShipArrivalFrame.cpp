#include "features/notifications/ShipArrivalFrame.h"
#include "features/notifications/TileParts.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Arrival {

ItemFrame::ItemFrame() : Gui::Notification::Item::Frame(std::string(), {}, 60.0f, true) {}

ItemFrame::~ItemFrame() = default;

void ItemFrame::fill()
{
    const int32_t spacing = 20;
    const GUIFramePtr& content = prepareTileRow(*this, spacing);
    std::string picture;
    const auto& notifications = World::instance().getNotifications();
    const auto found = notifications.find(65368);
    if (found != notifications.end())
        picture = found->second.picture();
    auto sprite = GUILazySprite::create(picture, 0.0f);
    auto label = GUILabel::create(localizeText("Ваш корабль причалил к берегу"), "static/data/font/normal_bold.fnt",
                                  content->getInnerWidth() - sprite->getWidth() - spacing, 0);
    label->setColor(getNamedColor("standart"));
    content->addWidget(sprite, 0, 0.0f);
    content->addWidget(label, 0, 0.0f);
}

} // namespace Arrival
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Arrival::ItemFrame> makeShipArrivalNotification()
{
    auto tile = std::make_shared<Modules::Notifications::Ship::Arrival::ItemFrame>();
    tile->init_construct();
    tile->fill();
    return tile;
}
