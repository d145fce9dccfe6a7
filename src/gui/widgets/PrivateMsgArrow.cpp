#include "gui/widgets/PrivateMsgArrow.h"

#include "app/GuiScale.h"
#include "gui/widgets/GUISprite.h"

PrivateMsgArrowPtr PrivateMsgArrow::create(const std::set<std::string>& nicks, bool isPrivate)
{
    auto arrow = std::make_shared<PrivateMsgArrow>(nicks, isPrivate);
    arrow->init_construct();
    return arrow;
}

PrivateMsgArrow::PrivateMsgArrow(const std::set<std::string>& nicks, bool isPrivate)
    : nicks_(nicks), private_(isPrivate)
{
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setPadding(0, int32_t(8 * guiScale), int32_t(30 * guiScale), int32_t(8 * guiScale));
    auto sprite = GUISprite::create(isPrivate ? "static/data/gui/cells/cellButtonDrop.png"
                                              : "static/data/gui/cells/cellButtonChat.png");
    if (isPrivate)
        sprite->setFlipY(true);
    else
        sprite->setFlipX(true);
    addWidget(sprite, 0, 0.0f);
}

PrivateMsgArrow::~PrivateMsgArrow() = default;
