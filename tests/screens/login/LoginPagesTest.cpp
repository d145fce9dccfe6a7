#include "FakeFrameBase.h"
#include "LoginTestShards.h"

#include "app/GuiScale.h"
#include "app/LocalSettings.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/World.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/windows/GUIAlert.h"
#include "app/Dispatcher.h"
#include "platform/WritableFolder.h"
#include "screens/login/CreateAccountPage.h"
#include "screens/login/CreateUserPage.h"
#include "screens/login/ConfirmResetPage.h"
#include "screens/login/GameSettingsPage.h"
#include "screens/login/GetResetPage.h"
#include "screens/login/GuestPage.h"
#include "screens/login/GuestRegistrationPage.h"
#include "screens/login/KindSelectPage.h"
#include "screens/login/ManagePage.h"
#include "screens/login/MergePage.h"
#include "screens/login/ShardsPage.h"
#include "screens/login/UsersItemFrame.h"
#include "screens/login/UsersListPanel.h"
#include "screens/login/UsersPage.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleTestScreen.h"
#include "support/KeyboardInput.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace Page = Modules::Login::Page;
using loginpagetest::FakeFrameBase;

namespace {

// The first label below the widget whose text is the given one.
std::shared_ptr<GUILabel> findLabel(const GUIWidgetPtr& widget, const std::string& text)
{
    if (auto label = std::dynamic_pointer_cast<GUILabel>(widget))
        return label->getText() == text ? label : nullptr;
    if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget))
        for (const auto& child : frame->getChildren())
            if (auto found = findLabel(child, text))
                return found;
    return nullptr;
}

bool shownOnScreen(const GUIWidgetPtr& widget)
{
    for (GUIWidget* w = widget.get(); w; w = w->getParentFrame())
        if (!w->isVisible())
            return false;
    return true;
}

class LoginPages : public testsupport::GuiBundleTestScreen {
protected:
    void SetUp() override
    {
        GuiBundleTestScreen::SetUp();
        platform::setWritableFolderOverride(dir.path() + "/");
        gui->setSize(1200, 1000);
        loginpagetest::installShards({{"c1", "North", 1}, {"c2", "South", 17}, {"b", "Bee", 2}, {"a", "Ay", 0}});
    }
    void TearDown() override
    {
        pages.clear();
        CrossShard::instance().reset();
        Vesku::Shard::Default::reset();
        platform::setWritableFolderOverride(std::string());
        GuiBundleTestScreen::TearDown();
    }

    template <class P>
    std::shared_ptr<P> makePage(float height = 900.0f)
    {
        fake.pageArea = cocos2d::CCSize(1100.0f, height);
        auto page = std::make_shared<P>(&fake, "title");
        page->init_construct();
        gui->addWidget(page, 0, 0.0f);
        pages.push_back(page);
        return page;
    }
    // A real click on the centre of the label with the text (the button that
    // holds it receives it).
    void click(const GUIWidgetPtr& page, const std::string& caption)
    {
        frame();
        auto label = findLabel(page, caption);
        // A markup caption (check boxes) lays out word by word: its first word.
        if (!label)
            label = findLabel(page, caption.substr(0, caption.find(' ')));
        ASSERT_TRUE(label) << caption;
        ASSERT_TRUE(shownOnScreen(label)) << caption;
        const auto centre = label->convertToWorldSpace(
            cocos2d::CCPoint(float(label->getWidth()) / 2.0f, float(label->getHeight()) / 2.0f));
        press(centre.x, centre.y);
        release(centre.x, centre.y);
        frames(2);
    }
    void returnKey() { Model::instance()->dispatchEvent(Evt::ReturnReleased, EventParams()); }
    static void type(const std::shared_ptr<GUIRichTextEdit>& field, const std::string& text)
    {
        ASSERT_TRUE(field);
        field->setText(text);
    }
    // The alert's buttons from left to right.
    std::vector<GUIWidgetPtr> alertButtons() const
    {
        auto all = gui->getAlert() && gui->getAlert()->getButtonsFrame() ? gui->getAlert()->getButtonsFrame()->getChildren()
                                                                        : std::vector<GUIWidgetPtr>{};
        std::sort(all.begin(), all.end(),
                  [](const GUIWidgetPtr& a, const GUIWidgetPtr& b) { return a->getLeft() < b->getLeft(); });
        return all;
    }
    void clickAlertButton(size_t index)
    {
        alertButtons().at(index)->dispatchAction(Evt::WidgetClick, WidgetParam{});
        for (int i = 0; i < 4; ++i) {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
        }
    }
    bool alertOpen() const { return gui->getAlert() && gui->getAlert()->isVisible() && gui->getAlert()->isOpen(); }

