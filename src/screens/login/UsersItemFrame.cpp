#include "screens/login/UsersItemFrame.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "network/LoginEvents.h"

#include <algorithm>

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

cocos2d::ccColor3B userKindColor(int32_t kind)
{
    if (kind == 1)
        return cocos2d::ccColor3B{164, 0, 1};
    if (kind == 2)
        return cocos2d::ccColor3B{56, 93, 131};
    return getNamedColor("standart");
}

void addLazyIcon(GUIFrame& parent, const std::string& path)
{
    if (path.empty())
        return;
    auto icon = GUILazySprite::create(path, 0.0f);
    icon->setScale(3.0f * guiScale);
    parent.addWidget(icon, 0, 0.0f);
}

ItemFrame::ItemFrame(UserSelector* owner, const Vesku::Login::User& user, int32_t&& width)
{
    const float s = guiScale;
    setLayout(FrameLayout::Horizontal, int32_t(10 * s));
    setChildAlignment(4 | 2);
    setSize(width, int32_t(100 * s));
    setPadding(int32_t(40 * s), 0, int32_t(40 * s), 0);
    setPressedLook(Gui::Button::ButtonWithTilesets::PressedLook::pair());
    addTilesetBackground(*this, "static/data/gui/tilesets/login/user_panel_light_yellow_");
    if (auto pressed = createNineSliceTileset(1, "static/data/gui/tilesets/login/user_panel_light_green_", 8))
        attachNode(pressed);
    showTilesetVisitor(false);

    const core::Amf& clan = user.record["clan"];
    const int32_t kind = user.record["kind"].toInt();
    const core::Amf* clanIcon = clan.find("icon");
    addLazyIcon(*this, clanIcon ? clanIcon->toString() : std::string());
    auto name = GUILabel::create(user.nick(), "static/data/font/large.fnt", 0, 0, false);
    name->setColor(userKindColor(kind));
    addWidget(name, 0, 0.0f);
    addLazyIcon(*this, user.record["rankIcon"].toString());
    addLazyIcon(*this, user.record["rank2Icon"].toString());
    auto level = GUILabel::create("(" + std::to_string(user.record["level"].toInt()) + ")",
                                  "static/data/font/normal_bold.fnt", 0, 0, false);
    level->setColor(userKindColor(kind));
    addWidget(level, 0, 0.0f);
    // A long nick is cut to the room the row leaves; a clan or rank picture
    // still on its way is given a square of the row's height.
    int32_t pending = 0;
    for (const auto& child : getChildren())
        if (child && child != name && child != level && child->getWidth() == 0)
            pending += getInnerHeight() + getSpacing();
    name->fitToWidth(std::max(1, remainingWidthInParent(name) - pending));

    setCallback([this] {
        if (owner_)
            owner_->selectUser(std::static_pointer_cast<ItemFrame>(selfPtr()));
    });
    owner_ = owner;
    uid_ = user.uid();
    shardCode_ = user.shard();
}

ItemFrame::~ItemFrame() = default;

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
