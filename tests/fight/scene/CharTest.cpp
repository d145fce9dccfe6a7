#include "SceneTestSupport.h"

#include "data/BotTpl.h"
#include "data/FightSoundMobile.h"
#include "data/FightSoundPackMobile.h"
#include "data/ItemTpl.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "media/MusicPlayer.h"

namespace {

using namespace scenetest;

class CharTest : public SceneFixture {
protected:
    // A place bound to the fighter as the character loader binds it.
    static std::shared_ptr<Char> boundPlace(int32_t side, const std::shared_ptr<FightUserVO>& who)
    {
        auto place = Char::create(side);
        place->persId = who->id;
        place->free = false;
        who->setChar(place);
        return place;
    }
};

} // namespace

TEST_F(CharTest, PlacesStandFacingEachOther)
{
    const auto left = Char::create(1);
    const auto right = Char::create(2);
    EXPECT_EQ(left->getPosition().x, -150.0f);
    EXPECT_EQ(left->getScaleX(), 1.0f);
    EXPECT_EQ(right->getPosition().x, 150.0f);
    EXPECT_EQ(right->getScaleX(), -1.0f);
    EXPECT_TRUE(left->free);
    EXPECT_EQ(left->model->getParent(), left.get());
    EXPECT_EQ(left->model->getAnchorPoint().x, 0.5f);
}

TEST_F(CharTest, EventsCarryTheBoundFighter)
{
    auto place = Char::create(1);
    Heard heard;
    heard.listen(*place, {Evt::FighterContact});
    place->dispatchEvent(Evt::FighterContact, EventParams());
    place->persId = 12;
    place->dispatchEvent(Evt::FighterContact, EventParams{{"x", 1}});
    ASSERT_EQ(heard.entries.size(), 2u);
    EXPECT_EQ(heard.entries[0].params.count("persId"), 0u);
    EXPECT_EQ(getAnyValue<int32_t>(heard.entries[1].params, "persId", 0), 12);
    EXPECT_EQ(getAnyValue<int32_t>(heard.entries[1].params, "x", 0), 1);
}

