// A button symbol shown by a TSWFButtonPlayer: the animation's button
// state chooses the records drawn and the node's measured size.

#include "swf/TSWFButtonPlayer.h"

#include <gtest/gtest.h>

#include "SwfHostSupport.h"
#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfText.h"
#include "support/GLContextFixture.h"
#include "swf/TSWFAnimation.h"
#include "swf/display/button_character_instance.h"

namespace tswf_button_player_test {

using namespace swf_host_support;
using swfwriter::Rect;

// A 100 x 50 movie with the class "Menu" holding the button "ok": up a
// 20 x 10 rectangle, down 40 x 20, no record in the over state.
Bytes menuMovie()
{
    swfwriter::Movie m;
    m.setFrameSize(Rect::pixels(0, 0, 100, 50));
    const uint16_t small = m.defineRectangle(Rect::pixels(0, 0, 20, 10), swfwriter::Rgba{255, 0, 0, 255});
    const uint16_t large = m.defineRectangle(Rect::pixels(0, 0, 40, 20), swfwriter::Rgba{0, 0, 255, 255});
    std::vector<swfwriter::ButtonRecord> records(2);
    records[0].characterId = small;
    records[0].up = true;
    records[0].hitTest = true;
    records[1].characterId = large;
    records[1].down = true;
    const uint16_t button = m.takeId();
    m.tag(swfwriter::kDefineButton2, swfwriter::defineButton2Payload(button, records, {}));
    swfwriter::Timeline menu;
    swfwriter::Placement p;
    p.characterId = button;
    p.name = "ok";
    menu.placeObject2(p);
    menu.showFrame();
    const uint16_t menuId = m.defineSprite(menu);
    m.symbolClass({{menuId, "Menu"}});
    m.showFrame();
    return m.bytes();
}

struct TSWFButtonPlayerTest : testsupport::GLContextFixture {
    void SetUp() override
    {
        testsupport::GLContextFixture::SetUp();
        useEnvironment();
        definition = definitionOf("player/menu.swf?ux=1", menuMovie());
        ASSERT_TRUE(definition && definition->isPrepared());
    }
    void TearDown() override
    {
        definition.reset();
        TAnimationsManager::instance()->clear();
        testsupport::GLContextFixture::TearDown();
    }
    std::shared_ptr<TSWFDefinition> definition;
};

TEST_F(TSWFButtonPlayerTest, StatesResizeTheNode)
{
    const auto node = TSWFButtonPlayer::create(definition, "Menu", "ok", "");
    ASSERT_TRUE(node);
    TSWFAnimation& a = *node->getAnimation();
    auto* button = dynamic_cast<gameswf::button_character_instance*>(a.shown.get());
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(a.size[0], 20);
    EXPECT_FLOAT_EQ(a.size[1], 10);
    struct Case {
        int state;
        float width, height;
    };
    for (const Case& c : {Case{1, 40, 20}, Case{2, 0, 0}, Case{0, 20, 10}, Case{1, 40, 20}}) {
        SCOPED_TRACE(c.state);
        a.setButtonState(c.state);
        EXPECT_EQ(button->get_mouse_state(), c.state);
        EXPECT_FLOAT_EQ(a.size[0], c.width);
        EXPECT_FLOAT_EQ(a.size[1], c.height);
    }
    // Nothing shown: the state setter does nothing.
    TSWFAnimation empty(definition);
    empty.setButtonState(1);
    EXPECT_FALSE(empty.shown);
}

} // namespace tswf_button_player_test
