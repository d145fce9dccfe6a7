#include "screens/login/AuthenticationPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/MarkupEscape.h"
#include "core/NamedColors.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUIFilledRect.h"
#include "network/ShardList.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Authentication {

namespace authadmin_detail {

constexpr int32_t kTestShardAction = 1;
constexpr int32_t kAdminLoginAction = 2;


std::shared_ptr<GUIFrame> frame(int32_t layout)
{
    auto f = GUIFrame::create();
    f->init_construct();
    f->setLayout(layout, 0);
    f->setChildAlignment(0x14);
    return f;
}

// Rebuilds one button per shard of the list and selects the first.
void refreshShardButtons(const std::weak_ptr<GUIFrame>& weakFrame, const std::shared_ptr<std::string>& selected)
{
    auto buttons = weakFrame.lock();
    if (!buttons)
        return;
    buttons->removeAllWidgets(false);
    selected->clear();
    for (const auto& entry : Vesku::Shard::Default::instance().shards) {
        const std::string code = entry.second.code();
        // The shard list is the server's: its names show as written.
        const std::string text = escapeMarkup(entry.second.record["nick"].toString() + " [" + code + "]");
        auto button = std::make_shared<std::weak_ptr<GUIWidget>>();
        auto made = makeTilesetTextButton(
            text, "static/data/font/normal.fnt", getNamedColor("title"),
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
            [button, weakFrame, selected, code] {
                auto self = button->lock();
                auto parent = weakFrame.lock();
                if (!self || !parent)
                    return;
                parent->selectChild(self);
                *selected = code;
            },
            std::nullopt);
        *button = made;
        buttons->addWidget(made, 0, 0.0f);
    }
    if (!buttons->getChildren().empty()) {
        auto first = std::dynamic_pointer_cast<Gui::Button::ClickableTilesetButton>(buttons->getChildAt(0));
        if (first && first->getCallback())
            first->getCallback()();
    }
}

} // namespace authadmin_detail

