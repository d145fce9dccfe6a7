#include "screens/login/GuestRegistrationPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "network/ShardList.h"
#include "screens/login/AgreementFrame.h"
#include "screens/login/LoginAccount.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace GuestRegistration {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    updateWidgets(std::string(), std::string(), std::string(), std::string());
}

void Frame::updateWidgets(const std::string& text1, const std::string& text2, const std::string& text3,
                          const std::string& text4)
{
    const float s = guiScale;
    initialTexts_ = {text1, text2, text3, text4};
    removeAllWidgets(false);
    emailEdit_.reset();
    passwordEdit_.reset();
    nickEdit_.reset();
    agreementCheckbox_.reset();
    emailRow_.reset();
    passwordRow_.reset();
    nickRow_.reset();
    agreementFrame_.reset();
    filler_.reset();
    twoStepMode_ = false;
    onSecondStep_ = false;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x11);
    const int32_t w = getInnerWidth();
    const char* large = "static/data/font/large.fnt";

    auto header = createLayoutFrame(FrameLayout::Horizontal, 0, 3);
    header->setAutoHeight(true);
    header->setWidth(w);
    if (!frameBase || frameBase->getAuthenticationData().userAmfLongMap.empty())
        return;
    const Vesku::Login::User& user = frameBase->getAuthenticationData().userAmfLongMap.begin()->second;
    const Kind kind = user.record["kind"].toInt();
    auto nick = GUILabel::create(user.nick() + " ", large, 0, 0, false);
    nick->setColor(kindColor(kind));
    auto level = GUILabel::create("(" + std::to_string(user.record["level"].toInt()) + ")",
                                  "static/data/font/large_bold.fnt", 0, 0, false);
    level->setColor(kindColor(kind));
    const auto& shards = Vesku::Shard::Default::instance().shards;
    auto shard = shards.find(user.shard());
    auto shardLabel = createPageLabel(
        " " + (shard == shards.end() ? std::string() : shard->second.record["nick"].toString()), large, "standart");
    header->addWidget(nick, 0, 0.0f);
    header->addWidget(level, 0, 0.0f);
    header->addWidget(shardLabel, 0, 0.0f);
    GUILabel::fitToRow({nick, shardLabel});

    auto notice = createPageLabel(
        localizeText("Чтобы продолжить играть Вашим персонажем далее, необходимо пройти дорегистрацию:"), large,
        "standart", w, 1);
    createEmailRow(emailRow_, emailEdit_, w, int32_t(520 * s), localizeText("e-mail"));
    createPasswordRow(passwordRow_, passwordEdit_, w, int32_t(520 * s), localizeText("Ваш пароль"));
    createNickRow(nickRow_, nickEdit_, w, int32_t(520 * s));
    if (emailEdit_ && passwordEdit_) {
        emailEdit_->nextField = passwordEdit_;
        emailEdit_->submitMode = 1;
        passwordEdit_->nextField = nickEdit_;
        passwordEdit_->submitMode = 1;
    }
    agreementFrame_ = setupAgreementFrame(agreementCheckbox_, w, registrationPageOpener(frameBase));
    filler_ = createSpacerFrame();
    ButtonsRow buttons;
    createButtonsRow(buttons, w, RowButton{localizeText("Назад"), [this] { back(); }, false},
                     RowButton{localizeText("Далее"), [this] { next(); }, true});
    auto separatorA = createPageSeparator(w);
    auto separatorB = createPageSeparator(w);
    addWidget(buttons.row, 0, 0.0f);
    addWidget(separatorA, 0, 0.0f);
    addWidget(filler_, 0, 0.0f);
    addWidget(agreementFrame_, 0, 0.0f);
    addWidget(nickRow_, 0, 0.0f);
    addWidget(passwordRow_, 0, 0.0f);
    addWidget(emailRow_, 0, 0.0f);
    addWidget(separatorB, 0, 0.0f);
    addWidget(notice, 0, 0.0f);
    addWidget(header, 0, 0.0f);

    const auto fits = [this] {
        filler_->setHeight(remainingHeightInParent(filler_));
        return filler_->getHeight() > 0;
    };
    if (!fits()) {
        separatorA->setVisible(false);
        if (!fits()) {
            setLayout(FrameLayout::Vertical, int32_t(6 * s));
            agreementFrame_->setLayout(FrameLayout::Vertical, int32_t(6 * s));
            if (!fits()) {
                setLayout(FrameLayout::Vertical, int32_t(20 * s));
                agreementFrame_->setLayout(FrameLayout::Vertical, int32_t(20 * s));
                separatorA->setVisible(true);
                onSecondStep_ = false;
                twoStepMode_ = true;
                nickRow_->setVisible(false);
                agreementFrame_->setVisible(false);
                passwordEdit_->nextField.reset();
                passwordEdit_->submitMode = 2;
            }
        }
    }
    filler_->setHeight(remainingHeightInParent(filler_));
}

bool Frame::switchStep(bool toSecond)
{
    if (!twoStepMode_ || onSecondStep_ == toSecond)
        return false;
    onSecondStep_ = toSecond;
    emailRow_->setVisible(!toSecond);
    passwordRow_->setVisible(!toSecond);
    nickRow_->setVisible(toSecond);
    if (agreementFrame_)
        agreementFrame_->setVisible(toSecond);
    filler_->setHeight(remainingHeightInParent(filler_));
    return true;
}

void Frame::next()
{
    if (switchStep(true))
        return;
    if (agreementCheckbox_ && agreementCheckbox_->isChecked()) {
        if (frameBase)
            frameBase->actionGuestPostRegister(fieldText(nickEdit_), fieldText(emailEdit_), fieldText(passwordEdit_),
                                               defaultShardCode());
        return;
    }
    showAgreementRefusal();
}

void Frame::back()
{
    if (!switchStep(false) && frameBase)
        frameBase->goBack();
}

} // namespace GuestRegistration
} // namespace Page
} // namespace Login
} // namespace Modules
