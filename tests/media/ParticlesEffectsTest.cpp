#include "support/TestSupport.h"

#include "core/Model.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "media/MagicEmitter.h"
#include "media/ParticlesEffects.h"
#include "platform/MagicParticles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace particles_effects_test {

struct StateEvents : EventListener {
    std::vector<std::pair<MagicEmitter*, int32_t>> seen;
    StateEvents() { Model::instance()->addListener(Evt::EffectState, this); }
    ~StateEvents() override { Model::instance()->removeListener(Evt::EffectState, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        const auto* sender = findAnyValue<std::shared_ptr<MagicEmitter>>(p, "sender");
        seen.emplace_back(sender ? sender->get() : nullptr, getAnyValue<int32_t>(p, "state", -1));
    }
};

// The bundle's effects loaded into a fresh kit and manager, without GL (the
// nodes only simulate). The layer listens as World subscribes it.
class ParticlesEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        platform::magicReset();
        MP_Manager::instance().initialize();
        const std::string file =
            testsupport::readFile(testsupport::binaryDir() + "/static/data/particles/tvn_fx.ptc");
        GuiParticlesPreloader step;
        step.onFileLoaded("static/data/particles/tvn_fx.ptc",
                          LoadItemInterface::Content(cocos2d::CCData::copyOf(file.data(), file.size())), boost::none);
        step.finishLoad();
        layer = ParticlesEffects::create();
        Model::instance()->addListener(Evt::EffectState, layer.get());
    }
    void TearDown() override
    {
        Model::instance()->removeListener(Evt::EffectState, layer.get());
        layer.reset();
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        platform::magicReset();
    }
    void frame(float seconds)
    {
        layer->updateTree(seconds);
        Model::instance()->dispatchQueuedEvents();
    }

    std::shared_ptr<ParticlesEffects> layer;
};

} // namespace particles_effects_test

using namespace particles_effects_test;

TEST_F(ParticlesEffectsTest, PlayPlacesStartsScalesAndAddsKnownEffectsOnly)
{
    StateEvents events;
    layer->playEffect("tap_uni", false, 10, 20, 2.0f);
    layer->playEffect("tap_uni", true, 30, 40, 1.0f);
    layer->playEffect("no_such_effect", false, 0, 0, 1.0f);
    ASSERT_EQ(layer->effects().size(), 2u);
    EXPECT_EQ(layer->getChildren().size(), 2u);
    const auto first = layer->effects()[0];
    const auto second = layer->effects()[1];
    EXPECT_EQ(first->getPosition().x, 10.0f);
    EXPECT_EQ(first->getPosition().y, 20.0f);
    EXPECT_EQ(first->getScale(), 2.0f);
    EXPECT_EQ(first->getZOrder(), 0.0f);
    EXPECT_FALSE(first->isLooping());
    EXPECT_TRUE(second->isLooping());
    // Two independent copies of the template, both playing.
    EXPECT_NE(first->emitter()->handle, second->emitter()->handle);
    EXPECT_EQ(first->emitter()->getState(), 1);
    EXPECT_EQ(second->emitter()->getState(), 1);
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[0], std::make_pair(first.get(), 1));

    // Playing again changes nothing: no event, the loop flag stays.
    first->play(true);
    EXPECT_FALSE(first->isLooping());
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(events.seen.size(), 2u);
}

TEST_F(ParticlesEffectsTest, RemovalByNameTakesTheFirstOnlyAndUnknownNamesDoNothing)
{
    layer->playEffect("userinfo_bg", true, 0, 0, 1.0f);
    layer->playEffect("heal", true, 0, 0, 1.0f);
    layer->playEffect("userinfo_bg", true, 0, 0, 1.0f);
    const auto third = layer->effects()[2];
    // Queued state events hold their senders until they are delivered.
    Model::instance()->dispatchQueuedEvents();
    const size_t registered = MP_Manager::instance().emitters.size();
    layer->removeEffect("nothing");
    EXPECT_EQ(layer->effects().size(), 3u);
    layer->removeEffect("userinfo_bg");
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(layer->effects().size(), 2u);
    EXPECT_EQ(layer->effects()[1], third);
    EXPECT_EQ(layer->getChildren().size(), 2u);
    // The removed node's copy left the registry with it.
    EXPECT_EQ(MP_Manager::instance().emitters.size(), registered - 1);
    layer->removeEffect("userinfo_bg");
    layer->removeEffect("userinfo_bg");
    ASSERT_EQ(layer->effects().size(), 1u);
    EXPECT_EQ(layer->effects()[0]->getEffectName(), "heal");
}

TEST_F(ParticlesEffectsTest, AnEndedEffectLeavesTheLayerALoopingOneStays)
{
    StateEvents events;
    layer->playEffect("tap_uni", false, 0, 0, 1.0f); // 450 ms
    layer->playEffect("tap_uni", true, 0, 0, 1.0f);
    const auto once = layer->effects()[0];
    const auto looping = layer->effects()[1];
    Model::instance()->dispatchQueuedEvents();
    events.seen.clear();
    for (int i = 0; i < 4; ++i)
        frame(0.1f);
    EXPECT_TRUE(events.seen.empty());
    frame(0.1f);
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0], std::make_pair(once.get(), 0));
    ASSERT_EQ(layer->effects().size(), 1u);
    EXPECT_EQ(layer->effects()[0], looping);
    for (int i = 0; i < 20; ++i)
        frame(0.1f);
    EXPECT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(looping->emitter()->getState(), 1);

    // Other states, and stops of nodes the layer does not hold, change nothing.
    auto outside = MagicEmitter::create("heal");
    outside->play(false);
    outside->stop();
    looping->emitter()->setState(2);
    frame(0.01f);
    EXPECT_EQ(layer->effects().size(), 1u);
    looping->stop();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(layer->effects().empty());
}

TEST_F(ParticlesEffectsTest, NodesClearReloadAndLoseTheirEmitterWithTheManager)
{
    auto node = MagicEmitter::create("heal");
    ASSERT_TRUE(node->emitter());
    EXPECT_EQ(node->getEffectState(), 0);
    node->play(false);
    node->clear();
    EXPECT_FALSE(node->emitter());
    EXPECT_EQ(node->getEffectState(), 0);
    node->effectName = "crit";
    ASSERT_TRUE(node->load());
    EXPECT_EQ(node->emitter()->getState(), 0) << "a new copy starts stopped";
    EXPECT_STREQ(Magic_GetEmitterName(node->emitter()->handle), "crit");

    auto empty = MagicEmitter::create("");
    EXPECT_FALSE(empty->emitter());
    empty->play(true);
    empty->update(1.0f);
    EXPECT_EQ(empty->getEffectState(), 0);

    const int32_t before = platform::magicCounts().emitters;
    MP_Manager::instance().destroyAll();
    EXPECT_FALSE(node->emitter());
    EXPECT_EQ(platform::magicCounts().emitters, 0);
    EXPECT_GT(before, 0);
    node->update(0.1f);
    node->draw();
}