// The label rules as one table: the events each label gives, in order.
TEST_F(CharTest, LabelRules)
{
    struct Row {
        const char* label;
        std::vector<Evt> events;
    };
    const Row rows[] = {
        {"enter", {Evt::FighterEntered, Evt::FighterActionDone}},
        {"idle", {}},
        {"escape", {Evt::FighterEscaped, Evt::FighterActionDone}},
        {"reserve", {Evt::FighterActionDone}},
        {"mount_die", {Evt::FighterActionDone}},
        {"attack_1", {Evt::FighterActionDone}},
        {"", {Evt::FighterActionDone}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto place = Char::create(1);
        Heard heard;
        heard.listen(*place, {Evt::FighterEntered, Evt::FighterActionDone, Evt::FighterEscaped});
        place->onAnimationFinished(row.label);
        EXPECT_EQ(heard.codes(), row.events);
        if (!row.events.empty() && row.events.back() == Evt::FighterActionDone) {
            EXPECT_EQ(getAnyValue<std::string>(heard.entries.back().params, "animation", "?"), row.label);
        }
        const std::string label = row.label;
        EXPECT_EQ(place->entered, label == "enter");
        EXPECT_EQ(place->escaped, label == "escape");
        EXPECT_EQ(place->isVisible(), label != "escape");
        EXPECT_EQ(place->model->isVisible(), label != "mount_die");
        if (label == "reserve") {
            EXPECT_EQ(place->model->loopLabel, "reserve_loop");
        }
    }
}

TEST_F(CharTest, DeathOfTheOpponentFadesOthersEndAtOnce)
{
    const auto self = fighter(obj({{"id", 1}, {"team", 1}}));
    const auto opp = fighter(obj({{"id", 2}, {"team", 2}}));
    const auto other = fighter(obj({{"id", 3}, {"team", 2}}));
    pairUp(self, opp);

    auto far = boundPlace(2, other);
    Heard farHeard;
    farHeard.listen(*far, {Evt::FighterActionDone});
    far->onAnimationFinished("die");
    ASSERT_EQ(farHeard.entries.size(), 1u);
    EXPECT_EQ(getAnyValue<std::string>(farHeard.entries[0].params, "anim", ""), "die");
    EXPECT_TRUE(other->isDeathShown());
    EXPECT_EQ(far->model->loopLabel, "body_rest");

    auto place = boundPlace(2, opp);
    Heard heard;
    heard.listen(*place, {Evt::FighterActionDone});
    place->onAnimationFinished("die");
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_DOUBLE_EQ(place->fadeTimer, 0.2);
    place->update(0.1f);
    EXPECT_NEAR(place->model->opacity, 255, 1);
    place->update(0.05f);
    EXPECT_NEAR(place->model->opacity, 127, 1);
    EXPECT_TRUE(heard.entries.empty());
    place->update(0.06f);
    place->update(0.0f);
    EXPECT_EQ(place->model->opacity, 0);
    ASSERT_EQ(heard.entries.size(), 1u);
    EXPECT_EQ(getAnyValue<std::string>(heard.entries[0].params, "anim", ""), "die");

    // A fighter the model does not hold rests without an event.
    auto lost = Char::create(1);
    lost->persId = 99;
    Heard lostHeard;
    lostHeard.listen(*lost, {Evt::FighterActionDone});
    lost->onAnimationFinished("die");
    EXPECT_TRUE(lostHeard.entries.empty());
}

TEST_F(CharTest, ReleaseWorksOnceAndOnlyTheLoudOneFrees)
{
    const auto who = fighter(obj({{"id", 5}, {"team", 1}}));
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet);
        auto place = boundPlace(1, who);
        place->currentReaction = "wound_1";
        place->expectedAttackerId = 4;
        place->entered = true;
        place->showDamage(obj({{"hp", -3}, {"targetId", 5}}));
        Heard heard;
        heard.listen(*place, {Evt::FighterReleasing, Evt::FighterFreed});
        place->release(quiet, false);
        place->release(quiet, false);
        EXPECT_EQ(heard.count(Evt::FighterReleasing), 1);
        EXPECT_EQ(heard.count(Evt::FighterFreed), quiet ? 0 : 1);
        EXPECT_EQ(getAnyValue<int32_t>(heard.entries[0].params, "persId", 0), 5);
        EXPECT_TRUE(place->free);
        EXPECT_EQ(place->persId, 0);
        EXPECT_FALSE(place->entered);
        EXPECT_TRUE(place->currentReaction.empty());
        EXPECT_EQ(place->expectedAttackerId, 0);
        EXPECT_TRUE(place->attachedNodes.empty());
        EXPECT_EQ(who->getChar(), nullptr);
    }
    // The symbol that left unfinished no longer counts for its target.
    EXPECT_EQ(FlightSymbols::perTarget().count(5), 0u);
}

TEST_F(CharTest, ReactionsStartOnlyForTheExpectedAttacker)
{
    const auto who = fighter(obj({{"id", 5}, {"team", 1}}));
    auto place = boundPlace(1, who);
    Heard heard;
    heard.listen(*place, {Evt::FighterContact, Evt::FighterActionDone});

    place->expectedAttackerId = 4;
    place->currentReaction = "wound_1";
    place->playReaction(3);
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_EQ(place->currentReaction, "wound_1");

    place->playReaction(4);
    EXPECT_EQ(heard.codes(), std::vector<Evt>{Evt::FighterContact});
    EXPECT_EQ(place->model->requestedLabel, "wound_1");
    EXPECT_TRUE(place->currentReaction.empty());
    EXPECT_EQ(place->expectedAttackerId, 0);

    heard.entries.clear();
    place->expectedAttackerId = 4;
    place->currentReaction = "block";
    place->playReaction(4);
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_TRUE(place->currentReaction.empty());

    // An empty reaction ends the step as a finished animation.
    place->expectedAttackerId = 4;
    place->playReaction(4);
    EXPECT_EQ(heard.codes(), std::vector<Evt>{Evt::FighterActionDone});
    EXPECT_EQ(place->expectedAttackerId, 4);

    // A delayed reaction waits its frames.
    heard.entries.clear();
    place->currentReaction = "wound_2";
    place->reactionOffset = 5.0 / 26.0;
    place->playReaction(4);
    EXPECT_NEAR(place->model->delayTimer, 5.0f / 26.0f, 1e-4);
}

