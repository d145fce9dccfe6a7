#include "screens/login/GetResetPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace GetReset {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) { setupWidgets(); }

Frame::~Frame() = default;

std::string Frame::typedEmail() const { return fieldText(emailField_); }

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x11);
    const int32_t w = getInnerWidth();
    content_ = createLayoutFrame(FrameLayout::Vertical, 0, 0x14);
    content_->setAutoHeight(true);
    content_->setWidth(w);
    explanation_ = createPageLabel(
        localizeText("Введите е-mail, указанный при регистрации, и нажмите кнопку \"Выслать код\", чтобы отправить "
                     "письмо с кодом смены пароля. Получив письмо с кодом, нажмите кнопку \"ввести код\", введите "
                     "полученный код и новый пароль в соответствующих полях и нажмите \"Далее\"."),
        "static/data/font/large.fnt", "standart", content_->getInnerWidth(), 0);
    content_->addWidget(explanation_, 0, 0.0f);
    GUIFramePtr emailRow;
    createEmailRow(emailRow, emailField_, w, int32_t(520 * s), localizeText("e-mail"));
    TextButtonPtr send;
    makeYellowTextButtonH44(send, int32_t(480 * s), localizeText("Выслать код"), "static/data/font/large.fnt");
    send->setCallback([this] {
        if (frameBase)
            frameBase->actionGetResetPasswordCode(fieldText(emailField_), defaultShardCode());
    });
    stretch_ = createSpacerFrame();
    ButtonsRow buttons;
    createBackButtonsRow(buttons, w, frameBase, RowButton{localizeText("Ввести код"),
                               [this] {
                                   if (frameBase)
                                       frameBase->showConfirmResetPage();
                               },
                               false});
    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(stretch_, 0, 0.0f);
    addWidget(content_, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(send, 0, 0.0f);
    addWidget(emailRow, 0, 0.0f);
    stretch_->setHeight(remainingHeightInParent(stretch_));
    if (stretch_->getHeight() < 1)
        explanationInList();
}

void Frame::explanationInList()
{
    stretch_->setVisible(false);
    content_->setAutoHeight(false);
    content_->setHeight(remainingHeightInParent(content_));
    content_->removeAllWidgets(false);
    auto list = GUIListPanel::create(false);
    list->setSize(content_->getInnerWidth(), content_->getInnerHeight());
    list->addItem(explanation_);
    content_->addWidget(list, 0, 0.0f);
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (!stretch_)
        return;
    stretch_->setVisible(true);
    content_->removeAllWidgets(false);
    // The label leaves the list panel it may sit in.
    if (auto* parent = explanation_->getParentFrame())
        parent->removeWidget(explanation_, false);
    content_->setAutoHeight(true);
    content_->addWidget(explanation_, 0, 0.0f);
    stretch_->setHeight(remainingHeightInParent(stretch_));
    if (stretch_->getHeight() > 0)
        return;
    explanationInList();
}

} // namespace GetReset
} // namespace Page
} // namespace Login
} // namespace Modules