    testsupport::TempDir dir;
    FakeFrameBase fake;
    std::vector<std::shared_ptr<GUIWidget>> pages;
};

Vesku::Login::User pageUser(int32_t uid, const std::string& nick, const std::string& shard, int32_t kind, int32_t level)
{
    return loginpagetest::testUser(uid, nick, shard, kind, level);
}


TEST_F(LoginPages, CharacterListEntersOnlyWithASelectedRowOnAVisiblePage)
{
    auto page = makePage<Page::Users::Frame>();
    // No characters: the empty-account text instead of the list.
    fake.account.email = "me@test.local";
    page->updateWidgets();
    EXPECT_TRUE(page->getEmptyFrame()->isVisible());
    EXPECT_FALSE(page->getList()->isVisible());
    EXPECT_FALSE(page->getEnterButton()->isVisible());
    EXPECT_EQ(page->getAccountNameLabel()->getText(), "me@test.local");
    click(page, "Создать персонажа");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"setGuestMode 0", "showKindSelectPage"}));

    fake.account.userAmfLongMap[7] = pageUser(7, "Seven", "c2", 1, 3);
    fake.account.userAmfLongMap[3] = pageUser(3, "Three", "c1", 2, 9);
    fake.account.userAmfLongMap[4] = pageUser(4, "Lost", "zz", 2, 9); // unknown shard
    page->updateWidgets();
    EXPECT_FALSE(page->getEmptyFrame()->isVisible());
    EXPECT_TRUE(page->getList()->isVisible());
    EXPECT_FALSE(page->getEnterButton()->isVisible());
    EXPECT_GT(page->getList()->getHeight(), 100); // the height the other rows leave
    fake.calls.clear();
    returnKey();
    EXPECT_TRUE(fake.calls.empty()); // nothing selected

    click(page, "Сервер North");
    click(page, "Three");
    EXPECT_TRUE(page->getEnterButton()->isVisible());
    page->setVisible(false);
    returnKey();
    EXPECT_TRUE(fake.calls.empty()); // another page on top
    page->setVisible(true);
    returnKey();
    click(page, "Войти в игру");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"actionEnter 3 c1", "actionEnter 3 c1"}));

    // Showing the page again clears the selection.
    page->updateWidgets();
    EXPECT_FALSE(page->getEnterButton()->isVisible());
    fake.calls.clear();
    click(page, "Управление");
    click(page, "Выход");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"showManagePage", "exitAccount"}));
}

