#include <gtest/gtest.h>

#include <string>

#include "data/AchievementMobile.h"
#include "data/AreaPreloader.h"
#include "data/Attr.h"
#include "data/ChatChannel.h"
#include "data/Chest.h"
#include "data/ClanRoleAccess.h"
#include "data/DataTestSupport.h"
#include "data/FarmPoint.h"
#include "data/FarmPointGroup.h"
#include "data/FarmResource.h"
#include "data/FashionBgTpl.h"
#include "data/FashionTpl.h"
#include "data/FightIcon.h"
#include "data/GagPeriod.h"
#include "data/GagReason.h"
#include "data/IntroVideo.h"
#include "data/LeaderboardMobile.h"
#include "data/MsgType.h"
#include "data/PartyDropMode.h"
#include "data/PartyRole.h"
#include "data/PayType.h"
#include "data/SeaFightTpl.h"
#include "data/ShipKind.h"
#include "data/ShipTpl.h"
#include "data/SkeletonTpl.h"
#include "data/SmsNumber.h"
#include "data/TemplateInjuryTpl.h"
#include "data/TemplateKind.h"

using datatest::array;
using datatest::i;
using datatest::object;

namespace static_record_indexes {

using Reader = AmfRecord (*)(const core::Amf&);

template <class R>
AmfRecord recordOf(const core::Amf& source)
{
    return R::fromAmf(source).amfRecord();
}

} // namespace static_record_indexes

using static_record_indexes::Reader;
using static_record_indexes::recordOf;

