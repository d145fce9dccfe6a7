#include "screens/login/UsersPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "screens/login/LoginAccount.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"
#include "screens/login/UsersListPanel.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Users {


Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title)
{
    setupWidgets();
    Model::instance()->addListener(Evt::ReturnReleased, this);
}

Frame::~Frame() { Model::instance()->removeListener(Evt::ReturnReleased, this); }

GUIFramePtr Frame::createTopFrame(int32_t width)
{
    auto top = GUIFrame::create();
    top->init_construct();
    top->setLayout(FrameLayout::Horizontal, 0);
    top->setChildAlignment(4 | 2);
    top->setAutoHeight(true);
    top->setWidth(width);

    accountFrame_ = GUIFrame::create();
    accountFrame_->init_construct();
    accountFrame_->setLayout(FrameLayout::Vertical, 0);
    accountFrame_->setChildAlignment(1 | 0x10);
    accountFrame_->setAutoHeight(true);
    auto caption = GUILabel::create(localizeText("Аккаунт") + ": ", "static/data/font/large.fnt", 0, 0, false);
    caption->setColor(getNamedColor("standart"));
    accountName_ = GUILabel::create(" ", "static/data/font/large.fnt", 0, 0, false);
    accountName_->setColor(getNamedColor("green"));
    accountFrame_->addWidget(accountName_, 0, 0.0f);
    accountFrame_->addWidget(caption, 0, 0.0f);

    auto spacer = GUIFrame::createWithSize(int32_t(20 * guiScale), 0);
    top->addWidget(accountFrame_, 0, 0.0f);
    top->addWidget(spacer, 0, 0.0f);
    top->addWidget(createYellowRowButton(localizeText("Управление"), int32_t(240 * guiScale),
                                   [this] {
                                       if (frameBase)
                                           frameBase->showManagePage();
                                   }),
                   0, 0.0f);
    top->addWidget(createYellowRowButton(localizeText("Выход"), int32_t(240 * guiScale),
                                   [this] {
                                       if (frameBase)
                                           frameBase->exitAccount();
                                   }),
                   0, 0.0f);
    accountName_->setTextWithLayout(" ", remainingWidthInParent(accountFrame_), 0, true);
    return top;
}

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(4 | 0x10);
    const int32_t w = getInnerWidth();

    auto top = createTopFrame(w);
    list_ = std::make_shared<ListPanel>(this, w, 0);
    list_->init_construct();

    emptyFrame_ = GUIFrame::create();
    emptyFrame_->init_construct();
    emptyFrame_->setLayout(FrameLayout::Vertical, 0);
    emptyFrame_->setChildAlignment(1 | 0x10);
    emptyFrame_->setWidth(w);
    auto emptyText = GUILabel::create(
        localizeText("В вашем аккаунте нет ни одного персонажа. Создайте персонажа прежде, чем начать игру."),
        "static/data/font/large.fnt", emptyFrame_->getInnerWidth(), 1, false);
    emptyText->setColor(getNamedColor("standart"));
    emptyFrame_->addWidget(emptyText, 0, 0.0f);
    emptyFrame_->setVisible(false);

    ButtonsRow bar;
    createButtonsRow(bar, w,
                     RowButton{localizeText("Создать персонажа"),
                               [this] {
                                   if (!frameBase)
                                       return;
                                   frameBase->setGuestMode(false);
                                   frameBase->showKindSelectPage();
                               },
                               false},
                     RowButton{localizeText("Войти в игру"), [this] { enterSelected(); }, true});
    enterButton_ = bar.right;
    if (enterButton_)
        enterButton_->setVisible(false);

    addWidget(bar.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(emptyFrame_, 0, 0.0f);
    addWidget(list_, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(top, 0, 0.0f);
}

void Frame::enterSelected()
{
    auto row = list_ ? list_->getSelectedRow() : nullptr;
    if (row && frameBase)
        frameBase->actionEnter(row->getUid(), row->getShardCode());
}

void Frame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ReturnReleased && isVisible() && enterButton_ && enterButton_->isVisible())
        enterSelected();
    PageBase::onEvent(code, sender, params);
}

void Frame::sizeList()
{
    list_->setHeight(remainingHeightInParent(list_));
    list_->getListPanel()->setHeight(list_->getInnerHeight());
}

void Frame::fitList()
{
    if (list_->hasContent()) {
        sizeList();
    } else {
        emptyFrame_->setHeight(remainingHeightInParent(emptyFrame_));
    }
}

void Frame::fitAccountLine()
{
    const std::string name = frameBase ? frameBase->getAuthenticationData().email : std::string();
    accountFrame_->setWidth(remainingWidthInParent(accountFrame_));
    accountName_->setTextWithLayout(name, 0, 0, false);
    if (accountFrame_->getInnerWidth() < accountName_->getWidth())
        accountName_->setTextWithLayout(name, remainingWidthInParent(accountName_), 1, true);
}

void Frame::updateWidgets()
{
    list_->setVisible(true);
    emptyFrame_->setVisible(false);
    if (enterButton_)
        enterButton_->setVisible(true);
    // The list takes its height before it is filled, so that it shows its
    // first blocks.
    sizeList();
    static const std::map<int64_t, Vesku::Login::User> noUsers;
    list_->setUsers(frameBase ? frameBase->getAuthenticationData().userAmfLongMap : noUsers, false);
    if (!list_->hasContent()) {
        list_->setVisible(false);
        emptyFrame_->setVisible(true);
        if (enterButton_)
            enterButton_->setVisible(false);
    }
    fitList();
    if (!list_->getSelectedRow() && enterButton_)
        enterButton_->setVisible(false);
    fitAccountLine();
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    fitList();
    fitAccountLine();
}

void Frame::selectUser(const std::shared_ptr<ItemFrame>& row)
{
    if (row && row->getParentFrame())
        row->getParentFrame()->selectChild(row);
    if (list_)
        list_->setSelectedRow(row);
    if (enterButton_)
        enterButton_->setVisible(bool(row));
}

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