void Frame::setupAdminFrame()
{
    const int32_t innerWidth = getInnerWidth();
    auto rect = GUIFilledRect::create(cocos2d::ccColor3B{191, 191, 191}, 191);
    rect->init_construct();
    rect->setTouchTransparent(false);
    rect->setLayout(FrameLayout::Vertical, 0);
    rect->setChildAlignment(0x14);
    rect->setAutoWidth(true);
    rect->setAutoHeight(true);
    adminFrame = rect;

    auto topRow = authadmin_detail::frame(FrameLayout::Horizontal);
    topRow->setAutoWidth(true);
    topRow->setAutoHeight(true);
    auto checkboxColumn = authadmin_detail::frame(FrameLayout::Vertical);
    checkboxColumn->setAutoWidth(true);
    checkboxColumn->setAutoHeight(true);
    shardButtonsFrame = authadmin_detail::frame(FrameLayout::Flow);
    shardButtonsFrame->setAutoHeight(true);
    selectedShardCode = std::make_shared<std::string>();

    testShardCheckbox = createCheckboxFrame(
        CheckboxImages{"static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
                       "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
                       "static/data/gui/buttons/check_box_check_green.png",
                       "static/data/gui/buttons/check_box_yellow_normal.png",
                       "static/data/gui/buttons/check_box_yellow_pressed.png"},
        "Test shard", std::nullopt);
    // The page takes the box's clicks: it flips the box, then switches the
    // mode.
    testShardCheckbox->setActionTarget(this, authadmin_detail::kTestShardAction);
    testShardCheckbox->setChecked(frameBase && frameBase->isShardTest());

    credentialsBlock = authadmin_detail::frame(FrameLayout::Vertical);
    credentialsBlock->setAutoHeight(true);
    credentialsBlock->setWidth(innerWidth);
    credentialsBlock->setPadding(0, scaledLength(10), 0, scaledLength(10));

    adminLoginCheckbox = createCheckboxFrame(
        CheckboxImages{"static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
                       "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_",
                       "static/data/gui/buttons/check_box_check_green.png",
                       "static/data/gui/buttons/check_box_green_normal.png",
                       "static/data/gui/buttons/check_box_green_pressed.png"},
        "Admin login", std::nullopt);
    adminLoginCheckbox->setActionTarget(this, authadmin_detail::kAdminLoginAction);
    applyAdminLoginVisibility();

    checkboxColumn->addWidget(adminLoginCheckbox, 0, 0.0f);
    checkboxColumn->addWidget(testShardCheckbox, 0, 0.0f);
    topRow->addWidget(checkboxColumn, 0, 0.0f);
    topRow->addWidget(shardButtonsFrame, 0, 0.0f);
    shardButtonsFrame->setWidth(std::max(0, innerWidth - checkboxColumn->getWidth()));

    const int32_t rowWidth = credentialsBlock->getInnerWidth();
    const int32_t fieldWidth = scaledLength(520);
    std::shared_ptr<GUIFrame> uidRow, loginRow, passwordRow;
    createEditRow(uidRow, adminUidEdit, rowWidth, fieldWidth, "Other user ID", L"UID", 0);
    createEditRow(loginRow, adminLoginEdit, rowWidth, fieldWidth, "Admin login", L"login", 0);
    createPasswordRow(passwordRow, adminPasswordEdit, rowWidth, fieldWidth, "Admin password");

    TextButtonPtr enter;
    makeYellowTextButtonH44(enter, scaledLength(480), localizeText("Войти в игру"),
                            "static/data/font/large.fnt");
    enter->setCallback([this] { adminEnter(); });
    auto holder = authadmin_detail::frame(FrameLayout::Vertical);
    holder->setChildAlignment(0x11);
    holder->setAutoHeight(true);
    holder->setWidth(rowWidth);
    holder->addWidget(enter, 0, 0.0f);

    credentialsBlock->addWidget(holder, 0, 0.0f);
    credentialsBlock->addWidget(uidRow, 0, 0.0f);
    credentialsBlock->addWidget(passwordRow, 0, 0.0f);
    credentialsBlock->addWidget(loginRow, 0, 0.0f);

    adminFrame->addWidget(credentialsBlock, 0, 0.0f);
    adminFrame->addWidget(topRow, 0, 0.0f);
    adminFrame->setIgnoredByLayout(true);
    adminFrame->setPosition(0, getInnerHeight(), 0x14);
    adminFrame->setVisible(frameBase && frameBase->isShardTest());

    const int32_t boxWidth = std::max(testShardCheckbox->getWidth(), adminLoginCheckbox->getWidth());
    for (const auto& box : {testShardCheckbox, adminLoginCheckbox}) {
        box->setAutoWidth(false);
        box->setWidth(boxWidth);
    }

    addWidget(adminFrame, 0, 0.0f);
    std::weak_ptr<GUIFrame> weakButtons = shardButtonsFrame;
    auto selected = selectedShardCode;
    onShardsChanged = [weakButtons, selected] { authadmin_detail::refreshShardButtons(weakButtons, selected); };
    onShardsChanged();
}

void Frame::applyAdminLoginVisibility()
{
    const bool shown = adminLoginCheckbox && adminLoginCheckbox->isChecked();
    if (credentialsBlock)
        credentialsBlock->setVisible(shown);
    if (shardButtonsFrame)
        shardButtonsFrame->setVisible(shown);
}

void Frame::adminEnter()
{
    if (!selectedShardCode || selectedShardCode->empty())
        return;
    if (!adminUidEdit || !adminLoginEdit || !adminPasswordEdit || !frameBase)
        return;
    frameBase->actionAdminEnter(cocos2d::wideToUtf8(adminUidEdit->getText()),
                                cocos2d::wideToUtf8(adminLoginEdit->getText()),
                                cocos2d::wideToUtf8(adminPasswordEdit->getText()), *selectedShardCode);
}

void Frame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt == Evt::WidgetClick && testShardCheckbox && sender == testShardCheckbox.get() &&
        id == authadmin_detail::kTestShardAction) {
        testShardCheckbox->toggle();
        if (frameBase)
            frameBase->setIsShardTest(testShardCheckbox->isChecked());
        authadmin_detail::refreshShardButtons(shardButtonsFrame, selectedShardCode);
        return;
    }
    if (evt == Evt::WidgetClick && adminLoginCheckbox && sender == adminLoginCheckbox.get() &&
        id == authadmin_detail::kAdminLoginAction) {
        adminLoginCheckbox->toggle();
        applyAdminLoginVisibility();
        return;
    }
    PageBase::onWidgetAction(sender, id, evt, param);
}

} // namespace Authentication
} // namespace Page
} // namespace Login
} // namespace Modules
