#include "gui/buttons/GUICheckboxFrame.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/widgets/GUILazySprite.h"

namespace Gui {
namespace Button {
namespace Checkbox {

Widget::Widget()
{
    setPressedLook(ButtonWithTilesets::PressedLook::pair());
    setCallback([this] { toggle(); });
}

Widget::~Widget() = default;

void Widget::setChecked(bool value)
{
    if (value == checked_)
        return;
    checked_ = value;
    if (onChanged)
        onChanged(value);
    showTilesets();
}

void Widget::toggle()
{
    checked_ = !checked_;
    if (onChanged)
        onChanged(checked_);
    showTilesets();
}

} // namespace Checkbox
} // namespace Button

namespace Default {
namespace Button {
namespace Detail {

Gui::Button::Checkbox::WidgetPtr createCheckboxFrameImpl(const std::string& normalTileset,
                                                         const std::string& pressedTileset,
                                                         const std::string& checkImage, const std::string& boxImage,
                                                         const std::string& checkedBoxImage,
                                                         std::optional<int32_t> width, int32_t paddingLeft,
                                                         int32_t paddingBottom, int32_t paddingRight,
                                                         int32_t paddingTop, int32_t spacing,
                                                         const GUIWidgetPtr& content,
                                                         std::function<void(bool)> onChanged)
{
    auto boxFrame = GUIFrame::create();
    boxFrame->init_construct();
    boxFrame->setAutoHeight(true);
    boxFrame->setAutoWidth(true);
    boxFrame->setLayout(FrameLayout::Vertical, 0);
    boxFrame->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    std::function<void(bool)> wrapper;
    auto box = GUILazySprite::create(boxImage, 0.0f);
    // The pictures that change are shown and hidden as nodes, so that only
    // the one shown takes its place in the box frame.
    if (!checkImage.empty()) {
        auto mark = GUILazySprite::create(checkImage, 0.0f);
        mark->init_construct();
        mark->setIgnoredByLayout(true);
        boxFrame->addWidget(box, 0, 0.0f);
        boxFrame->addWidget(mark, 0, 0.0f);
        std::weak_ptr<GUIWidget> weakMark = mark;
        wrapper = [weakMark, onChanged](bool value) {
            if (auto m = weakMark.lock())
                m->setVisible(value);
            if (onChanged)
                onChanged(value);
        };
    } else {
        auto checkedBox = GUILazySprite::create(checkedBoxImage, 0.0f);
        boxFrame->addWidget(box, 0, 0.0f);
        boxFrame->addWidget(checkedBox, 0, 0.0f);
        checkedBox->setVisible(false);
        std::weak_ptr<GUIWidget> weakBox = box;
        std::weak_ptr<GUIWidget> weakChecked = checkedBox;
        wrapper = [weakBox, weakChecked, onChanged](bool value) {
            if (auto b = weakBox.lock())
                b->setVisible(!value);
            if (auto c = weakChecked.lock())
                c->setVisible(value);
            if (onChanged)
                onChanged(value);
        };
    }

    auto checkbox = std::make_shared<Gui::Button::Checkbox::Widget>();
    setButtonContent(*checkbox, nullptr, width, paddingLeft, paddingBottom, paddingRight, paddingTop);
    checkbox->setLayout(FrameLayout::Horizontal, spacing);
    checkbox->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    checkbox->addWidget(boxFrame, 0, 0.0f);
    if (content)
        checkbox->addWidget(content, 0, 0.0f);

    addTilesetBackground(*checkbox, normalTileset);
    if (auto pressed = createNineSliceTileset(1, pressedTileset, 8))
        checkbox->attachNode(pressed);
    checkbox->showTilesets();
    checkbox->onChanged = std::move(wrapper);
    checkbox->onChanged(false);
    checkbox->showTilesets();
    checkbox->init_construct();
    return checkbox;
}

} // namespace Detail
} // namespace Button
} // namespace Default
} // namespace Gui

namespace {

int32_t checkboxScaled(float design)
{
    return int32_t(design * getGuiScale());
}

GUIWidgetPtr checkboxCaption(const std::string& text, const std::string& font,
                             std::optional<cocos2d::ccColor3B> color)
{
    return createButtonCaption(text, font, color);
}

} // namespace

const std::string& defaultButtonFont()
{
    static const std::string font = "static/data/font/normal.fnt";
    return font;
}

Gui::Button::Checkbox::WidgetPtr createCheckboxFrameWithCaption(const CheckboxImages& images,
                                                                std::optional<int32_t> width, int32_t paddingLeft,
                                                                int32_t paddingBottom, int32_t paddingRight,
                                                                int32_t paddingTop, int32_t spacing,
                                                                const std::string& text, const std::string& font,
                                                                std::optional<cocos2d::ccColor3B> color,
                                                                std::function<void(bool)> onChanged)
{
    return Gui::Default::Button::Detail::createCheckboxFrameImpl(
        images.normalTileset, images.pressedTileset, images.checkImage, images.boxImage, images.checkedBoxImage,
        width, paddingLeft, paddingBottom, paddingRight, paddingTop, spacing, checkboxCaption(text, font, color),
        std::move(onChanged));
}

Gui::Button::Checkbox::WidgetPtr createCheckboxFrameWithStyle(const std::string& text,
                                                              std::function<void(bool)> onChanged,
                                                              const CheckboxImages& images,
                                                              std::optional<int32_t> width)
{
    return createCheckboxFrameWithCaption(images, width, checkboxScaled(20), 0, checkboxScaled(20), 0,
                                          checkboxScaled(10), text, defaultButtonFont(), getNamedColor("title"),
                                          std::move(onChanged));
}

Gui::Button::Checkbox::WidgetPtr createCheckboxFrame(const CheckboxImages& images, const std::string& text,
                                                     std::optional<int32_t> width)
{
    return createCheckboxFrameWithStyle(text, nullptr, images, width);
}

Gui::Button::Checkbox::WidgetPtr createCheckboxFrameWithIcon(const CheckboxImages& images,
                                                             const std::string& iconImage, const std::string& text,
                                                             std::optional<cocos2d::ccColor3B> color,
                                                             std::optional<int32_t> width)
{
    auto content = GUIFrame::create();
    content->init_construct();
    content->setAutoWidth(true);
    content->setAutoHeight(true);
    content->setLayout(FrameLayout::Horizontal, checkboxScaled(10));
    content->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    content->addWidget(GUILazySprite::create(iconImage, 0.0f), 0, 0.0f);
    content->addWidget(checkboxCaption(text, "static/data/font/normal.fnt", color ? *color : getNamedColor("title")),
                       0, 0.0f);
    return Gui::Default::Button::Detail::createCheckboxFrameImpl(
        images.normalTileset, images.pressedTileset, images.checkImage, images.boxImage, images.checkedBoxImage,
        width, checkboxScaled(20), 0, checkboxScaled(20), 0, checkboxScaled(10), content, nullptr);
}

Gui::Button::Checkbox::WidgetPtr createYellowCheckbox(const std::string& caption)
{
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    const CheckboxImages yellow{buttons + "btn_light_yellow_shadow_h34_", buttons + "btn_light_yellow_pressed_h34_",
                                "static/data/gui/buttons/check_box_check_green.png",
                                "static/data/gui/buttons/check_box_yellow_normal.png",
                                "static/data/gui/buttons/check_box_yellow_pressed.png"};
    return createCheckboxFrame(yellow, caption, std::nullopt);
}
