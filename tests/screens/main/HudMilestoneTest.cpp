// The game screen fed by the local game server's built-in scenario: log in
// with the README account, enter the second shard's character, hand the
// player's state from the enter reply to the player model, enter the
// location screen and check the HUD by pixels and the server's log.
#include "app/GuiScale.h"
#include "core/Amf.h"
#include "core/Base64.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/hud/GUIButtonPanelItem.h"
#include "features/hud/GUIShopButton.h"
#include "features/hud/GUIItemCells.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/widgets/GUILazySprite.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/LocalGameScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

namespace {

// The user state that the game server sends with the enter reply.
struct MilestoneUserInfo : EventListener {
    MilestoneUserInfo() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~MilestoneUserInfo() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto e = getAnyValue<std::shared_ptr<BaseEvent>>(p, "evt", nullptr); e && e->name == "userInfo")
            data = e->data;
    }
    core::Amf data;
};

core::Amf milestoneDecodeCustom(const core::Amf& text)
{
    Base64Decoder decoder;
    uint32_t length = 0;
    const uint8_t* bytes = decodeBase64(decoder, text.toString(), &length);
    core::Amf value;
    if (bytes)
        value.decode(bytes, int32_t(length));
    return value;
}

std::vector<int32_t> milestoneList(const core::Amf& articles)
{
    std::vector<int32_t> list;
    for (int i = 0; const core::Amf* v = articles.find(std::to_string(i)); ++i)
        list.push_back(v->toInt());
    return list;
}

// What the player model takes from the user state that the HUD reads.
void milestoneFeedPlayer(const core::Amf& info)
{
    UserVO& user = World::instance().getUser();
    user.level = info["level"].toInt();
    for (const auto& [name, value] : info["skills"].members())
        user.skills[name] = value.toDouble();
    CpyItemsCL::Map items;
    AmfLongMap<ItemTpl> tpls;
    for (const auto& [id, value] : info["items"].members()) {
        items[id] = ItemData::fromAmf(value);
        core::Amf tpl = core::Amf::makeArray();
        tpl["id"] = value["itemTplId"].toInt();
        tpl["weight"] = 1;
        tpls[value["itemTplId"].toInt()] = ItemTpl::fromAmf(tpl);
    }
    World::instance().setItemTpls(std::move(tpls));
    const_cast<Bag&>(user.getBag()).setItems(items);
    const core::Amf& custom = info["customData"];
    user.belt = milestoneList(milestoneDecodeCustom(custom["beltArticles"]));
    user.linked = milestoneList(milestoneDecodeCustom(custom["linkedArticles"]));
    user.moroksBelt = milestoneList(milestoneDecodeCustom(custom["moroksBeltArticles"]));
    user.bottomPanelSettingsMobile = milestoneDecodeCustom(custom["bottomPanelSettingsMobile"]);
    user.globalSettings = milestoneDecodeCustom(custom["globalSettings"]);
}

class HudMilestone : public testsupport::LocalGameScreen {
protected:
    bool pump(const std::function<bool()>& done)
    {
        return testsupport::pumpUntil([&] {
            frame();
            return done();
        });
    }
};

TEST_F(HudMilestone, TheScenariosPlayerEntersTheLocationScreenWithItsHud)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    MilestoneUserInfo userInfo;
    ASSERT_TRUE(testsupport::logInToLocalServer(server, 1));
    VeskuServer::instance().enter();
    ASSERT_TRUE(pump([&] { return userInfo.data.isArray(); }));
    milestoneFeedPlayer(userInfo.data);

    guiScale = 0.125f;
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    gui->applyStoredSetting("bottomPanelSettingsMobile");
    frames(3);
    EXPECT_FALSE(gui->getLoginFrame());
    EXPECT_FALSE(gui->getLoadFrame());

    const auto& bottom = gui->getBottomPanel();
    ASSERT_TRUE(bottom);
    // The belt holds the scenario's two belt items with their belt counts;
    // the moroks belt shows its strip and the second slider.
    EXPECT_EQ(bottom->getBeltCells()->filledCount(), 2);
    EXPECT_EQ(bottom->getBeltCells()->countAt(0), 2);
    EXPECT_EQ(bottom->getBeltCells()->countAt(1), 1);
    EXPECT_TRUE(bottom->getMoroksBeltList()->isVisible());
    EXPECT_TRUE(bottom->getRightSlider()->isVisible());
    EXPECT_EQ(bottom->getLinkedCells()->filledCount(), 2);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    root->visit();
    auto pixelOf = [&](GUIWidget& w) {
        const cocos2d::CCPoint p =
            w.convertToWorldSpace(cocos2d::CCPoint(float(w.getWidth()) / 2.0f, float(w.getHeight()) / 2.0f));
        return readPixel(int(p.x), int(p.y));
    };
    auto near = [](const testsupport::Rgba& c, int r, int g, int b) {
        return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
    };
    const auto chat = pixelOf(*bottom->getChatButton());
    EXPECT_TRUE(near(chat, 0xA0, 0x4A, 0x3A)) << chat;
    const auto slider = pixelOf(*bottom->getLeftSlider());
    EXPECT_TRUE(near(slider, 0x5E, 0x8A, 0x4A)) << slider;
    const auto icon = pixelOf(*gui->getButtonPanel()->findItem("auction")->getIcon());
    EXPECT_TRUE(near(icon, 0xC8, 0x9A, 0x48)) << icon;

    // The server saw the script's log-in and enter with the chosen character
    // and the game's "enter".
    const std::string log = server.log();
    EXPECT_NE(log.find("script login"), std::string::npos) << log;
    EXPECT_NE(log.find("script enter"), std::string::npos) << log;
    EXPECT_NE(log.find("1002"), std::string::npos) << log;
    EXPECT_NE(log.find("<< enter"), std::string::npos) << log;
}

} // namespace
