#include "screens/login/LoginPageParts.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/World.h"
#include "gui/windows/GUIAlert.h"
#include "screens/login/AgreementFrame.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/main/MainGUI.h"
#include "core/NamedColors.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISeparator.h"
#include "network/ShardList.h"

namespace Modules {
namespace Login {
namespace Page {

GUIWidgetPtr createPageSeparator(int32_t length)
{
    return GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", length, false);
}

GUIFramePtr createSpacerFrame()
{
    auto frame = GUIFrame::create();
    frame->init_construct();
    return frame;
}

GUIFramePtr createLayoutFrame(int32_t layout, int32_t spacing, int32_t alignment)
{
    auto frame = createSpacerFrame();
    frame->setLayout(layout, spacing);
    frame->setChildAlignment(alignment);
    return frame;
}

std::shared_ptr<GUILabel> createPageLabel(const std::string& text, const std::string& font, const std::string& colour,
                                          int32_t wrapWidth, int32_t alignment)
{
    auto label = GUILabel::create(text, font, wrapWidth, alignment, false);
    label->setColor(getNamedColor(colour));
    return label;
}

GUIWidgetPtr createYellowRowButton(const std::string& caption, int32_t width, std::function<void()> action)
{
    const float s = guiScale;
    Gui::Button::ClickableTilesetButton::Paddings paddings;
    paddings.left = int32_t(20 * s);
    paddings.right = int32_t(20 * s);
    return Gui::Button::ClickableTilesetButton::create(
        createButtonCaption(caption, "static/data/font/normal.fnt", getNamedColor("title")),
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        std::string("static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_"), {191, 191, 191},
        paddings, width, std::move(action));
}

std::string fieldText(const std::shared_ptr<GUIRichTextEdit>& field)
{
    return field ? cocos2d::wideToUtf8(field->getText()) : std::string();
}

void createBackButtonsRow(ButtonsRow& out, int32_t width, Detail::FrameBase* frameBase,
                          const std::optional<RowButton>& right)
{
    createButtonsRow(out, width,
                     RowButton{localizeText("Назад"),
                               [frameBase] {
                                   if (frameBase)
                                       frameBase->goBack();
                               },
                               false},
                     right);
}

std::string defaultShardCode() { return Vesku::Shard::Default::instance().defaultCode; }

std::function<void(const std::string& path)> registrationPageOpener(Detail::FrameBase* frameBase)
{
    return [frameBase](const std::string& path) {
        const std::string address = shardInfoPageAddress(path);
        if (frameBase && !address.empty())
            frameBase->openUrl(address);
    };
}

void showPageAlert(const std::string& title, const std::string& text)
{
    if (const auto& gui = World::instance().getMainGui())
        gui->showAlert(title, text, GUIAlertButtons(), false, false, nullptr);
}

void showAgreementRefusal()
{
    showPageAlert(localizeText("Информация"),
                  localizeText("Вы должны согласиться с Политикой конфиденциальности и Условиями обслуживания для "
                               "регистрации."));
}

} // namespace Page
} // namespace Login
} // namespace Modules
