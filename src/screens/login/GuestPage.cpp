#include "screens/login/GuestPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIAlert.h"
#include "network/ShardList.h"
#include "screens/login/LoginAccount.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"
#include "screens/main/MainGUI.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Guest {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title)
{
    Model::instance()->addListener(Evt::ReturnReleased, this);
}

Frame::~Frame() { Model::instance()->removeListener(Evt::ReturnReleased, this); }

void Frame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ReturnReleased && isVisible() && frameBase)
        frameBase->actionEnter(shardCode_);
    PageBase::onEvent(code, sender, params);
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    updateWidgets();
}

void Frame::updateWidgets()
{
    const float s = guiScale;
    removeAllWidgets(false);
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x11);
    const int32_t w = getInnerWidth();
    const char* large = "static/data/font/large.fnt";

    auto top = createLayoutFrame(FrameLayout::Horizontal, int32_t(20 * s), 0x14);
    top->setAutoHeight(true);
    top->setWidth(w);
    auto warning = createPageLabel(" ", large, "red");
    top->addWidget(warning, 0, 0.0f);
    top->addWidget(createYellowRowButton(localizeText("Выход"), int32_t(200 * s), [this] { askExit(); }), 0, 0.0f);
    warning->setTextWithLayout(localizeText("При Выходе из аккаунта в режиме гостевого входа, Вы автоматически "
                                            "потеряете своего пробного персонажа."),
                               remainingWidthInParent(warning), 0, false);

    if (!frameBase || frameBase->getAuthenticationData().userAmfLongMap.empty())
        return;
    const Vesku::Login::User& user = frameBase->getAuthenticationData().userAmfLongMap.begin()->second;
    shardCode_ = user.shard();
    const Kind kind = user.record["kind"].toInt();

    auto yours = createPageLabel(localizeText("Ваш персонаж") + ":", large, "standart");
    auto panel = createLayoutFrame(FrameLayout::Horizontal, 0, 6);
    addTilesetBackground(*panel, "static/data/gui/tilesets/general/frames/panel_dark_yellow_");
    panel->setSize(w, int32_t(104 * s));
    panel->setPadding(int32_t(40 * s), 0, int32_t(40 * s), 0);
    auto nick = GUILabel::create(user.nick() + " ", large, 0, 0, false);
    nick->setColor(kindColor(kind));
    auto level = GUILabel::create("(" + std::to_string(user.record["level"].toInt()) + ")",
                                  "static/data/font/large_bold.fnt", 0, 0, false);
    level->setColor(kindColor(kind));
    auto spacer = createSpacerFrame();
    const auto& shards = Vesku::Shard::Default::instance().shards;
    auto shard = shards.find(shardCode_);
    auto shardLabel = createPageLabel(shard == shards.end() ? std::string() : shard->second.record["nick"].toString(),
                                      large, "standart");
    panel->addWidget(nick, 0, 0.0f);
    panel->addWidget(level, 0, 0.0f);
    panel->addWidget(spacer, 0, 0.0f);
    panel->addWidget(shardLabel, 0, 0.0f);
    GUILabel::fitToRow({nick, shardLabel});
    spacer->setWidth(remainingWidthInParent(spacer));

    auto note = createPageLabel(localizeText("Этим персонажем Вы можете играть до 4-го уровня. После этого Вы сможете "
                                             "пройти процедуру регистрации и продолжить играть."),
                                large, "standart", w, 0);
    auto stretch = createSpacerFrame();
    ButtonsRow buttons;
    createButtonsRow(buttons, w,
                     RowButton{localizeText("Регистрация"),
                               [this] {
                                   if (frameBase)
                                       frameBase->showGuestRegistrationPage();
                               },
                               false},
                     RowButton{localizeText("Войти в игру"),
                               [this] {
                                   if (frameBase)
                                       frameBase->actionEnter(shardCode_);
                               },
                               true});
    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(stretch, 0, 0.0f);
    addWidget(note, 0, 0.0f);
    addWidget(panel, 0, 0.0f);
    addWidget(yours, 0, 0.0f);
    addWidget(top, 0, 0.0f);
    stretch->setHeight(remainingHeightInParent(stretch));
}

void Frame::askExit()
{
    const auto& gui = World::instance().getMainGui();
    if (!gui)
        return;
    GUIAlertButtons buttons;
    GUIAlertButtonWithTag leave(localizeText("Выйти"), "Red", 0, std::nullopt);
    // The page (and with it its controller) may be gone when the player
    // answers.
    std::weak_ptr<GUIWidget> page = selfPtr();
    leave.onClick = [page] {
        auto self = std::static_pointer_cast<Frame>(page.lock());
        if (self && self->frameBase)
            self->frameBase->exitAccount();
    };
    appendAlertButton(buttons, std::move(leave));
    appendAlertButton(buttons, GUIAlertButtonWithTag(localizeText("Отмена"), "Green", 0, std::nullopt));
    gui->showAlert(localizeText("Информация"),
                   localizeText("Вы уверены, что хотите выйти и забыть своего пробного персонажа?"), buttons, false,
                   false, nullptr);
}

} // namespace Guest
} // namespace Page
} // namespace Login
} // namespace Modules
