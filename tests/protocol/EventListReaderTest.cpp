#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "protocol/EventListReader.h"

namespace eventListReaderTest {

core::Amf evt(const char* name) { return datatest::object({{"evt", name}}); }

std::vector<std::string> names(const BaseEvent::List& list)
{
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e->name + "@" + std::to_string(e->position));
    return out;
}

} // namespace eventListReaderTest

TEST(EventListReader, OrdersByIntegerKeyAndDropsWhatIsNoEvent)
{
    using namespace eventListReaderTest;
    using Names = std::vector<std::string>;
    core::Amf mixed = datatest::array({evt("newLogin"), evt("noSuchEvent"), evt("reset")});
    mixed["5"] = evt("fightState"); // named members of an array are ignored

    core::Amf byName = core::Amf::makeArray();
    byName["10"] = evt("mana");
    byName["9"] = evt("rage");
    byName["x"] = evt("heal");
    byName["-1"] = evt("damage");
    byName["07"] = evt("oppNew");
    byName["7"] = evt("oppWait"); // same key as "07", later in name order

    struct Case {
        core::Amf events;
        Names expected;
    };
    const Case cases[] = {
        {core::Amf(), {}},
        {datatest::null(), {}},
        {core::Amf("events"), {}},
        {datatest::array({}), {}},
        {mixed, {"newLogin@0", "reset@2"}},
        {byName, {"damage@-1", "oppWait@7", "rage@9", "mana@10"}},
        {datatest::array({datatest::i(3), core::Amf("x"), datatest::null(), evt("bgLeave")}), {"bgLeave@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events.dump());
        std::shared_ptr<BaseEvent::List> list = readEventList(c.events, 1234.5);
        ASSERT_TRUE(list);
        EXPECT_EQ(names(*list), c.expected);
        for (const auto& e : *list) {
            EXPECT_EQ(e->time, 1234.5);
            EXPECT_FALSE(e->subEvents);
        }
    }
}

TEST(EventListReader, NestedListsBelongToTheirCarrier)
{
    using namespace eventListReaderTest;
    core::Amf carrier = evt("fightInfo");
    carrier["events"] = datatest::array({evt("newRound"), evt("mana")});
    core::Amf withNull = evt("bgInfo");
    withNull["events"] = datatest::null();
    std::shared_ptr<BaseEvent::List> list = readEventList(datatest::array({carrier, withNull, evt("rage")}), 77.0);
    ASSERT_EQ(names(*list), (std::vector<std::string>{"fightInfo@0", "bgInfo@1", "rage@2"}));
    const auto& nested = (*list)[0]->subEvents;
    ASSERT_TRUE(nested);
    EXPECT_EQ(names(*nested), (std::vector<std::string>{"newRound@0", "mana@1"}));
    for (const auto& e : *nested)
        EXPECT_EQ(e->time, 77.0);
    ASSERT_TRUE((*list)[1]->subEvents);
    EXPECT_TRUE((*list)[1]->subEvents->empty());
    EXPECT_FALSE((*list)[2]->subEvents);
}

TEST(EventListReader, NestingDeeperThanTheBoundIsIgnored)
{
    using namespace eventListReaderTest;
    // A chain far deeper than any real message: each event carries the next.
    core::Amf chain = datatest::array({evt("mana")});
    for (int i = 0; i < 200; ++i) {
        core::Amf e = evt("mana");
        e["events"] = chain;
        chain = datatest::array({e});
    }
    std::shared_ptr<BaseEvent::List> list = readEventList(chain, 0.0);
    int depth = 0;
    while (list && !list->empty()) {
        ++depth;
        list = list->front()->subEvents;
    }
    EXPECT_EQ(depth, MaxEventListDepth);
}