TEST_F(LoginPages, ShardListPutsTheCurrentShardFirstAndGoesBackToANewCharacter)
{
    fake.shardCode = "c1";
    auto page = makePage<Page::Shards::Frame>();
    page->updateWidgets();
    std::vector<std::string> order;
    auto rows = page->getList()->getContent()->getChildren();
    std::reverse(rows.begin(), rows.end()); // the first added is on top
    for (const auto& row : rows)
        order.push_back(std::dynamic_pointer_cast<Page::Shards::ItemFrame>(row)->getCode());
    EXPECT_EQ(order, (std::vector<std::string>{"c1", "a", "b", "c2"}));
    ASSERT_TRUE(page->getSelected());
    EXPECT_EQ(page->getSelected()->getCode(), "c1");
    EXPECT_TRUE(page->getSelected()->isSelected());

    click(page, "South");
    EXPECT_EQ(page->getSelected()->getCode(), "c2");
    EXPECT_FALSE(std::dynamic_pointer_cast<Page::Shards::ItemFrame>(rows[0])->isSelected());
    click(page, "Далее");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"setShardCode c2", "goBack", "goBack", "showCreateUserPage"}));

    // No current shard: nothing selected, "Далее" does nothing.
    fake.shardCode = "gone";
    page->updateWidgets();
    fake.calls.clear();
    click(page, "Далее");
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(LoginPages, KindSelectionMovesAndNextStoresBothChoices)
{
    auto page = makePage<Page::KindSelect::Frame>();
    ASSERT_TRUE(page->getSelectedKind());
    ASSERT_TRUE(page->getSelectedGender());
    for (int kind : {2, 1}) {
        click(page, kind == 1 ? "Vezav" : "Валор");
        EXPECT_EQ(page->getSelectedKind()->getValue(), kind);
        int shownSelected = 0;
        for (const auto& child : page->getKindsRow()->getChildren())
            if (auto f = std::dynamic_pointer_cast<Page::KindSelect::KindFrame>(child))
                shownSelected += f->getSelectedImage()->isVisible() ? 1 : 0;
        EXPECT_EQ(shownSelected, 1);
    }
    click(page, "женщина");
    click(page, "Далее");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"setKind 1", "setGender 2", "showCreateUserPage"}));
    // Both random first choices show up over many openings.
    std::set<int> kinds, genders;
    for (int i = 0; i < 40 && (kinds.size() < 2 || genders.size() < 2); ++i) {
        auto p = std::make_shared<Page::KindSelect::Frame>(&fake, "t");
        kinds.insert(p->getSelectedKind()->getValue());
        genders.insert(p->getSelectedGender()->getValue());
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(genders.size(), 2u);
}

TEST_F(LoginPages, KindSelectCompactsStepByStepAsThePageGetsLower)
{
    // 0: both separators; 1: one removed; 2: both removed; 3: the faction row
    // pulled together as well.
    std::vector<int> seen;
    for (float h = 1100.0f; h >= 200.0f; h -= 10.0f) {
        fake.pageArea = cocos2d::CCSize(1100.0f, h);
        auto page = std::make_shared<Page::KindSelect::Frame>(&fake, "t");
        int state = 6 - page->getChildCount();
        if (page->getKindsRow()->getPaddingTop() < 0)
            state = 3;
        if (seen.empty() || seen.back() != state)
            seen.push_back(state);
        if (state < 3) {
            EXPECT_GT(page->getFiller()->getHeight(), 0) << h;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LoginPages, NewCharacterShowsTheChosenShardAndSendsWhatWasChosen)
{
    struct Case {
        const char* shard;
        int kind, gender;
        const char* server;
        const char* kindText;
        const char* genderText;
    } cases[] = {
        {"c2", 1, 2, "South", "Vezav", "женский"},
        {"b", 2, 1, "Bee", "Валор", "мужской"},
        {"zz", 9, 0, "", "", ""}, // an unknown shard and codes from nowhere
    };
    auto page = makePage<Page::CreateUser::Frame>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shard);
        fake.shardCode = c.shard;
        fake.kind = c.kind;
        fake.gender = c.gender;
        fake.calls.clear();
        page->updateWidgets();
        auto serverRow = std::dynamic_pointer_cast<GUIFrame>(page->getChildren().back());
        EXPECT_EQ(std::dynamic_pointer_cast<GUILabel>(serverRow->getChildAt(1))->getText(), c.server);
        auto choiceRow = std::dynamic_pointer_cast<GUIFrame>(page->getChildAt(page->getChildCount() - 3));
        auto kindLabel = std::dynamic_pointer_cast<GUILabel>(choiceRow->getChildAt(1));
        EXPECT_EQ(kindLabel->getText(), c.kindText);
        EXPECT_EQ(std::dynamic_pointer_cast<GUILabel>(choiceRow->getChildAt(4))->getText(), c.genderText);
        type(page->getNickField(), "Hero");
        click(page, "Далее");
        EXPECT_EQ(fake.last(), std::string("actionCreateUser Hero ") + std::to_string(c.kind) + " " +
                                   std::to_string(c.gender) + " " + c.shard);
    }
    EXPECT_EQ(std::dynamic_pointer_cast<GUILabel>(
                  std::dynamic_pointer_cast<GUIFrame>(page->getChildAt(page->getChildCount() - 3))->getChildAt(1))
                  ->getColor()
                  .r,
              getNamedColor("standart").r);
    // The buttons stay at the bottom on a resize: only the spacer changes.
    const int32_t before = page->getStretch()->getHeight();
    fake.pageArea = cocos2d::CCSize(1100.0f, 800.0f);
    page->fitToPageArea();
    EXPECT_EQ(page->getStretch()->getHeight(), before - 100);
    click(page, "Изменить");
    EXPECT_EQ(fake.last(), "showShardsPage");
}

