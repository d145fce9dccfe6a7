#include "gui/windows/GUIEditTextWnd.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/core/GuiHost.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/text/TextStyle.h"
#include "gui/windows/MessageWindow.h"

namespace {

int32_t editWindowScaled(float design)
{
    return int32_t(design * getGuiScale());
}

} // namespace

namespace Gui {
namespace Message {

std::shared_ptr<GUIEditTextWnd> GUIEditTextWnd::create()
{
    auto window = std::make_shared<GUIEditTextWnd>();
    window->init_construct();
    centerOnScreen(window);
    return window;
}

GUIEditTextWnd::GUIEditTextWnd() : GUIWindow2("editTextWindow", 1, 0)
{
    setHelpButtonVisible(false);
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setAutoHeight(true);
    contentFrame_->setAutoWidth(true);
    contentFrame_->setLayout(FrameLayout::Vertical, editWindowScaled(10));
    contentFrame_->setChildAlignment(WidgetAlign::Top | WidgetAlign::CenterX);
    contentFrame_->setPadding(editWindowScaled(20), editWindowScaled(20), editWindowScaled(20), editWindowScaled(10));
    addWidget(contentFrame_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, editWindowScaled(20));
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setAutoHeight(true);
    setAutoWidth(true);
}

GUIEditTextWnd::~GUIEditTextWnd() = default;

void GUIEditTextWnd::onClose()
{
    GUIWindow2::onClose();
    if (field_)
        field_->detachWithIME();
    if (!okDone_ && !cancelDone_ && def_.onDismiss)
        def_.onDismiss();
}

void GUIEditTextWnd::openWithDef(const GUIEditTextWndDef& def)
{
    def_ = def;
    okDone_ = false;
    cancelDone_ = false;
    setTitle(def_.title, 1);
    contentFrame_->removeAllWidgets(false);

    std::weak_ptr<GUIWidget> weak = selfPtr();
    auto ok = createDialogButton(true, def_.okText, [weak] {
        auto self = std::static_pointer_cast<GUIEditTextWnd>(weak.lock());
        if (!self)
            return;
        if (self->def_.onOk) {
            const std::string text = cocos2d::wideToUtf8(self->field_ ? self->field_->getText() : std::wstring());
            self->def_.onOk(text);
            self->okDone_ = true;
        }
        self->close();
    });
    auto cancel = createDialogButton(true, def_.cancelText, [weak] {
        auto self = std::static_pointer_cast<GUIEditTextWnd>(weak.lock());
        if (!self)
            return;
        if (self->def_.onCancel) {
            self->def_.onCancel();
            self->cancelDone_ = true;
        }
        self->close();
    });
    auto buttonRow = makeButtonRow(ok, cancel, editWindowScaled(100));

    auto inputRow = GUIFrame::create();
    inputRow->init_construct();
    inputRow->setLayout(FrameLayout::Horizontal, editWindowScaled(20));
    inputRow->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    inputRow->setPadding(editWindowScaled(20), editWindowScaled(10), editWindowScaled(20), editWindowScaled(10));
    inputRow->setAutoHeight(true);
    inputRow->setAutoWidth(true);
    auto prompt = GUILabel::create(def_.prompt, "static/data/font/normal_bold.fnt");
    prompt->setColor(getNamedColor("standart"));
    inputRow->addWidget(prompt, 0, 0.0f);

    if (field_)
        field_->detachWithIME();
    TextStyle style;
    style.font = "static/data/font/large.fnt";
    style.resolveFont();
    field_ = GUIRichTextEdit::create(
        style, cocos2d::CCSize(float(editWindowScaled(400)), float(editWindowScaled(92))));
    field_->setNormalBackground(createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_big_normal_", 8));
    inputRow->addWidget(field_, 0, 0.0f);

    contentFrame_->addWidget(buttonRow, 0, 0.0f);
    contentFrame_->addWidget(inputRow, 0, 0.0f);
    if (auto gui = guiMainWindow())
        setPosition(gui->getWidth() / 2, gui->getHeight() * 3 / 4, WidgetAlign::CenterX | WidgetAlign::CenterY);
    open();
}

} // namespace Message
} // namespace Gui
