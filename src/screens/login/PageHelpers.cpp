#include "screens/login/PageHelpers.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/text/TextStyle.h"
#include "gui/widgets/GUILazySprite.h"
#include "network/ShardList.h"

namespace Modules {
namespace Login {
namespace Page {

int32_t scaledLength(float designPixels)
{
    return int32_t(designPixels * guiScale);
}
std::string yellowButtonTilesetH44()
{
    return "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_";
}

std::string yellowPressedButtonTilesetH44()
{
    return "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h44_";
}

std::string greenButtonTilesetH44()
{
    return "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h44_";
}

std::string greenPressedButtonTilesetH44()
{
    return "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_";
}

void makeTextButton(TextButtonPtr& out, int32_t width, const std::string& text, const std::string& normalTileset,
                    const std::string& pressedTileset, const std::string& font)
{
    const int32_t side = scaledLength(20);
    auto button = TextButton::create(text, font, getNamedColor("title"), normalTileset, width, side, side, nullptr);
    button->setPressedLook(Gui::Button::ButtonWithTilesets::PressedLook::pair());
    if (auto pressed = createNineSliceTileset(1, pressedTileset, 8))
        button->attachNode(pressed);
    button->showTilesetVisitor(button->isPressed() || button->isSelected());
    out = button;
}

void makeYellowTextButtonH44(TextButtonPtr& out, int32_t width, const std::string& text, const std::string& font)
{
    makeTextButton(out, width, text, yellowButtonTilesetH44(), yellowPressedButtonTilesetH44(), font);
}

void makeGreenTextButtonH44(TextButtonPtr& out, int32_t width, const std::string& text, const std::string& font)
{
    makeTextButton(out, width, text, greenButtonTilesetH44(), greenPressedButtonTilesetH44(), font);
}

void createEditRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                   int32_t fieldWidth, const std::string& caption, const std::wstring& placeholder, int32_t)
{
    // The input kind chooses a touch keyboard's layout; a desktop keyboard
    // has none, so it changes nothing here.
    auto frame = GUIFrame::create();
    frame->setLayout(FrameLayout::Horizontal, 0);
    frame->setChildAlignment(6);
    frame->setAutoHeight(true);
    frame->setWidth(rowWidth);

    TextStyle style;
    style.font = "static/data/font/large.fnt";
    style.resolveFont();
    style.color = getNamedColor("oliveDrab");
    style.horizontalAlignment = placeholder.empty() ? 0 : 2;
    auto edit = GUIRichTextEdit::create(
        style, cocos2d::CCSize(float(fieldWidth), float(scaledLength(90))));
    edit->setNormalBackground(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8));
    edit->setFocusedBackground(
        createNineSliceTileset(1, "static/data/gui/tilesets/general/edit_fields/edit_small_selected_", 8));
    edit->placeholder = placeholder;
    edit->setText(std::wstring());

    auto captionFrame = GUIFrame::create();
    captionFrame->setLayout(FrameLayout::Horizontal, scaledLength(4));
    captionFrame->setChildAlignment(3);
    captionFrame->setAutoHeight(true);
    captionFrame->setAutoWidth(true);
    const int32_t wrap = std::max(0, frame->getInnerWidth() - fieldWidth);
    auto label = GUILabel::create(caption + ":", "static/data/font/large.fnt", wrap, 0, false);
    label->setColor(getNamedColor("title"));
    captionFrame->addWidget(label, 0, 0.0f);

    frame->addWidget(captionFrame, 0, 0.0f);
    frame->addWidget(edit, 0, 0.0f);
    field = edit;
    row = frame;
}

void createEmailRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                    int32_t fieldWidth, const std::string& caption)
{
    createEditRow(row, field, rowWidth, fieldWidth, caption, cocos2d::utf8ToWide(localizeText("e-mail")), 1);
}

void createNickRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                   int32_t fieldWidth)
{
    createEditRow(row, field, rowWidth, fieldWidth, localizeText("Имя персонажа"),
                  cocos2d::utf8ToWide(localizeText("имя")), 0);
}

void createPasswordRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                       int32_t fieldWidth, const std::string& caption)
{
    createEditRow(row, field, rowWidth, fieldWidth, caption, cocos2d::utf8ToWide(localizeText("пароль")), 2);
    if (field) {
        field->password = true;
        field->setText(field->getText());
    }
}

void createButtonsRow(ButtonsRow& out, int32_t width, const std::optional<RowButton>& left,
                      const std::optional<RowButton>& right)
{
    auto row = GUIFrame::create();
    row->setLayout(FrameLayout::Horizontal, 0);
    row->setChildAlignment(0x14);
    row->setAutoHeight(true);
    row->setWidth(width);
    auto spacer = GUIFrame::create();
    auto make = [](const std::optional<RowButton>& definition) {
        TextButtonPtr button;
        if (!definition)
            return button;
        const int32_t w = scaledLength(480);
        if (definition->green)
            makeGreenTextButtonH44(button, w, definition->text, "static/data/font/large.fnt");
        else
            makeYellowTextButtonH44(button, w, definition->text, "static/data/font/large.fnt");
        button->setCallback(definition->action);
        return button;
    };
    ButtonsRow result;
    result.left = make(left);
    result.right = make(right);
    if (result.left)
        row->addWidget(result.left, 0, 0.0f);
    row->addWidget(spacer, 0, 0.0f);
    if (result.right)
        row->addWidget(result.right, 0, 0.0f);
    spacer->setWidth(std::max(0, remainingWidthInParent(spacer)));
    result.row = row;
    out = result;
}

void createShardFlagsRow(std::shared_ptr<GUIFrame>& out, const Vesku::Shard::Description& shard)
{
    static const std::pair<const char*, int32_t> flags[] = {{"ru", 1}, {"en", 2}, {"de", 4}, {"ko", 8}, {"ja", 16}};
    auto row = GUIFrame::create();
    row->setLayout(FrameLayout::Horizontal, scaledLength(6));
    row->setChildAlignment(0x14);
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    const int32_t langs = shard.langs();
    for (const auto& f : flags)
        if (langs & f.second)
            row->addWidget(GUILazySprite::create(std::string("static/data/gui/flags/flag_") + f.first + ".png", 0.0f), 0,
                           0.0f);
    out = row;
}

std::string kindName(Kind kind)
{
    switch (kind) {
    case 1:
        return localizeText("Vezav");
    case 2:
        return localizeText("Валор");
    default:
        return std::string();
    }
}

cocos2d::ccColor3B kindColor(Kind kind)
{
    switch (kind) {
    case 1:
        return cocos2d::ccColor3B{164, 0, 1};
    case 2:
        return cocos2d::ccColor3B{56, 93, 131};
    default:
        return getNamedColor("standart");
    }
}

} // namespace Page
} // namespace Login
} // namespace Modules