TEST_F(LoginPages, RegistrationCompactsThenSplitsAndRefusesWithoutTheAgreement)
{
    std::vector<std::string> seen;
    for (float h = 900.0f; h >= 150.0f; h -= 10.0f) {
        fake.pageArea = cocos2d::CCSize(1100.0f, h);
        auto page = std::make_shared<Page::CreateAccount::Frame>(&fake, "t");
        std::string state;
        if (page->getStep())
            state = "two";
        else if (page->getChildAt(1)->isVisible())
            state = "full";
        else
            state = page->getSpacing() == int32_t(6 * guiScale)   ? "6"
                    : page->getSpacing() == int32_t(2 * guiScale) ? "2"
                                                                   : "nosep";
        if (seen.empty() || seen.back() != state)
            seen.push_back(state);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"full", "nosep", "6", "2", "two"}));

    // One step: the agreement gates the request.
    auto page = makePage<Page::CreateAccount::Frame>();
    ASSERT_FALSE(page->getStep());
    type(page->getEmailField(), "new@test.local");
    type(page->getPasswordField(), "pw");
    page->getAgreement()->setChecked(false);
    click(page, "Далее");
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_TRUE(alertOpen());
    gui->getAlert()->close();
    page->getAgreement()->setChecked(true);
    click(page, "Далее");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"actionCreateAccount new@test.local pw c1"}));
    EXPECT_TRUE(fake.registrationSent);

    // Two steps on a low page: the credentials typed first are still sent.
    auto low = makePage<Page::CreateAccount::Frame>(160.0f);
    ASSERT_TRUE(low->getStep());
    type(low->getEmailField(), "x@test.local");
    type(low->getPasswordField(), "px");
    fake.calls.clear();
    low->next();
    EXPECT_EQ(*low->getStep(), 1);
    low->back();
    EXPECT_EQ(*low->getStep(), 0);
    EXPECT_TRUE(fake.calls.empty());
    low->next();
    low->next();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"actionCreateAccount x@test.local px c1"}));
    low->back();
    low->back();
    EXPECT_EQ(fake.last(), "goBack");
}

TEST_F(LoginPages, GuestRegistrationFormSendsTheDefaultShardAndSplitsOnLowPages)
{
    fake.account.userAmfLongMap[12] = pageUser(12, "Guest7", "c2", 2, 4);
    fake.account.userAmfLongMap[15] = pageUser(15, "Other", "c1", 1, 1);
    fake.shardCode = "b"; // not what the request carries
    std::vector<std::string> seen;
    auto page = makePage<Page::GuestRegistration::Frame>();
    for (float h = 1100.0f; h >= 200.0f; h -= 10.0f) {
        fake.pageArea = cocos2d::CCSize(1100.0f, h);
        page->fitToPageArea();
        std::string state = page->isTwoStepMode()       ? "two"
                            : page->getChildAt(1)->isVisible() ? "full"
                            : page->getSpacing() == int32_t(6 * guiScale) ? "6"
                                                                           : "nosep";
        if (seen.empty() || seen.back() != state)
            seen.push_back(state);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"full", "nosep", "6", "two"}));
    // The header names the first character, in its kind's colour.
    auto nick = findLabel(page, "Guest7 ");
    ASSERT_TRUE(nick);
    EXPECT_EQ(nick->getColor().r, 56);
    EXPECT_TRUE(findLabel(page, " South"));

    // Two steps: "Далее" first moves on, then registers; "Назад" steps back.
    type(page->getEmailEdit(), "g@test.local");
    type(page->getPasswordEdit(), "gp");
    EXPECT_FALSE(page->getPasswordEdit()->nextField);
    page->next();
    EXPECT_TRUE(page->isOnSecondStep());
    EXPECT_TRUE(fake.calls.empty());
    type(page->getNickEdit(), "Hero");
    page->getAgreement()->setChecked(false);
    page->next();
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_TRUE(alertOpen());
    page->getAgreement()->setChecked(true);
    page->next();
    EXPECT_EQ(fake.last(), "actionGuestPostRegister Hero g@test.local gp c1");
    page->back();
    EXPECT_FALSE(page->isOnSecondStep());
    page->back();
    EXPECT_EQ(fake.last(), "goBack");

    // One step on a tall page: Return walks e-mail, password, name.
    fake.pageArea = cocos2d::CCSize(1100.0f, 1100.0f);
    page->fitToPageArea();
    EXPECT_FALSE(page->isTwoStepMode());
    EXPECT_EQ(page->getEmailEdit()->nextField, page->getPasswordEdit());
    EXPECT_EQ(page->getPasswordEdit()->nextField, page->getNickEdit());
    // Without a character the page stays empty.
    fake.account.userAmfLongMap.clear();
    page->updateWidgets("", "", "", "");
    EXPECT_EQ(page->getChildCount(), 0);
}

