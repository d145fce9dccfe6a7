#include "app/Logger.h"

#include "app/LogRecord.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "resources/TextCompression.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Vesku::Log::Logger;
using Vesku::Log::Record;

// The records of one title: background work that earlier tests of the
// program started (an atlas that finishes loading, say) may post records of
// its own at any frame.
struct RecordCollector : EventListener {
    explicit RecordCollector(std::string wanted) : title(std::move(wanted))
    {
        Model::instance()->addListener(Evt::LogRecord, this);
    }
    ~RecordCollector() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override
    {
        auto record = getAnyValue(params, "record", std::shared_ptr<Record>());
        if (!record || !record->title || *record->title == title)
            records.push_back(record);
    }
    std::string title;
    std::vector<std::shared_ptr<Record>> records;
};

TEST(Logger, TimeTextHasThreeDecimals)
{
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {{0, "0.000"}, {12.3456, "12.346"}, {1234567.0, "1234567.000"}, {0.0004, "0.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(Record(c.seconds).time, c.text);
}

TEST(Logger, FirstRecordIsNearZeroAndStampsCountProcessorTime)
{
    const double first = Logger::instance().secondsSinceStart();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 5.0);
    // Sleeping uses no processor time.
    const double before = Logger::instance().secondsSinceStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(Logger::instance().secondsSinceStart() - before, 0.2);
}

TEST(Logger, BodyIsStoredCompressed)
{
    Record record(1.0);
    EXPECT_TRUE(record.title && record.title->empty());
    EXPECT_TRUE(record.body && record.body->empty());
    EXPECT_FALSE(record.expanded);

    const std::string texts[] = {std::string(), "<< CMD: teleport -sync -seq=12", std::string(5000, 'x')};
    for (const auto& text : texts) {
        auto previous = record.body;
        record.setText(text);
        EXPECT_NE(record.body, previous) << "a new shared body each time";
        EXPECT_EQ(*record.body, compressString(text));
        EXPECT_EQ(decompressString(*record.body), text);
        EXPECT_EQ(record.bodyText(), text);
    }
    record.setText(static_cast<const char*>(nullptr));
    EXPECT_EQ(record.bodyText(), "");
    std::string moved = "moved body";
    record.setText(std::move(moved));
    EXPECT_EQ(record.bodyText(), "moved body");
}

TEST(Logger, CategoryColours)
{
    const Logger& logger = Logger::instance();
    struct Case {
        int category;
        cocos2d::ccColor3B colour;
    };
    const Case cases[] = {
        {0, {255, 0, 255}},   {1, {255, 0, 0}},      {2, {0, 255, 0}},     {3, {0, 0, 255}},
        {4, {255, 255, 255}}, {5, {232, 232, 255}},  {6, {232, 232, 255}}, {7, {132, 193, 255}},
        {8, {204, 170, 255}}, {9, {196, 255, 196}},  {10, {254, 207, 156}}, {11, {255, 255, 204}},
        {12, {255, 255, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logger.getColor(c.category), c.colour) << c.category;
    EXPECT_EQ(logger.colors().size(), 13u);
    EXPECT_THROW(logger.getColor(13), std::out_of_range);
    EXPECT_THROW(logger.getColor(-1), std::out_of_range);
}

TEST(Logger, RecordsTravelToModel)
{
    // Records that earlier tests left queued arrive first.
    World::instance().update(0.016f);
    RecordCollector collector("GUIWindow2");
    auto written = Vesku::Log::write(2, "GUIWindow2", "onOpen: bag");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->category, 2);
    EXPECT_EQ(*written->title, "GUIWindow2");
    EXPECT_EQ(written->bodyText(), "onOpen: bag");
    World::instance().update(0.016f);
    ASSERT_EQ(collector.records.size(), 1u);
    EXPECT_EQ(collector.records[0], written);
}

TEST(Logger, OtherThreadsRecordsArriveInOrderAtTheNextFrame)
{
    World::instance().update(0.016f);
    RecordCollector collector("AmfCurlSession::processReceiveBuffer_ ERROR:");
    std::thread network([] {
        Vesku::Log::write(1, "AmfCurlSession::processReceiveBuffer_ ERROR:", "first");
        Vesku::Log::write(1, "AmfCurlSession::processReceiveBuffer_ ERROR:", "second");
    });
    network.join();
    EXPECT_TRUE(collector.records.empty());
    World::instance().update(0.016f);
    ASSERT_EQ(collector.records.size(), 2u);
    EXPECT_EQ(collector.records[0]->bodyText(), "first");
    EXPECT_EQ(collector.records[1]->bodyText(), "second");
}

TEST(Logger, DisabledLoggerMakesNoRecord)
{
    World::instance().update(0.016f);
    RecordCollector collector("title");
    Logger::instance().setEnabled(false);
    EXPECT_FALSE(Vesku::Log::write(0, "title", "body"));
    Logger::instance().setEnabled(true);
    World::instance().update(0.016f);
    EXPECT_TRUE(collector.records.empty());
    EXPECT_EQ(Model::instance()->queuedCount(), 0u);
}

} // namespace

TEST(Logger, LongTextsAreCutAtTheCap)
{
    const std::string marker(core::Amf::LogTextCutMarker);
    const std::string huge(core::Amf::LogTextCap * 4, 'z');
    auto record = Vesku::Log::write(7, huge, huge);
    ASSERT_TRUE(record);
    for (const std::string& text : {*record->title, record->bodyText()}) {
        EXPECT_EQ(text.size(), core::Amf::LogTextCap);
        EXPECT_EQ(text.substr(text.size() - marker.size()), marker);
    }
    const std::string fits(core::Amf::LogTextCap, 'z');
    EXPECT_EQ(Vesku::Log::write(7, "fits", fits)->bodyText(), fits);
    World::instance().update(0.016f);
}
