#include <gtest/gtest.h>

#include <boost/optional/optional_io.hpp>

#include "data/DataTestSupport.h"
#include "data/IdEvents.h"
#include "data/QueueRequest.h"
#include "data/QueueUpdated.h"
#include "data/QueuesInfo.h"
#include "data/UserQueue.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(QueueData, InfoViews)
{
    struct Case {
        const char* what;
        core::Amf info;
        bool present;
        boost::optional<AmfLongMap<int32_t>> numeric;
        boost::optional<AmfMap<int32_t>> named;
    };
    const Case cases[] = {
        {"object with an integer and a text key", object({{"1", i(5)}, {"x", i(2)}}), true,
         AmfLongMap<int32_t>{{1, 5}}, AmfMap<int32_t>{{"1", 5}, {"x", 2}}},
        {"array of two", array({i(7), i(8)}), true, AmfLongMap<int32_t>{{0, 7}, {1, 8}},
         AmfMap<int32_t>{{"0", 7}, {"1", 8}}},
        {"only text keys", object({{"x", i(2)}}), true, boost::none, AmfMap<int32_t>{{"x", 2}}},
        {"empty object", object({}), true, boost::none, boost::none},
        {"null", null(), true, boost::none, boost::none},
        {"a number", i(3), true, boost::none, boost::none},
        {"missing", core::Amf(), false, boost::none, boost::none},
    };
    for (const Case& c : cases) {
        core::Amf src = object({{"id", i(9)}});
        if (c.present)
            src["info"] = c.info;
        QueueData q = readQueueData(src);
        EXPECT_EQ(q.id(), 9) << c.what;
        EXPECT_TRUE(q.getNumericInfo() == c.numeric) << c.what;
        EXPECT_TRUE(q.getNamedInfo() == c.named) << c.what;
    }
}

TEST(QueueData, OptionalFieldsAndConversions)
{
    QueueData q = readQueueData(object({{"id", "4"},
                                        {"startTime", 1.5},
                                        {"bid", 2.9},
                                        {"minBid", true},
                                        {"place", null()},
                                        {"teamInfo", object({{"1", object({{"2", i(3)}})}})}}));
    EXPECT_EQ(q.id(), 4);
    EXPECT_EQ(q.startTime(), boost::optional<double>(1.5));
    EXPECT_EQ(q.bid(), boost::optional<int32_t>(2));
    EXPECT_EQ(q.minBid(), boost::optional<int32_t>(1));
    EXPECT_FALSE(q.place());
    EXPECT_FALSE(q.teamId());
    ASSERT_TRUE(q.teamInfo());
    EXPECT_EQ(q.teamInfo()->at(1).at(2), 3);
    EXPECT_FALSE(q.kindInfo());
}

TEST(QueueData, CopyingCarriesAbsentViews)
{
    QueueData withViews = readQueueData(object({{"info", object({{"a", i(1)}})}}));
    QueueData without = readQueueData(object({{"id", i(1)}}));
    ASSERT_TRUE(withViews.getNamedInfo());
    withViews = without;
    EXPECT_FALSE(withViews.getNamedInfo());
    EXPECT_FALSE(withViews.getNumericInfo());
    EXPECT_EQ(withViews.id(), 1);
}

TEST(QueueEvents, CodesAndPayloads)
{
    core::Amf msg = object({{"evt", "queueInfo"}, {"id", i(5)}, {"teamId", i(2)}, {"expireTime", 12.5}});
    QueueInfo info(msg);
    QueueUpdated updated(msg);
    EXPECT_EQ(info.code, 69);
    EXPECT_EQ(updated.code, 70);
    EXPECT_EQ(info.getRecord().id(), 5);
    EXPECT_EQ(updated.getRecord().teamId(), boost::optional<int32_t>(2));

    QueueRequest request(msg);
    EXPECT_EQ(request.code, 73);
    EXPECT_EQ(request.getId(), 5);
    EXPECT_EQ(request.getExpireTime(), 12.5);

    core::Amf bare = object({{"evt", "queueDeclined"}});
    EXPECT_EQ(QueueDeclined(bare).getId(), 0);
    EXPECT_EQ(QueueDeclined(bare).code, 71);
    EXPECT_EQ(QueueHidden(msg).getId(), 5);
    EXPECT_EQ(QueueHidden(msg).code, 72);
    EXPECT_EQ(QueueRequest(bare).getExpireTime(), 0.0);
}

TEST(QueueEvents, QueuesInfoReadsTheListByKey)
{
    QueuesInfo reply(object({{"queueList", object({{"3", object({{"id", i(3)}})},
                                                   {"x", object({{"id", i(4)}})},
                                                   {"-1", object({{"id", i(-1)}, {"info", array({i(1)})}})}})}}));
    EXPECT_EQ(reply.code, 68);
    const AmfLongMap<QueueData>& list = reply.getQueues();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(3).id(), 3);
    EXPECT_TRUE(list.at(-1).getNumericInfo() == AmfLongMap<int32_t>({{0, 1}}));
    EXPECT_TRUE(QueuesInfo(object({})).getQueues().empty());
}

TEST(UserQueue, SettersReplaceWholeTables)
{
    UserQueue q;
    EXPECT_TRUE(q.getNumericInfo().empty());
    EXPECT_FALSE(q.joined());
    q.set<UserQueue::Field::joined>(true);
    q.set<UserQueue::Field::bid>(7);
    q.setNamedInfo(AmfMap<int32_t>{{"a", 1}, {"b", 2}});
    q.setNamedInfo(AmfMap<int32_t>{{"c", 3}});
    EXPECT_TRUE(q.joined());
    EXPECT_EQ(q.bid(), 7);
    EXPECT_EQ(q.getNamedInfo(), (AmfMap<int32_t>{{"c", 3}}));
}
