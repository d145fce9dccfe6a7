#include "screens/main/GUIRenameWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/World.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/text/TextStyle.h"
#include "gui/windows/GUIAlert.h"
#include "screens/main/MainGUI.h"

namespace {
int32_t renameScaled(float value)
{
    return static_cast<int32_t>(value * guiScale);
}
} // namespace

std::shared_ptr<GUIRenameWindow> GUIRenameWindow::create()
{
    auto window = std::make_shared<GUIRenameWindow>();
    window->init_construct();
    return window;
}

GUIRenameWindow::GUIRenameWindow() : GUIWindow2("renameWindow", 1, 0)
{
    const auto& gui = World::instance().getMainGui();
    setWidth(gui ? gui->getWidth() / 3 : 0);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, renameScaled(12));
    setTitle(localizeText("Окно переименования"), 0);
    setHelpButtonVisible(true);
    setSeparateLayer(true);
}

GUIRenameWindow::~GUIRenameWindow() = default;

void GUIRenameWindow::openWithData(const std::string& currentName, const std::string& title,
                                   std::function<void(const std::string&)> onRename)
{
    currentName_ = cocos2d::utf8ToWide(currentName);
    onRename_ = std::move(onRename);
    setTitle(localizeText(title), 1);
    open();
}

std::string GUIRenameWindow::getEnteredName() const
{
    return nameField_ ? cocos2d::wideToUtf8(nameField_->getText()) : std::string();
}

void GUIRenameWindow::setEnteredName(const std::string& name)
{
    if (nameField_)
        nameField_->setText(name);
}

void GUIRenameWindow::onOpen()
{
    dropContent();
    setAutoHeight(true);
    const int32_t pad = renameScaled(16);
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setWidth(getInnerWidth());
    content_->setAutoHeight(true);
    content_->setLayout(FrameLayout::Vertical, renameScaled(12));
    content_->setChildAlignment(6);
    content_->setPadding(pad, pad, pad, pad);
    promptLabel_ = GUILabel::create(localizeText("Введите название") + ":", "static/data/font/normal_bold.fnt");
    promptLabel_->setColor(getNamedColor("title"));
    const TextStyle style(false, "static/data/font/large.fnt", getNamedColor("white"));
    nameField_ = GUIRichTextEdit::create(
        style, cocos2d::CCSize(static_cast<float>(content_->getInnerWidth()), static_cast<float>(renameScaled(60))));
    nameField_->setNormalBackground(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8));
    nameField_->setText(currentName_);
    // The vertical layout puts the first child at the bottom.
    content_->addWidget(nameField_, 0, 0.0f);
    content_->addWidget(promptLabel_, 0, 0.0f);

    buttonRow_ = GUIFrame::create();
    buttonRow_->init_construct();
    buttonRow_->setWidth(getInnerWidth());
    buttonRow_->setAutoHeight(true);
    buttonRow_->setLayout(FrameLayout::Horizontal, renameScaled(8));
    buttonRow_->setChildAlignment(3);
    buttonRow_->setPadding(0, pad, 0, 0);
    renameButton_ = createTextButton(localizeText("Переименовать"), "Green");
    cancelButton_ = createTextButton(localizeText("Отменить"), "Red");
    renameButton_->setActionTarget(this, 0);
    cancelButton_->setActionTarget(this, 0);
    buttonRow_->addWidget(renameButton_, 0, 0.0f);
    buttonRow_->addWidget(cancelButton_, 0, 0.0f);
    addWidget(buttonRow_, 0, 0.0f);
    addWidget(content_, 0, 0.0f);

    if (auto gui = World::instance().getMainGui())
        setPosition(gui->getWidth() / 2, gui->getHeight(), 17);
    GUIWindow2::onOpen();
}

void GUIRenameWindow::onClose()
{
    GUIWindow2::onClose();
    if (nameField_)
        nameField_->detachWithIME();
    setAutoHeight(false);
    dropContent();
}

void GUIRenameWindow::dropContent()
{
    if (content_)
        removeWidget(content_, false);
    if (buttonRow_)
        removeWidget(buttonRow_, false);
    content_.reset();
    buttonRow_.reset();
    promptLabel_.reset();
    nameField_.reset();
    renameButton_.reset();
    cancelButton_.reset();
}

void GUIRenameWindow::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt != Evt::WidgetClick || !sender) {
        GUIWindow2::onWidgetAction(sender, id, evt, param);
        return;
    }
    if (renameButton_ && sender == renameButton_.get()) {
        const std::string name = getEnteredName();
        if (!name.empty() && cocos2d::utf8ToWide(name) != currentName_) {
            if (onRename_)
                onRename_(name);
            close();
        } else if (auto gui = World::instance().getMainGui()) {
            gui->showAlert(localizeText("Переименование"), localizeText("Введите новое название"), {}, false, false,
                           {});
        }
        return;
    }
    if (cancelButton_ && sender == cancelButton_.get()) {
        close();
        return;
    }
    GUIWindow2::onWidgetAction(sender, id, evt, param);
}