// Return through the real key dispatch while an alert is over the page: the
// alert alone takes it (and closes), the page sends nothing; once the alert
// is gone Return reaches the page again. Typed text under the alert reaches
// no field either.
TEST_F(LoginPages, ReturnUnderAnAlertGoesToTheAlertAlone)
{
    auto settle = [this] {
        for (int i = 0; i < 4; ++i) {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
            Model::instance()->dispatchQueuedEvents();
        }
    };
    fake.account.userAmfLongMap[7] = pageUser(7, "Seven", "c2", 1, 3);
    fake.account.userAmfLongMap[3] = pageUser(3, "Three", "c1", 2, 9);
    auto users = makePage<Page::Users::Frame>();
    users->updateWidgets();
    click(users, "Сервер North");
    click(users, "Three");
    ASSERT_TRUE(users->getEnterButton()->isVisible());
    auto guest = makePage<Page::Guest::Frame>();
    guest->updateWidgets();
    struct Case {
        const char* what;
        std::shared_ptr<GUIWidget> page;
        const char* sent;
    };
    const Case cases[] = {{"users", users, "actionEnter 3 c1"}, {"guest", guest, "actionEnter c1"}};
    for (const Case& c : cases) {
        users->setVisible(c.page == users);
        guest->setVisible(c.page == guest);
        fake.calls.clear();
        gui->showAlert("Ошибка сервера", "Неверный e-mail или пароль", {}, false, false, nullptr);
        settle();
        ASSERT_TRUE(alertOpen()) << c.what;
        testsupport::pressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
        settle();
        EXPECT_TRUE(fake.calls.empty()) << c.what;
        EXPECT_FALSE(alertOpen()) << c.what;
        testsupport::pressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
        EXPECT_EQ(fake.calls, (std::vector<std::string>{c.sent})) << c.what;
        // Escape too acts on the alert alone.
        gui->showAlert("Ошибка сервера", "Неверный e-mail или пароль", {}, false, false, nullptr);
        settle();
        testsupport::pressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
        settle();
        EXPECT_FALSE(alertOpen()) << c.what;
        EXPECT_EQ(fake.calls.size(), 1u) << c.what;
    }

    // A focused field beneath the alert gets no typed text, no Return.
    auto field = GUIRichTextEdit::createWithRichText("static/data/font/normal.fnt", 300, 40);
    gui->addWidget(field, 0, 0.0f);
    ASSERT_TRUE(field->attachWithIME());
    gui->showAlert("Ошибка сервера", "Неверный e-mail или пароль", {}, false, false, nullptr);
    settle();
    testsupport::typeText("x");
    EXPECT_TRUE(field->getText().empty());
    testsupport::pressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    settle();
    EXPECT_FALSE(alertOpen());
    testsupport::typeText("x");
    EXPECT_EQ(cocos2d::wideToUtf8(field->getText()), "x");
    field->detachWithIME();
}