TEST_F(CharTest, DeathInADamageStartsTheDeathReaction)
{
    const auto who = fighter(obj({{"id", 5}, {"team", 1}}));
    auto place = boundPlace(1, who);
    place->expectedAttackerId = 6;
    place->showDamage(obj({{"hp", -40}, {"death", true}, {"targetId", 5}}));
    ASSERT_EQ(place->attachedNodes.size(), 1u);
    EXPECT_EQ(place->model->requestedLabel, "die");
    // Once shown, a death is not played again.
    who->setDeathShown(true);
    place->expectedAttackerId = 6;
    place->model->requestedLabel.clear();
    place->showDamage(obj({{"hp", -1}, {"death", true}, {"targetId", 5}}));
    EXPECT_TRUE(place->model->requestedLabel.empty());
    // Finished symbols leave the place.
    for (int i = 0; i < 50; ++i) {
        for (const auto& node : place->attachedNodes)
            node->update(0.04f);
        place->update(0.04f);
    }
    EXPECT_TRUE(place->attachedNodes.empty());
}

TEST_F(CharTest, ForcedContactReportsContactAndEndsTheStep)
{
    auto place = Char::create(1);
    Heard clip;
    clip.listen(*place->model, {Evt::ClipContact});
    Heard heard;
    heard.listen(*place, {Evt::FighterActionDone});
    place->forcedContactTimer = 0.1;
    place->update(0.05f);
    EXPECT_TRUE(clip.entries.empty());
    place->update(0.06f);
    EXPECT_EQ(clip.entries.size(), 1u);
    EXPECT_EQ(heard.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(place->forcedContactTimer, 0.0);
}

TEST_F(CharTest, SpellReactionAndFacingQuestions)
{
    const auto a = fighter(obj({{"id", 1}, {"team", 1}}));
    const auto b = fighter(obj({{"id", 2}, {"team", 2}}));
    const auto c = fighter(obj({{"id", 3}, {"team", 2}}));
    a->opp = b;
    const ItemTpl plain = ItemTpl::fromAmf(obj({{"id", 10}}));
    const ItemTpl facing = ItemTpl::fromAmf(obj({{"id", 11}, {"oppSpellAnim", "attack_2/fx"}}));
    struct Row {
        int32_t attacker, target;
        const ItemTpl* spell;
        bool uses;
    };
    const Row rows[] = {
        {1, 2, nullptr, true}, {1, 2, &plain, true}, {1, 2, &facing, false}, {2, 1, &facing, false},
        {1, 3, &facing, true}, {1, 99, &facing, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Char::usesSpellReaction(row.attacker, row.target, row.spell), row.uses)
            << row.attacker << " " << row.target;
    EXPECT_FALSE(Char::isNotFacing(1, 2));
    EXPECT_TRUE(Char::isNotFacing(1, 3));
    EXPECT_TRUE(Char::isNotFacing(3, 1));
    EXPECT_FALSE(Char::isNotFacing(99, 1));
}

TEST_F(CharTest, SoundsByLabelAndBotPacks)
{
    World& world = World::instance();
    AmfMap<AmfMap<int32_t>> enums;
    enums["gender"] = {{"male", 1}};
    world.setEnum(std::move(enums));
    AmfMap<AmfMap<int32_t>> consts;
    consts["dmgType"] = {{"fire", 3}, {"life", 4}};
    world.setFightConst(consts);
    const std::vector<std::string> titles = {"block_shield_vs_sword", "spell_7_default", "spell_7_life", "spell_3_fire",
                                             "die_male", "dodge"};
    AmfLongMap<FightSoundMobile> sounds;
    int32_t id = 0;
    for (const std::string& title : titles) {
        ++id;
        sounds[id] = FightSoundMobile::fromAmf(obj({{"id", id}, {"title", title}, {"fileDesktop", "f/" + title + ".ogg"}}));
    }
    sounds[20] = FightSoundMobile::fromAmf(obj({{"id", 20}, {"label", "attack_1"}, {"fileDesktop", "bot/a.ogg"}}));
    sounds[21] = FightSoundMobile::fromAmf(obj({{"id", 21}, {"label", "attack_1"}, {"fileDesktop", "bot/b.ogg"}}));
    sounds[22] = FightSoundMobile::fromAmf(obj({{"id", 22}, {"label", "die"}, {"fileDesktop", "bot/c.ogg"}}));
    world.setFightSoundsMobile(std::move(sounds));
    AmfLongMap<FightSoundPackMobile> packs;
    packs[1] = FightSoundPackMobile::fromAmf(obj({{"id", 1}, {"sounds", obj({{"1", 20}, {"2", 21}, {"3", 22}})}}));
    world.setFightSoundsPackMobile(std::move(packs));
    AmfLongMap<BotTpl> bots;
    bots[10] = BotTpl::fromAmf(obj({{"id", 10}, {"fightSwfMobile", "bots/wolf.tar"}, {"fightSoundsPackMobile", 1}}));
    world.setBotTpls(std::move(bots));
    const ItemTpl fire = ItemTpl::fromAmf(obj({{"id", 1}, {"spellDmgType", 3}}));
    const ItemTpl life = ItemTpl::fromAmf(obj({{"id", 2}, {"spellDmgType", 4}}));

    const auto hero = fighter(obj({{"id", 1}, {"team", 1}, {"gender", 1}, {"sounds", obj({{"leftHand", "shield"}})}}));
    const auto foe = fighter(obj({{"id", 2}, {"team", 2}, {"sounds", obj({{"rightHand", "sword"}})}}));
    const auto wolf = fighter(obj({{"id", 3}, {"team", 2}, {"botTplId", 10}, {"bot", 1}}));
    struct Row {
        std::shared_ptr<FightUserVO> who;
        const char* label;
        const ItemTpl* spell;
        std::vector<std::string> files;
    };
    const std::vector<Row> rows = {
        {hero, "block", nullptr, {"f/block_shield_vs_sword.ogg"}},
        {hero, "dodge", nullptr, {"f/dodge.ogg"}},
        {hero, "die", nullptr, {"f/die_male.ogg"}},
        {hero, "spell_7", &fire, {"f/spell_7_default.ogg"}},
        {hero, "spell_7", &life, {"f/spell_7_life.ogg"}},
        {hero, "spell_3", &fire, {"f/spell_3_fire.ogg"}},
        {hero, "spell_3", nullptr, {}},
        {wolf, "attack_1", nullptr, {"bot/a.ogg", "bot/b.ogg"}},
        {wolf, "block", nullptr, {}},
    };
    MusicPlayer& player = MusicPlayer::instance();
    const float volume = player.soundVolume;
    player.soundVolume = 1.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.label) + " of " + std::to_string(row.who->id));
        player.startCount = 0;
        auto place = boundPlace(2, row.who);
        place->expectedAttackerId = row.who == hero ? foe->id : hero->id;
        place->castSpell = row.spell;
        place->model->dispatchEvent(Evt::ClipAnimationStarted, EventParams{{"animation", std::string(row.label)}});
        std::vector<std::string> files;
        for (const auto& request : place->sounds.requests)
            files.push_back(request.first);
        EXPECT_EQ(files, row.files);
        place->sounds.clear();
    }
    player.soundVolume = volume;
    world.setEnum({});
    world.setFightConst({});
}