// The places where one member name sits at different indexes, or is read as
// a different type, in tables that look alike. The indexes are the ones the
// features use, written out here rather than taken from the field lists.
TEST(StaticRecordIndexes, NumbersAtTheirIndexes)
{
    struct Case {
        const char* what;
        Reader read;
        core::Amf source;
        uint8_t index;
        int32_t value;
    };
    const Case cases[] = {
        {"ship kind code before id", recordOf<ShipKind>, object({{"code", i(5)}, {"id", i(7)}}), 0, 5},
        {"ship kind id second", recordOf<ShipKind>, object({{"code", i(5)}, {"id", i(7)}}), 1, 7},
        {"ship template kind", recordOf<ShipTpl>, object({{"kind", i(4)}}), 9, 4},
        {"fashion price", recordOf<FashionTpl>, object({{"price", i(80)}}), 8, 80},
        {"fashion money type", recordOf<FashionTpl>, object({{"moneyType", i(2)}}), 9, 2},
        {"background price", recordOf<FashionBgTpl>, object({{"price", i(80)}}), 6, 80},
        {"background money type", recordOf<FashionBgTpl>, object({{"moneyType", i(2)}}), 7, 2},
        {"point concurrent is a number", recordOf<FarmPoint>, object({{"concurrent", i(3)}}), 8, 3},
        {"pay type currency is a number", recordOf<PayType>, object({{"currency", "840"}}), 7, 840},
        {"party role code is a number", recordOf<PartyRole>, object({{"code", "2"}}), 3, 2},
        {"gag reason period is an id", recordOf<GagReason>, object({{"period", 1.9}}), 2, 1},
        {"drop mode number first", recordOf<PartyDropMode>, object({{"dropMode", i(2)}}), 0, 2},
        {"permission code first", recordOf<ClanRoleAccess>, object({{"code", i(6)}}), 0, 6},
        {"skeleton type", recordOf<SkeletonTpl>, object({{"type", i(12)}}), 1, 12},
        {"kind start area", recordOf<Template::Kind>, object({{"startArea", i(44)}}), 3, 44},
        {"injury item template", recordOf<Template::InjuryTpl>, object({{"itemTplId", i(9)}}), 4, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AmfRecord r = c.read(c.source);
        EXPECT_TRUE(r.has(c.index));
        EXPECT_EQ(r.get<int32_t>(c.index), c.value);
    }
}

TEST(StaticRecordIndexes, TextsAtTheirIndexes)
{
    struct Case {
        const char* what;
        Reader read;
        core::Amf source;
        uint8_t index;
        std::string value;
    };
    const Case cases[] = {
        {"kind title first", recordOf<Template::Kind>, object({{"title", "Orcs"}}), 0, "Orcs"},
        {"injury title second", recordOf<Template::InjuryTpl>, object({{"title", "Cut"}}), 1, "Cut"},
        {"fashion icon", recordOf<FashionTpl>, object({{"icon", "f.png"}}), 6, "f.png"},
        {"background icon", recordOf<FashionBgTpl>, object({{"icon", "b.png"}}), 5, "b.png"},
        {"sms currency is a text", recordOf<SmsNumber>, object({{"currency", i(840)}}), 5, "840"},
        {"attribute code is a text", recordOf<Attr>, object({{"code", i(2)}}), 2, "2"},
        {"resource type code", recordOf<FarmResource>, object({{"farmResourceTypeId", "meat"}}), 5, "meat"},
        {"crystal colour", recordOf<FarmResource>, object({{"mapIconType", "red"}}), 6, "red"},
        {"channel colour is plain text", recordOf<ChatChannel>, object({{"textColor", "#000000"}}), 3,
         "#000000"},
        {"skeleton file", recordOf<SkeletonTpl>, object({{"fileAndroid", "sk.zip"}}), 2, "sk.zip"},
        {"intro video file", recordOf<IntroVideo>, object({{"videoDesktop", "intro.mp4"}}), 1, "intro.mp4"},
        {"fight icon picture first", recordOf<FightIcon>, object({{"urlMobile", "i.png"}}), 0, "i.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AmfRecord r = c.read(c.source);
        EXPECT_TRUE(r.has(c.index));
        EXPECT_EQ(r.get<std::string>(c.index), c.value);
    }
}

TEST(StaticRecordIndexes, FlagsAndDoublesAtTheirIndexes)
{
    EXPECT_TRUE(recordOf<FarmPointGroup>(object({{"concurrent", i(3)}})).get<bool>(5));
    EXPECT_FALSE(recordOf<FarmPointGroup>(object({{"concurrent", i(0)}})).get<bool>(5));
    EXPECT_TRUE(recordOf<FarmPoint>(object({{"noShowCapacity", true}})).get<bool>(10));
    EXPECT_DOUBLE_EQ(recordOf<GagPeriod>(object({{"period", 1.9}})).get<double>(2), 1.9);
    EXPECT_DOUBLE_EQ(recordOf<MsgType>(object({{"order", "2.5"}})).get<double>(2), 2.5);
    EXPECT_DOUBLE_EQ(recordOf<PayType>(object({{"order", 1.25}})).get<double>(1), 1.25);
    EXPECT_DOUBLE_EQ(recordOf<Template::InjuryTpl>(object({{"injuryHealK", 1.5}})).get<double>(7), 1.5);
    EXPECT_DOUBLE_EQ(recordOf<Template::InjuryTpl>(object({})).get<double>(7), 0.0);
}

TEST(StaticRecordIndexes, TablesWithoutAnIdFieldIgnoreAnId)
{
    struct Case {
        const char* what;
        Reader read;
    };
    const Case cases[] = {
        {"kinds", recordOf<Template::Kind>},           {"fight icons", recordOf<FightIcon>},
        {"skeletons", recordOf<SkeletonTpl>},          {"area preloaders", recordOf<AreaPreloader>},
        {"chat channels", recordOf<ChatChannel>},      {"intro videos", recordOf<IntroVideo>},
        {"sea-fight templates", recordOf<SeaFightTpl>}, {"party drop modes", recordOf<PartyDropMode>},
        {"clan permissions", recordOf<ClanRoleAccess>}, {"achievements", recordOf<AchievementMobile>},
        {"leaderboards", recordOf<LeaderboardMobile>}, {"chests", recordOf<Chest>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.read(object({{"id", i(9)}})).empty());
    }
}

TEST(StaticRecordIndexes, CaptionsKeepTheirIntegerKeys)
{
    const AmfRecord fromObject =
        recordOf<AreaPreloader>(object({{"captions", object({{"0", "a"}, {"x", "b"}, {"1", i(2)}})}}));
    EXPECT_EQ(fromObject.get<AmfLongMap<std::string>>(1), (AmfLongMap<std::string>{{0, "a"}, {1, "2"}}));
    const AmfRecord fromArray = recordOf<AreaPreloader>(object({{"captions", array({"a", "b"})}}));
    EXPECT_EQ(fromArray.get<AmfLongMap<std::string>>(1), (AmfLongMap<std::string>{{0, "a"}, {1, "b"}}));
    const AmfRecord ammo = recordOf<SeaFightTpl>(object({{"ammoTplIds", object({{"7", i(1)}, {"9", i(1)}})}}));
    EXPECT_EQ(ammo.get<AmfLongMap<int32_t>>(5), (AmfLongMap<int32_t>{{7, 1}, {9, 1}}));
}
