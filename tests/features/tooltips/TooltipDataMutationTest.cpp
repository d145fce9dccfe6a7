#include "core/Amf.h"
#include "data/ItemData.h"
#include "data/NpcItem.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIBaseAlt.h"
#include "player/TargetObjectVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Mutates a text with the characters that matter to the parsers: separators,
// brackets, colons, signs, digits and letters.
std::string mutatedText(std::mt19937& rng, std::string text)
{
    static const std::string alphabet = ",{}:/ -+0123456789.eidtypsrcubactionNnfx9999999999";
    std::uniform_int_distribution<int> ops(1, 12);
    const int count = ops(rng);
    for (int i = 0; i < count; ++i) {
        const size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        switch (rng() % 4) {
        case 0: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
        case 1:
            if (!text.empty())
                text.erase(std::min(at, text.size() - 1), 1);
            break;
        case 2: text.insert(at, std::string(rng() % 40, "/,:{}"[rng() % 5])); break;
        default:
            if (!text.empty())
                text[std::min(at, text.size() - 1)] = alphabet[rng() % alphabet.size()];
        }
    }
    return text;
}

TEST(TooltipDataMutationTest, TargetRecordsReadHostileHilightsWithinTheirLength)
{
    const std::vector<std::string> seeds = {
        "type:bot, src:12, id:5/7, iconX:1.5, iconY:-2",
        "type:areaLink, subType:buyInNonGlobalStore, action:take, id:3, npcAreaLinkId:77",
        "{type:interface, status:{a,b}}, id:1/2/3/, src:+4",
        "id:2147483648/-2147483649/abc//9",
        "",
    };
    std::mt19937 rng(20261218);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = mutatedText(rng, seeds[size_t(round) % seeds.size()]);
        TargetObjectVO plain;
        plain.parse(text);
        TargetShopAreaLinkVO shop;
        shop.parse(text);
        // Never more ids than "/"-separated parts of the whole text.
        const size_t parts = size_t(std::count(text.begin(), text.end(), '/')) + 1;
        EXPECT_LE(plain.getIds().size(), parts) << text;
        if (plain.getIds().size() == 1)
            EXPECT_EQ(plain.getId(), plain.getIds().front()) << text;
        else
            EXPECT_EQ(plain.getId(), 0) << text;
        EXPECT_EQ(shop.getType(), "areaLink");
        EXPECT_EQ(shop.getStatus(), "use");
        if (plain.getSubType() == "buyInNonGlobalStore")
            EXPECT_EQ(plain.getAction(), "buy");
    }
}

class TooltipCellDataMutationTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        core::Amf tpl = core::Amf::makeArray();
        tpl["id"] = core::Amf(1);
        tpl["title"] = core::Amf(std::string("Меч"));
        tpl["slotId"] = core::Amf(3);
        tpl["maxCharge"] = core::Amf(4);
        tpl["maxDurability"] = core::Amf(10);
        AmfLongMap<ItemTpl> tpls;
        tpls[1] = ItemTpl::fromAmf(tpl);
        World::instance().setItemTpls(std::move(tpls));
    }
    void TearDown() override
    {
        World::instance().setItemTpls({});
        GuiTestScreen::TearDown();
    }
};

// Every key of the item tooltip gets values of random types and ranges; the
// tooltip is built and updated without failing, whatever they hold.
TEST_F(TooltipCellDataMutationTest, CellDataOfAnyShapeBuildsATooltip)
{
    const char* const keys[] = {"itemTplId", "grey", "itemData", "compareItem", "compareText",
                                "compareTextColorR", "compareTextColorG", "compareTextColorB", "showNpcPrice",
                                "npcItem", "buffExpireTime", "place", "type"};
    const int32_t ints[] = {0, 1, -1, 2, 3, 255, 256, -256, INT32_MAX, INT32_MIN};
    const double doubles[] = {0.0, -1.0, 1e300, -1e300, 1.0e12, 0.5};
    std::mt19937 rng(1218);
    auto manager = GUIAltManager::create();
    gui->addWidget(manager, 0, 0.0f);
    for (int round = 0; round < 300; ++round) {
        EventParams data;
        data["type"] = std::string("cell");
        for (const char* key : keys) {
            switch (rng() % 7) {
            case 0: break;
            case 1: data[key] = ints[rng() % 10]; break;
            case 2: data[key] = doubles[rng() % 6]; break;
            case 3: data[key] = mutatedText(rng, "auction"); break;
            case 4: data[key] = (rng() & 1) != 0; break;
            case 5: {
                core::Amf item = core::Amf::makeArray();
                item["id"] = core::Amf(mutatedText(rng, "x"));
                item["itemTplId"] = core::Amf(ints[rng() % 10] % 3);
                item["charge"] = core::Amf(ints[rng() % 10]);
                item["durability"] = core::Amf(ints[rng() % 10]);
                item["expireTime"] = core::Amf(doubles[rng() % 6]);
                item["slot"] = core::Amf(ints[rng() % 10]);
                data[key] = ItemData::fromAmf(item);
                break;
            }
            default: {
                core::Amf offer = core::Amf::makeArray();
                offer["id"] = core::Amf(ints[rng() % 10]);
                offer["price"] = core::Amf(ints[rng() % 10]);
                data[key] = NpcItem::fromAmf(offer);
            }
            }
        }
        // Half the rounds show the known template.
        if (round % 2 == 0)
            data["itemTplId"] = int32_t(1);
        const int32_t id = manager->showAlt(nullptr, data);
        if (id != 0) {
            ASSERT_TRUE(manager->currentAlt());
            manager->currentAlt()->clientUpdate(0.016f);
        }
        manager->hideAlt(id);
        EXPECT_EQ(manager->getChildCount(), 0);
    }
}

} // namespace