TEST_F(LoginPages, GuestPageEntersOnReturnAndAsksBeforeLeaving)
{
    fake.account.userAmfLongMap[40] = pageUser(40, "Trial", "zz", 5, 2); // unknown shard and kind
    fake.account.userAmfLongMap[41] = pageUser(41, "Second", "c1", 1, 2);
    auto page = makePage<Page::Guest::Frame>();
    page->updateWidgets();
    EXPECT_TRUE(findLabel(page, "Trial "));
    EXPECT_FALSE(findLabel(page, "Second "));
    EXPECT_EQ(page->getShardCode(), "zz");
    returnKey();
    EXPECT_EQ(fake.last(), "actionEnter zz");
    page->setVisible(false);
    fake.calls.clear();
    returnKey();
    EXPECT_TRUE(fake.calls.empty());
    page->setVisible(true);

    // A resize rebuilds the page; the buttons stay at the bottom.
    fake.pageArea = cocos2d::CCSize(1100.0f, 700.0f);
    page->fitToPageArea();
    EXPECT_EQ(page->getHeight(), 700);
    click(page, "Войти в игру");
    click(page, "Регистрация");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"actionEnter zz", "showGuestRegistrationPage"}));

    fake.calls.clear();
    click(page, "Выход");
    EXPECT_TRUE(fake.calls.empty()); // only the question
    ASSERT_TRUE(alertOpen());
    ASSERT_EQ(alertButtons().size(), 2u);
    EXPECT_TRUE(findLabel(alertButtons()[0], "Выйти"));
    clickAlertButton(1); // "Отмена"
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_FALSE(alertOpen());
    click(page, "Выход");
    clickAlertButton(0); // "Выйти"
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"exitAccount"}));

    fake.account.userAmfLongMap.clear();
    page->updateWidgets();
    EXPECT_EQ(page->getChildCount(), 0);
}

TEST_F(LoginPages, ResetPagesSendTheDefaultShardAndTheExplanationScrollsOnLowPages)
{
    fake.shardCode = "b";
    auto page = makePage<Page::GetReset::Frame>(1000.0f);
    const auto listed = [&] { return bool(std::dynamic_pointer_cast<GUIListPanel>(page->getContent()->getChildAt(0))); };
    EXPECT_FALSE(listed());
    for (float h : {150.0f, 1000.0f, 160.0f}) {
        fake.pageArea = cocos2d::CCSize(1100.0f, h);
        page->fitToPageArea();
        EXPECT_EQ(listed(), h < 500.0f) << h;
        EXPECT_EQ(page->getStretch()->isVisible(), h > 500.0f) << h;
    }
    auto low = makePage<Page::GetReset::Frame>(150.0f);
    EXPECT_TRUE(std::dynamic_pointer_cast<GUIListPanel>(low->getContent()->getChildAt(0)));

    fake.pageArea = cocos2d::CCSize(1100.0f, 1000.0f);
    page->fitToPageArea();
    type(page->getEmailField(), "");
    click(page, "Выслать код");
    click(page, "Ввести код");
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"actionGetResetPasswordCode  c1", "showConfirmResetPage"}));

    auto confirm = makePage<Page::ConfirmReset::Frame>();
    type(confirm->getCodeField(), "R-1");
    type(confirm->getPasswordField(), "np");
    EXPECT_EQ(confirm->getCodeField()->nextField, confirm->getPasswordField());
    click(confirm, "Далее");
    EXPECT_EQ(fake.last(), "actionConfirmResetPasswordCode R-1 np c1");
}

