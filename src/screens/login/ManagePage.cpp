#include "screens/login/ManagePage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUIRichTextEdit.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Manage {

namespace Detail {

SelectableButtonAndFrameFrame::SelectableButtonAndFrameFrame(Group group, std::function<void()> onLayoutChanged,
                                                             bool active)
    : group_(std::move(group)), onLayoutChanged_(std::move(onLayoutChanged)), active_(active)
{
}

void SelectableButtonAndFrameFrame::setSelected(bool selected)
{
    GUIFrame::setSelected(selected);
    setVisible(isSelected());
}

void SelectableButtonAndFrameFrame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (!active_ || (evt != Evt::TextFieldFocused && evt != Evt::TextFieldUnfocused)) {
        GUIFrame::onWidgetAction(sender, id, evt, param);
        return;
    }
    const auto relayout = [this] {
        if (onLayoutChanged_)
            onLayoutChanged_();
    };
    const auto showGroup = [this](bool visible) {
        if (!group_)
            return;
        for (const auto& weakBlock : *group_)
            if (auto block = weakBlock.lock())
                block->setVisible(visible);
    };
    if (evt == Evt::TextFieldUnfocused) {
        showGroup(true);
        relayout();
        return;
    }
    showGroup(false);
    relayout();
    setVisible(true);
    relayout();
}

GUIFramePtr createButtonsFrame(int32_t width, Login::Detail::FrameBase* frameBase)
{
    ButtonsRow bar;
    createButtonsRow(bar, width,
                     RowButton{localizeText("Назад"),
                               [frameBase] {
                                   if (frameBase)
                                       frameBase->goBack();
                               },
                               false},
                     RowButton{localizeText("Настройки игры"),
                               [frameBase] {
                                   if (frameBase)
                                       frameBase->showGameSettingsPage();
                               },
                               false});
    return bar.row;
}

GUIWidgetPtr createSelectButton(const GUIFramePtr& parent, WidgetList& frames, const std::string& text,
                                const GUIWidgetPtr& frame, int32_t width, const std::function<void()>& onSelect)
{
    TextButtonPtr button;
    makeTextButton(button, width, text, yellowButtonTilesetH44(), yellowPressedButtonTilesetH44(),
                   "static/data/font/large.fnt");
    std::weak_ptr<TextButton> weakButton = button;
    std::weak_ptr<GUIFrame> weakParent = parent;
    std::weak_ptr<GUIWidget> weakFrame = frame;
    WidgetList list = frames;
    button->setCallback([weakButton, weakParent, weakFrame, list, onSelect] {
        if (auto p = weakParent.lock())
            p->selectChild(weakButton.lock());
        for (const auto& f : *list)
            f->setVisible(false);
        if (auto f = weakFrame.lock())
            f->setVisible(true);
        if (onSelect)
            onSelect();
    });
    if (parent)
        parent->addWidget(button, 0, 0.0f);
    frames->push_back(frame);
    frame->setVisible(false);
    return button;
}

