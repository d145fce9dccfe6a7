#include <gtest/gtest.h>

#include <memory>

#include "protocol/BaseEvent.h"

TEST(BaseEvent, ReadsStatusSeqAndNameWithoutFailing)
{
    core::Amf nullValue;
    nullValue.setType(core::Amf::Null);
    struct Case {
        const char* key;
        core::Amf value;
        bool status;
        int32_t seq;
        std::string name;
    };
    const Case cases[] = {
        {"", core::Amf(), true, 0, ""},
        {"status", nullValue, false, 0, ""},
        {"status", core::Amf("0"), false, 0, ""},
        {"status", core::Amf("12"), true, 0, ""},
        {"status", core::Amf(0.5), true, 0, ""},
        {"seq", core::Amf("17"), true, 17, ""},
        {"seq", core::Amf(3.9), true, 3, ""},
        {"evt", core::Amf(int32_t(5)), true, 0, "5"},
        {"evt", core::Amf(1.5), true, 0, "1.5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        core::Amf msg = core::Amf::makeArray();
        if (*c.key)
            msg[c.key] = c.value;
        auto e = std::make_shared<BaseEvent>(msg, 7);
        EXPECT_EQ(e->status, c.status);
        EXPECT_EQ(e->seq, c.seq);
        EXPECT_EQ(e->name, c.name);
        EXPECT_EQ(e->code, 7);
        EXPECT_EQ(e->time, 0.0);
        EXPECT_EQ(e->position, 0);
        EXPECT_TRUE(e->commandName.empty());
        EXPECT_FALSE(e->subEvents);
        EXPECT_FALSE(e->events);
        EXPECT_FALSE(e->isConsumed());
        msg["seq"] = core::Amf(int32_t(99));
        EXPECT_EQ(e->data["seq"].toInt(), c.key == std::string("seq") ? c.value.toInt() : 0);
    }
    // Not an object at all.
    BaseEvent e(core::Amf("text"), 1);
    EXPECT_TRUE(e.status);
    EXPECT_EQ(e.seq, 0);
}