TEST_F(LoginPages, GameSettingsBoxWritesTheSettingOnEveryClick)
{
    // No settings file: HTTP.
    auto page = makePage<Page::GameSettings::Frame>();
    auto box = std::dynamic_pointer_cast<Gui::Button::Checkbox::Widget>(page->getCheckbox());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    // A file without the key: TCP, and the key is written.
    LocalSettings::setScreenScale(100);
    auto second = makePage<Page::GameSettings::Frame>();
    auto box2 = std::dynamic_pointer_cast<Gui::Button::Checkbox::Widget>(second->getCheckbox());
    EXPECT_FALSE(box2->isChecked());
    EXPECT_FALSE(LocalSettings::getUseHttp());
    page->setVisible(false);
    click(second, "Использовать HTTP-протокол");
    EXPECT_TRUE(box2->isChecked());
    EXPECT_TRUE(LocalSettings::getUseHttp());
    click(second, "Использовать HTTP-протокол");
    EXPECT_FALSE(LocalSettings::getUseHttp());
    click(second, "Назад");
    EXPECT_EQ(fake.last(), "goBack");
}

TEST_F(LoginPages, AccountManagementChangesThePasswordAndLeadsOn)
{
    auto page = makePage<Page::Manage::Frame>();
    auto oldLabel = findLabel(page, "Старый пароль:");
    ASSERT_TRUE(oldLabel);
    EXPECT_TRUE(shownOnScreen(oldLabel)); // the form is open after the build
    click(page, "Изменить");
    EXPECT_EQ(fake.last(), "actionChangePassword   c1"); // empty fields are sent as they are
    click(page, "Настройки игры");
    click(page, "Назад");
    EXPECT_EQ(fake.calls.size(), 3u);
    EXPECT_EQ(fake.calls[1], "showGameSettingsPage");
    EXPECT_EQ(fake.calls[2], "goBack");
    // A resize rebuilds the page with empty fields; the form shows again.
    fake.pageArea = cocos2d::CCSize(1100.0f, 700.0f);
    page->fitToPageArea();
    EXPECT_TRUE(shownOnScreen(findLabel(page, "Новый пароль:")));
    EXPECT_EQ(page->getHeight(), 700);
}

// The page's password fields listen on Model while they exist; the page
// and every block it built, also those a rebuild replaced, go with it.
TEST_F(LoginPages, AccountManagementLeavesNothingListeningWhenGone)
{
    const size_t before = Model::instance()->listenerCount();
    std::weak_ptr<Page::Manage::Frame> weakPage;
    {
        fake.pageArea = cocos2d::CCSize(1100.0f, 900.0f);
        auto page = std::make_shared<Page::Manage::Frame>(&fake, "title");
        page->init_construct();
        weakPage = page;
        EXPECT_GT(Model::instance()->listenerCount(), before);
        fake.pageArea = cocos2d::CCSize(1100.0f, 700.0f);
        page->fitToPageArea();
    }
    EXPECT_TRUE(weakPage.expired());
    EXPECT_EQ(Model::instance()->listenerCount(), before);
}

TEST_F(LoginPages, MergePageSendsTheOtherAccountAndForgetsItsPassword)
{
    auto page = makePage<Page::Merge::Frame>();
    EXPECT_TRUE(page->email.empty());
    EXPECT_EQ(page->getAccountsList()->getHeight(), 0);
    std::map<int64_t, Vesku::Login::User> users;
    users[5] = pageUser(5, "Moved", "c2", 1, 8);
    page->prepare("other@test.local", "op", Page::Users::fontColorMarkup("#00FF00", "other@test.local"), users);
    page->fitToPageArea();
    EXPECT_GT(page->getAccountsList()->getHeight(), 100);
    EXPECT_TRUE(findLabel(page, "Moved"));
    EXPECT_TRUE(findLabel(page->getDescriptionView(), "other@test.local"));
    click(page, "Далее");
    EXPECT_EQ(fake.last(), "actionMergeAccount other@test.local op c1");
    // The answer clears the credentials.
    Model::instance()->dispatchEvent(Evt::LoginActionLogin, EventParams());
    EXPECT_TRUE(page->password.empty());
    EXPECT_TRUE(page->email.empty());
    // Leaving the screen clears them too; an empty account still merges.
    page->prepare("third@test.local", "tp", "", {});
    page->setVisible(false);
    EXPECT_TRUE(page->password.empty());
    page->setVisible(true);
    page->prepare("third@test.local", "tp", "", {});
    click(page, "Далее");
    EXPECT_EQ(fake.last(), "actionMergeAccount third@test.local tp c1");
}

} // namespace
