#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/DragonformSettings.h"
#include "data/MobileVersions.h"
#include "data/PaymentSettings.h"
#include "data/SeaFightSettings.h"
#include "data/SeaportSettings.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

// The one-record tables read their fields straight from the file's top
// value; the indexes below are the ones the features pass to the getters.

TEST(MobileVersions, EveryFieldIsTextWhateverTheFileGives)
{
    struct Case {
        const char* what;
        core::Amf value;
        bool present;
        std::string text;
    };
    const Case cases[] = {
        {"double", 3.9, true, "3.9000"},
        {"integer", i(4), true, "4"},
        {"text", "3.8.9", true, "3.8.9"},
        {"true", true, true, "1"},
        {"false", false, true, "0"},
        {"object", object({{"a", i(1)}}), true, ""},
        {"empty text", "", true, ""},
        {"null", null(), false, ""},
        {"undefined", core::Amf(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MobileVersions v = readMobileVersions(object({{"clientMin", c.value}}));
        EXPECT_EQ(v.amfRecord().has(9), c.present);
        EXPECT_EQ(v.amfRecord().get<std::string>(9), c.text);
        EXPECT_EQ(v.clientMin(), c.text);
    }
}

TEST(MobileVersions, FieldsInTheirOrder)
{
    const char* const keys[] = {"iosMin",     "iosCurrent", "androidMin", "androidCurrent",
                                "amazonMin",  "amazonCurrent", "iosURL",  "amazonURL",
                                "androidURL", "clientMin",  "clientCurrent", "clientURL"};
    core::Amf src = core::Amf::makeArray();
    for (const char* k : keys)
        src[k] = std::string(k) + "!";
    const MobileVersions v = readMobileVersions(src);
    for (uint8_t index = 0; index < 12; ++index)
        EXPECT_EQ(v.amfRecord().get<std::string>(index), std::string(keys[index]) + "!");
    EXPECT_EQ(v.amfRecord().entryCount(), 12u);
}

TEST(OneRecordTables, ATopValueThatIsNotAnObjectGivesAnEmptyRecord)
{
    const core::Amf tops[] = {core::Amf(), null(), i(5), core::Amf("text"), array({i(1), i(2)}),
                              object({})};
    for (const core::Amf& top : tops) {
        SCOPED_TRACE(top.dump());
        EXPECT_TRUE(readSeaportSettings(top).amfRecord().empty());
        EXPECT_TRUE(readMobileVersions(top).amfRecord().empty());
        EXPECT_TRUE(readPaymentSettings(top).amfRecord().empty());
        EXPECT_TRUE(readDragonformSettings(top).amfRecord().empty());
    }
}

TEST(SeaportSettings, MembersOfOtherKindsAreConverted)
{
    struct Case {
        const char* what;
        core::Amf price;
        int32_t read;
    };
    const Case cases[] = {
        {"text", "12", 12},
        {"text with a tail", "12 coins", 12},
        {"double", 2.9, 2},
        {"negative double", -2.9, -2},
        {"true", true, 1},
        {"text without a number", "free", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SeaportSettings s = readSeaportSettings(object({{"shipRenamePrice", c.price}}));
        EXPECT_TRUE(s.amfRecord().has(7));
        EXPECT_EQ(s.amfRecord().get<int32_t>(7), c.read);
    }
}

TEST(SeaportSettings, CodeMapsAndTheCrewTemplate)
{
    const SeaportSettings s = readSeaportSettings(object({
        {"shipStates", array({i(10), i(20)})},
        {"dockStates", object({{"Idle", i(1)}, {"Busy", "2"}})},
        {"shipSlots", i(3)},
        {"partyTplId", i(7)},
        {"shipDismantlePercent", i(30)},
        {"arealinkToKraken", i(99)},
    }));
    const AmfRecord& r = s.amfRecord();
    EXPECT_EQ(r.get<AmfMap<int32_t>>(4), (AmfMap<int32_t>{{"0", 10}, {"1", 20}}));
    EXPECT_EQ(r.get<AmfMap<int32_t>>(2), (AmfMap<int32_t>{{"Busy", 2}, {"Idle", 1}}));
    // A plain number where a map belongs: the field is present and empty.
    EXPECT_TRUE(r.has(5));
    EXPECT_TRUE(r.get<AmfMap<int32_t>>(5).empty());
    EXPECT_FALSE(r.has(3));
    EXPECT_EQ(r.get<int32_t>(12), 7);
    EXPECT_EQ(r.get<int32_t>(14), 30);
    EXPECT_EQ(r.get<int32_t>(16), 99);
    EXPECT_EQ(s.partyTplId(), 7);
}

TEST(DragonformSettings, SlotMasksAttacksAndTheTransformCondition)
{
    const DragonformSettings d = readDragonformSettings(object({
        {"attr", "dragonform"},
        {"slotMask", object({})},
        {"spellPersonalId", object({{"fire", i(5)}, {"claw", i(5)}})},
        {"weaponSlotMask", 64.0},
        {"condTransform", object({{"func", "value.level"}})},
    }));
    const AmfRecord& r = d.amfRecord();
    EXPECT_EQ(r.get<std::string>(0), "dragonform");
    // An empty object is a present, empty map.
    EXPECT_TRUE(r.has(1));
    EXPECT_TRUE(r.get<AmfMap<int32_t>>(1).empty());
    EXPECT_EQ(r.get<int32_t>(2), 64);
    EXPECT_EQ(r.get<AmfMap<int32_t>>(3), (AmfMap<int32_t>{{"claw", 5}, {"fire", 5}}));
    EXPECT_TRUE(r.has(7));
    EXPECT_EQ(r.get<ExpressionTree>(7).kind, ExpressionTree::Call);
    EXPECT_FALSE(readDragonformSettings(object({})).amfRecord().has(7));
}

TEST(SeaFightSettings, TheRoundDurationReadsAsDouble)
{
    struct Case {
        core::Amf value;
        double read;
    };
    const Case cases[] = {
        {i(3), 3.0}, {2.5, 2.5}, {"1.5s", 1.5}, {"s", 0.0}, {true, 1.0}, {false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        const SeaFightSettings s = readSeaFightSettings(object({{"roundDuration", c.value}}));
        EXPECT_TRUE(s.amfRecord().has(0));
        EXPECT_DOUBLE_EQ(s.amfRecord().get<double>(0), c.read);
    }
}

TEST(PaymentSettings, StandardSumsAreKeyedByIntegerNames)
{
    const PaymentSettings p = readPaymentSettings(object({
        {"standartSums", object({{"100", i(1)}, {"+50", i(2)}, {"x", i(3)}, {"1.5", i(4)}})},
        {"fixPayments", "100,200,500"},
        {"minPayment", null()},
        {"pwUrl", "https://pay.example/"},
    }));
    const AmfRecord& r = p.amfRecord();
    EXPECT_EQ(r.get<AmfLongMap<int32_t>>(8), (AmfLongMap<int32_t>{{50, 2}, {100, 1}}));
    EXPECT_EQ(r.get<std::string>(7), "100,200,500");
    EXPECT_FALSE(r.has(6));
    EXPECT_EQ(r.get<int32_t>(6), 0);
    EXPECT_EQ(r.get<std::string>(12), "https://pay.example/");
    EXPECT_TRUE(readPaymentSettings(object({})).standartSums().empty());
}