std::pair<GUIFramePtr, GUIWidgetPtr> createChangePasswordSelectableFrame(int32_t width, int32_t spacing,
                                                                         const GUIFramePtr& selectButtonParent,
                                                                         WidgetList& frames,
                                                                         Login::Detail::FrameBase* frameBase,
                                                                         const std::function<void()>& relayout)
{
    const float s = guiScale;
    auto block = createLayoutFrame(FrameLayout::Vertical, 0, 4 | 0x10);
    block->setAutoHeight(true);
    block->setWidth(width);
    const std::string captions[] = {localizeText("Старый пароль"), localizeText("Новый пароль")};

    auto form = createLayoutFrame(FrameLayout::Horizontal, spacing, 4 | 2);
    form->setAutoHeight(true);
    form->setWidth(width);
    form->setPadding(int32_t(20 * s), int32_t(20 * s), int32_t(20 * s), int32_t(20 * s));
    addTilesetBackground(*form, "static/data/gui/tilesets/login/panel_light_yellow_");
    TextButtonPtr change;
    makeYellowTextButtonH44(change, int32_t(290 * s), localizeText("Изменить"), "static/data/font/large.fnt");
    auto fields = createLayoutFrame(FrameLayout::Vertical, 0, 4 | 2);
    fields->setAutoHeight(true);
    form->addWidget(fields, 0, 0.0f);
    form->addWidget(change, 0, 0.0f);
    fields->setWidth(remainingWidthInParent(fields));

    std::vector<GUIFramePtr> rows;
    std::vector<std::shared_ptr<GUIRichTextEdit>> edits;
    for (const auto& caption : captions) {
        GUIFramePtr row;
        std::shared_ptr<GUIRichTextEdit> edit;
        createPasswordRow(row, edit, fields->getInnerWidth(), int32_t(490 * s), caption);
        rows.push_back(row);
        edits.push_back(edit);
    }
    for (size_t i = 0; i + 1 < edits.size(); ++i) {
        edits[i]->nextField = edits[i + 1];
        edits[i]->submitMode = 1;
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        fields->addWidget(*it, 0, 0.0f);

    std::weak_ptr<GUIRichTextEdit> oldField = edits[0], newField = edits[1];
    change->setCallback([frameBase, oldField, newField] {
        auto oldEdit = oldField.lock();
        auto newEdit = newField.lock();
        if (frameBase && oldEdit && newEdit)
            frameBase->actionChangePassword(fieldText(oldEdit), fieldText(newEdit), defaultShardCode());
    });

    auto select = createSelectButton(selectButtonParent, frames, localizeText("Изменить пароль"), form,
                                     block->getInnerWidth(), relayout);

    auto group = std::make_shared<std::vector<std::weak_ptr<GUIFrame>>>();
    auto selectable = std::make_shared<SelectableButtonAndFrameFrame>(group, relayout, true);
    selectable->init_construct();
    selectable->setLayout(FrameLayout::Vertical, int32_t(-10 * s));
    selectable->setChildAlignment(4 | 0x10);
    selectable->setAutoHeight(true);
    selectable->setWidth(block->getInnerWidth());
    selectable->addWidget(form, 0, 0.0f);
    selectable->addWidget(select, 0, 0.0f);
    for (const auto& edit : edits)
        edit->setActionTarget(selectable.get(), 0);
    group->push_back(selectable);
    block->addWidget(selectable, 0, 0.0f);
    return {block, select};
}

} // namespace Detail

Frame::Frame(Login::Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title)
{
    setupWidgets();
}

Frame::~Frame() = default;

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(4 | 0x10);
    const int32_t w = getInnerWidth();
    content_ = createSpacerFrame();
    auto frames = std::make_shared<std::vector<std::shared_ptr<GUIWidget>>>();
    auto separator = createPageSeparator(w);
    std::weak_ptr<GUIFrame> weakContent = content_;
    const auto relayout = [weakContent] {
        if (auto c = weakContent.lock())
            c->setHeight(remainingHeightInParent(c));
    };
    auto block = Detail::createChangePasswordSelectableFrame(w, int32_t(20 * s), nullptr, frames, frameBase, relayout);
    addWidget(Detail::createButtonsFrame(w, frameBase), 0, 0.0f);
    addWidget(separator, 0, 0.0f);
    addWidget(content_, 0, 0.0f);
    addWidget(block.first, 0, 0.0f);
    if (auto select = std::dynamic_pointer_cast<Gui::Button::ActionAdapter::Widget<
            Gui::Default::Button::Detail::ButtonWithTilesetsLayer>>(block.second))
        if (select->getCallback())
            select->getCallback()();
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    removeAllWidgets(false);
    setupWidgets();
}

} // namespace Manage
} // namespace Page
} // namespace Login
} // namespace Modules
