#include "location/GUIPrisonWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "core/SafeFormat.h"
#include "data/PunishmentType.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "core/MarkupEscape.h"
#include "gui/widgets/GUISeparator.h"
#include "location/GUIPunishmentItem.h"
#include "player/UserVO.h"
#include "protocol/PunishmentData.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIPrisonWindow> GUIPrisonWindow::create()
{
    auto widget = std::make_shared<GUIPrisonWindow>();
    widget->init_construct();
    return widget;
}

GUIPrisonWindow::GUIPrisonWindow() : GUIWindow2("prisonWindow", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(16));
    setChildAlignment(0x11);
    setPosition(WindowShell::screenWidth() / 2, WindowShell::screenHeight() / 2, 3);
    setSize(scaled(1200), scaled(800));
    text_ = GUILabel::create("", "static/data/font/large.fnt", scaled(900), 1, false);
    text_->setColor(getNamedColor("standart"));
    addWidget(text_, getChildCount(), 0.0f);
    forumButton_ = createTextButton(localizeText("Перейти на форум"), "Red");
    forumButton_->setActionTarget(this, 0);
    addWidget(forumButton_, getChildCount(), 0.0f);
    punishments_ = GUIListPanel::create(false);
    punishments_->setSize(getInnerWidth(), 0);
    addWidget(punishments_, getChildCount(), 0.0f);
}

void GUIPrisonWindow::refresh(GUIPrisonWindow* window)
{
    if (!window)
        return;
    World& world = World::instance();
    UserVO& user = world.getUser();
    if (user.punishments.empty()) {
        window->close();
        return;
    }
    const bool prison = user.isInPrison();
    std::string status;
    if (prison) {
        window->setTitle(localizeText("Темница"), 1);
        window->setCloseButtonVisible(false);
        status = localizeText("Вы находитесь в темнице!");
    } else {
        window->setTitle(localizeText("Оковы должника"), 1);
        window->setCloseButtonVisible(true);
        status = localizeText("Вы наказаны заклинанием \"Оковы должника\"!");
    }
    if (window->text_)
        window->text_->setText(safeFormat(localizeText("Уважаемый игрок, %s\nПо всем вопросам, касающимся наказания, "
                                                       "Вы можете\nобратиться на форум в раздел %s"),
                                          status, localizeText("Хранители")));
    const auto& list = window->punishments_;
    if (!list)
        return;
    list->removeAllItems();
    const float s = guiScale;
    const int32_t used = (window->text_ ? window->text_->getHeight() : 0) +
                         (window->forumButton_ ? window->forumButton_->getHeight() : 0);
    const int32_t width = window->getInnerWidth();
    list->setSize(width, static_cast<int32_t>(static_cast<float>(window->getInnerHeight() - used) - 32.0f * s));
    const int32_t realMoney = world.getEnumValue("moneyType", "real");
    const auto& types = world.getPunishmentTypes();
    for (const auto& entry : user.punishments) {
        const AmfRecord& punishment = entry.second;
        auto row = std::make_shared<GUIPunishmentItem>(entry.first, width);
        row->setPadding(int32_t(16.0f * s), int32_t(8.0f * s), int32_t(16.0f * s), int32_t(8.0f * s));
        row->setAutoHeight(true);
        row->setLayout(FrameLayout::Vertical, 0);
        auto separator =
            GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", row->getInnerWidth(), false);
        row->addWidget(separator, 0, 0.0f);
        auto view = GUICustomRichTextView::create(row->getInnerWidth(), 0);
        TextStyle style = view->currentStyle();
        style.color = getNamedColor("title");
        view->pushStyle(style);
        const int32_t buyout = punishment.get<int32_t>(PunishmentData::Field::buyout);
        std::string buyoutLine;
        if (buyout > 0) {
            const bool real = punishment.get<int32_t>(PunishmentData::Field::moneyType) == realMoney;
            buyoutLine = safeFormat("<b>%s:</b> {%s %ld}", localizeText("Сумма выкупа"), real ? "real" : "money",
                                    static_cast<long>(buyout));
        } else {
            buyoutLine = safeFormat("<b>%s</b>", localizeText("Без права на выкуп."));
        }
        const auto type = types.find(punishment.get<int32_t>(PunishmentData::Field::type));
        const std::string typeTitle = type != types.end() ? type->second.title() : std::string();
        // The reason is a moderator's text: it shows as written.
        view->setText(safeFormat("<b>%s:</b> %s\n<b>%s:</b>%s\n%s", localizeText("Причина наказания"),
                                 escapeMarkup(punishment.get<std::string>(PunishmentData::Field::reason)),
                                 localizeText("Тип наказания"), escapeMarkup(typeTitle), buyoutLine),
                      0, false);
        row->addWidget(view, row->getChildCount(), 0.0f);
        if (buyout > 0) {
            auto button = createTextButton(localizeText("Внести выкуп"), "Green");
            row->setBuyoutButton(button);
            button->setActionTarget(row.get(), 0);
            row->addWidget(button, row->getChildCount(), 0.0f);
        }
        row->init_construct();
        list->addItem(row);
    }
    if (prison && !window->isOpen())
        window->open();
}
