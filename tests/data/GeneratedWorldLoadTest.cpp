// Seen working: the small generated world travels from the local server over
// HTTPS with the project's downloader into World through the store's parse
// and store functions, and World's queries answer over it.

#include "support/LocalServerProcess.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"

#include "core/Amf.h"
#include "data/StaticTableLoader.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "data/ItemSourceInfo.h"
#include "resources/BundleFiles.h"
#include "network/CurlClient.h"
#include "player/UserVO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using testsupport::binaryDir;
using testsupport::LocalServerProcess;

TEST(GeneratedWorld, LoadsOverHttpsAndAnswersQueries)
{
    testsupport::TempDir cache;
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    LocalServerProcess server({"--world", binaryDir() + "/worlds/small"});
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    const core::Amf enter = testsupport::enterOverHttps(server);
    const std::string host = enter["game_domain"].toString();
    ASSERT_EQ(host.rfind("https://", 0), 0u);
    const auto doc = testsupport::fetchWithDownloader(host, enter["config"].toString());
    ASSERT_TRUE(doc.ok);
    const core::Amf config = testsupport::decodeAmf(doc.bytes);
    EXPECT_EQ(testsupport::loadWorldTables(host, config), 184u);
    Vesku::Network::CurlClient::setCaBundle("");

    World& w = World::instance();
    EXPECT_EQ(w.getItemTpls().size(), 60u);
    EXPECT_EQ(w.getNpcItems().size(), 120u);
    EXPECT_EQ(w.getAreas().size(), 20u);
    EXPECT_EQ(w.getSettings().globalStoreNpc(), 1);
    EXPECT_EQ(w.getSettings().tradeMinLevel(), 10);
    EXPECT_EQ(w.getEnumValue("moneyType", "real"), 2);
    EXPECT_EQ(w.getEnumValue("slotMask", "tool"), 1 << 10);
    EXPECT_FALSE(w.getTranslation().empty());

    // The queries of the static data over the loaded world.
    w.deleteUser();
    w.resetStaticDataIndexes();
    w.setAreaLinks(AmfLongMap<AreaLink>(w.getAreaLinks()));
    w.buildOffersIndex();
    EXPECT_EQ(w.getEnumName("moneyType", 2), "real");
    EXPECT_EQ(w.getEnumName("quality", 5), "Unique");
    EXPECT_NE(w.getChatChannelByName("user"), nullptr);
    EXPECT_EQ(w.getSlotsByMask(0).size(), 12u);
    const Slot* rightHand = w.getSlotByMask(w.getEnumValue("slotMask", "rightHand"));
    ASSERT_NE(rightHand, nullptr);
    size_t visibleOffers = 0, found = 0;
    for (const auto& o : w.getNpcItems()) {
        visibleOffers += w.isNpcItemVisible(&o.second) ? 1 : 0;
        found += w.findNpcItem(o.second.npcId(), o.second.itemTplId()) ? 1 : 0;
    }
    EXPECT_GT(visibleOffers, 0u);
    EXPECT_LT(visibleOffers, w.getNpcItems().size());
    EXPECT_GT(found, 0u);
    // A fresh player of level 60 gets advice for the right hand and the head.
    w.getUser().level = 60;
    const auto advice = w.getRecommendedStoreItems({rightHand, w.getSlotByMask(1)});
    EXPECT_FALSE(advice.empty());
    for (const RecommendedStoreItem& item : advice)
        EXPECT_TRUE(item.source.hasSource()) << item.itemTplId;
    // The first areas form a ring of links: every area reaches every other.
    std::vector<int32_t> path;
    EXPECT_GT(w.findAreaPathByCost(1, 10, 0, path) + w.findAreaPathByAgility(1, 10, 0, path), 0);
    std::vector<const FarmPoint*> points;
    w.getFarmPointsOfGroup(w.getFarmPoints().begin()->second.farmPointGroupId(), points);
    EXPECT_FALSE(points.empty());
    EXPECT_TRUE(testsupport::readFile(introVideoListPath()).size() > 3);
}
