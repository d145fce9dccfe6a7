#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/World.h"

#include "core/EventTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using eventtest::Recorder;

TEST(WorldFrame, DrainsModelThenTicksUpdater)
{
    std::vector<std::string> log;
    struct Tick : EventListener {
        std::vector<std::string>* log;
        float time = -1;
        double asDouble = 0;
        explicit Tick(std::vector<std::string>* l) : log(l) {}
        void onEvent(Evt code, EventDispatcher* sender, const EventParams& p) override
        {
            log->push_back(sender == Updater::instance() ? "tick" : "model-tick");
            EXPECT_EQ(code, Evt::Update);
            time = getAnyValue<float>(p, "time", -1.0f);
            asDouble = getAnyValue<double>(p, "time", -2.0);
        }
    } tick(&log);
    Recorder queued("queued", &log), late("late", &log);
    Updater::instance()->addListener(Evt::Update, &tick);
    Model::instance()->addListener(Evt::Update, &tick); // never receives the tick
    Model::instance()->addListener(Evt(903), &queued);
    Model::instance()->addListener(Evt(904), &late);
    // Queued by the tick: delivered at the next frame.
    Updater::instance()->addListener(Evt::Update, &late);
    late.action = [&] {
        if (log.back() == "late" && log.size() == 3)
            Model::instance()->queueEvent(Evt(904));
    };
    Model::instance()->queueEvent(Evt(903));
    World::instance().update(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "tick", "late"}));
    EXPECT_EQ(tick.time, 0.25f);
    EXPECT_EQ(tick.asDouble, -2.0);
    log.clear();
    late.action = nullptr;
    World::instance().update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "tick", "late"}));
    tick.unsubscribeAll();
    queued.unsubscribeAll();
    late.unsubscribeAll();
}
