#include <gtest/gtest.h>

#include "data/RecordEvents.h"
#include "data/DataTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(ComplaintEvent, KeepsFromWhole)
{
    core::Amf from = object({{"nick", "al"}, {"msg", object({{"text", "hey"}})}});
    Complaint withObject(object({{"evt", "complaint"}, {"from", from}, {"to", array({"bob", "cy"})}, {"channel", "2"}}));
    EXPECT_EQ(withObject.code, 153);
    EXPECT_EQ(withObject.getRecord().from(), from);
    EXPECT_EQ(withObject.getRecord().to(), (AmfLongMap<std::string>{{0, "bob"}, {1, "cy"}}));
    EXPECT_EQ(withObject.getRecord().channel(), 2);

    Complaint withNumber(object({{"from", i(5)}}));
    EXPECT_EQ(withNumber.getRecord().from(), i(5));

    Complaint without(object({{"author", "al"}}));
    EXPECT_TRUE(without.getRecord().from().isUndefined());
    Complaint withNull(object({{"from", null()}}));
    EXPECT_FALSE(withNull.getRecord().has<ComplaintData::Field::from>());
}

TEST(MentorEvents, TicketAndGroup)
{
    MentorsTicketAdded ticket(object({{"id", i(3)}, {"user", object({{"nick", "al"}})}, {"time", i(100)}}));
    EXPECT_EQ(ticket.code, 106);
    EXPECT_EQ(ticket.getRecord().user().nick(), "al");
    EXPECT_FALSE(ticket.getRecord().has<MentorsTicket::Field::reporter>());
    EXPECT_EQ(ticket.getRecord().reporter().nick(), "");
    EXPECT_EQ(ticket.getRecord().time(), 100.0);

    MentorsInfo info(object({{"id", i(12)},
                             {"members", object({{"7", object({{"id", i(7)}})}, {"abc", object({})}, {"-2", object({})}})}}));
    EXPECT_EQ(info.code, 100);
    EXPECT_EQ(info.getRecord().id(), "12");
    ASSERT_EQ(info.getRecord().members().size(), 2u);
    EXPECT_EQ(info.getRecord().members().at(7).id(), 7);
    EXPECT_EQ(info.getRecord().members().count(-2), 1u);
}
