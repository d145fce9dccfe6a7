#include "screens/login/GuestRegistrationWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIBatchSprite.h"
#include "gui/widgets/GUILazySprite.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"
#include "screens/main/MainGUI.h"

namespace Modules {
namespace Login {
namespace Alert {

std::shared_ptr<GuestRegistrationWindow> GuestRegistrationWindow::create()
{
    auto widget = std::make_shared<GuestRegistrationWindow>();
    widget->init_construct();
    return widget;
}

GuestRegistrationWindow::GuestRegistrationWindow() : GUIWindow2("guestRegistrationWindow", 0, 0)
{
    updatePicture();
    Model::instance()->addListener(Evt::KindChanged, this);
}

GuestRegistrationWindow::~GuestRegistrationWindow() { Model::instance()->removeListener(Evt::KindChanged, this); }

void GuestRegistrationWindow::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::KindChanged) {
        updatePicture();
        return;
    }
    GUIWindow2::onEvent(code, sender, params);
}

void GuestRegistrationWindow::updatePicture()
{
    World& world = World::instance();
    const auto& kinds = world.getKinds();
    auto kind = kinds.find(world.getUser().getKind());
    if (kind == kinds.end())
        return;
    const auto& npcs = world.getNpcs();
    auto npc = npcs.find(kind->second.npcId());
    if (npc == npcs.end())
        return;
    picturePath_ = npc->second.picture();
}

void GuestRegistrationWindow::onOpen()
{
    setupWidgets();
    GUIWindow2::onOpen();
}

void GuestRegistrationWindow::onClose()
{
    GUIWindow2::onClose();
    for (GUIFramePtr* frame : {&textFrame_, &ribbonFrame_, &pictureFrame_}) {
        if (*frame)
            removeWidget(*frame, false);
        frame->reset();
    }
}

void GuestRegistrationWindow::setupWidgets()
{
    const float s = guiScale;
    setCloseButtonVisible(false);
    setTitle(localizeText("Регистрация"), 1);
    setSeparateLayer(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    setSize(int32_t(1330 * s), int32_t(500 * s));

    textFrame_ = GUIFrame::create();
    textFrame_->init_construct();
    textFrame_->setLayout(FrameLayout::Vertical, int32_t(40 * s));
    textFrame_->setChildAlignment(0x11);
    textFrame_->setSize(getInnerWidth(), getInnerHeight());
    textFrame_->setPadding(int32_t(400 * s), 0, int32_t(40 * s), int32_t(120 * s));
    auto message = GUILabel::create(
        localizeText("Время пробного периода вышло. Чтобы продолжить игру, Вам необходимо зарегистрироваться."),
        "static/data/font/large.fnt", textFrame_->getInnerWidth(), 1, false);
    message->setColor(getNamedColor("standart"));
    auto button = makeGreenButton(localizeText("Зарегистрироваться"));
    button->setCallback([] {
        const auto& gui = World::instance().getMainGui();
        if (!gui)
            return;
        gui->setGuestRegistration(true);
        gui->addWidgetAction(nullptr, -151, Evt::AlertButton, WidgetParam{});
    });
    textFrame_->addWidget(button, 0, 0.0f);
    textFrame_->addWidget(message, 0, 0.0f);

    // The character stands at the left and is cut off at the window's sides
    // only: it may reach above the window.
    pictureFrame_ = GUIFrame::create();
    pictureFrame_->init_construct();
    pictureFrame_->setSize(getInnerWidth(), getInnerHeight() * 2);
    pictureFrame_->setClipping(true, false);
    pictureFrame_->setIgnoredByLayout(true);
    pictureFrame_->setPosition(getPaddingLeft(), getPaddingBottom(), 0x24);
    auto picture = GUILazySprite::create("", 0.0f);
    picture->setIgnoredByLayout(true);
    picture->setPosition(int32_t(-30 * s), int32_t(-180 * s), 0x24);
    pictureFrame_->addWidget(picture, 0, 0.0f);

    ribbonFrame_ = GUIFrame::create();
    ribbonFrame_->init_construct();
    ribbonFrame_->setLayout(FrameLayout::Vertical, 0);
    ribbonFrame_->setChildAlignment(0x14);
    ribbonFrame_->setAutoWidth(true);
    ribbonFrame_->setAutoHeight(true);
    ribbonFrame_->setIgnoredByLayout(true);
    ribbonFrame_->setPosition(int32_t(-70 * s), getHeight() + int32_t(30 * s), 0x14);
    auto ribbon = GUIBatchSprite::create("static/data/gui/quests/ribbonWideRed.png", 1);
    auto ribbonText = GUILabel::create(toUpper(localizeText("Зарегистрируйтесь")), "static/data/font/login_large.fnt",
                                       0, 0, false);
    ribbonText->setColor(getNamedColor("lightYellow"));
    ribbonText->setIgnoredByLayout(true);
    ribbonFrame_->addWidget(ribbon, 0, 0.0f);
    ribbonFrame_->addWidget(ribbonText, 0, 0.0f);
    ribbonText->setPosition(ribbonFrame_->getPaddingLeft() + ribbonFrame_->getInnerWidth() / 2,
                            ribbonFrame_->getPaddingBottom() + ribbonFrame_->getInnerHeight() - int32_t(40 * s), 0x11);

    addWidget(textFrame_, 0, 0.0f);
    addWidget(ribbonFrame_, 0, 0.0f);
    addWidget(pictureFrame_, 0, 0.0f);
    picture->loadImage(picturePath_, 0.0f);
}

} // namespace Alert
} // namespace Login
} // namespace Modules
