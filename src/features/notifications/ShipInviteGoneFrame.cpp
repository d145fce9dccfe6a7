#include "features/notifications/ShipInviteGoneFrame.h"
#include "features/notifications/TileParts.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Dead {

ItemFrame::ItemFrame()
    : Gui::Notification::Item::Frame("static/data/gui/icons/notification/i_sandclock.png", {}, 180.0f, true)
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::fill(const std::string& value, int32_t kind)
{
    const float s = guiScale;
    const GUIFramePtr& content = prepareTileRow(*this, int32_t(20.0f * s));
    GUIFramePtr column = makeTileColumn(int32_t(10.0f * s), 3);
    content->addWidget(column, 0, 0.0f);
    column->setWidth(remainingWidthInParent(column));
    const std::string font = "static/data/font/normal_bold.fnt";
    auto addLine = [&column, &font](const std::string& text, int32_t alignment) {
        auto label = GUILabel::create(text, font, column->getInnerWidth(), alignment);
        label->setColor(getNamedColor("standart"));
        column->addWidget(label, 0, 0.0f);
    };
    // The column stacks from the bottom up: the lower line goes in first.
    if (kind == 1) {
        addLine(value + localizeText(" не придет"), 1);
        addLine(localizeText("Игрок отклонил ваше приглашение на корабль"), 1);
    } else {
        addLine(safeFormat(localizeText("Приглашение на корабль \"%s\" больше не актуально."), value), 0);
    }
}

} // namespace Dead
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Dead::ItemFrame> makeShipInviteGoneNotification(const std::string& value,
                                                                                            int32_t kind)
{
    auto tile = std::make_shared<Modules::Notifications::Ship::Dead::ItemFrame>();
    tile->init_construct();
    tile->fill(value, kind);
    return tile;
}
