#include "SceneTestSupport.h"

#include "data/BotTpl.h"
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "fight/scene/ModelMc.h"
#include "fight/scene/ObsAvatarsPadView.h"
#include "fight/scene/Pairs.h"

namespace {

using namespace scenetest;

struct PadRecorder : ObsAvatarsPadView {
    void showFighter(bool ownSide, const std::shared_ptr<FightUserVO>& fighter, bool marked,
                     const std::string& nick) override
    {
        calls.push_back("show " + std::string(ownSide ? "own" : "enemy") + " " + std::to_string(fighter->id) +
                        (marked ? " marked " : " ") + nick);
    }
    void hideSide(bool ownSide) override { calls.push_back(std::string("hide ") + (ownSide ? "own" : "enemy")); }
    std::vector<std::string> calls;
};

class PairsTest : public SceneFixture {
protected:
    static void bind(const std::shared_ptr<Char>& place, int32_t id)
    {
        place->persId = id;
        place->free = false;
    }
    static void announceAttack(const std::shared_ptr<Char>& attacker, int32_t frames, bool actorInTarget = false)
    {
        EventParams params;
        params["currentAction"] = std::string("attack_1");
        params["framesToContact"] = frames;
        params["actorInTarget"] = actorInTarget;
        attacker->dispatchEvent(Evt::FighterAttackStarted, params);
    }
};

} // namespace

TEST_F(PairsTest, DefenceWithoutHitFrameStartsOneFrameAfterTheContact)
{
    const auto pair = CharPair::create();
    bind(pair->left, 1);
    bind(pair->right, 2);
    pair->right->currentReaction = "dodge";
    pair->right->expectedAttackerId = 1;
    Heard heard;
    heard.listen(*pair->right, {Evt::FighterContact});
    announceAttack(pair->left, 10);
    EXPECT_EQ(pair->active, pair->left);
    EXPECT_EQ(pair->currentAction, "attack_1");
    EXPECT_NEAR(pair->right->reactionTimer, 11.0 / 26.0, 1e-5);
    EXPECT_NEAR(pair->right->model->delayTimer, 11.0f / 26.0f, 1e-5);
    pair->right->update(0.4f);
    EXPECT_TRUE(heard.entries.empty());
    pair->right->update(0.1f);
    EXPECT_EQ(heard.entries.size(), 1u);
}

TEST_F(PairsTest, DefenderWithoutReactionAnnouncesAtOnceAndOthersWaitForTheContact)
{
    const auto pair = CharPair::create();
    bind(pair->left, 1);
    bind(pair->right, 2);
    Heard heard;
    heard.listen(*pair->right, {Evt::FighterContact});
    announceAttack(pair->left, 10);
    EXPECT_EQ(heard.entries.size(), 1u);

    pair->right->currentReaction = "wound_1";
    pair->right->expectedAttackerId = 1;
    announceAttack(pair->left, 10);
    EXPECT_EQ(heard.entries.size(), 1u);
    // The attacker's contact starts the wound.
    pair->left->model->reportContact();
    EXPECT_EQ(heard.entries.size(), 2u);
    EXPECT_EQ(pair->right->model->requestedLabel, "wound_1");
    EXPECT_EQ(pair->active, pair->right);
}

TEST_F(PairsTest, SelfTargetedActionReactsOnTheAttackerToo)
{
    const auto pair = CharPair::create();
    bind(pair->left, 1);
    bind(pair->right, 2);
    pair->left->currentReaction = "spell_heal";
    pair->left->expectedAttackerId = 1;
    announceAttack(pair->left, 3, true);
    pair->left->model->reportContact();
    EXPECT_EQ(pair->left->model->requestedLabel, "spell_heal");
}

TEST_F(PairsTest, CentrePointsAreKeptOutsideSpells)
{
    const auto pair = CharPair::create();
    auto centre = [&](const std::shared_ptr<Char>& place, float x) {
        EventParams params;
        params["centerPoint"] = cocos2d::CCPoint(x, 1.0f);
        place->model->dispatchEvent(Evt::ClipCenterPoint, params);
    };
    centre(pair->left, 5.0f);
    centre(pair->right, 7.0f);
    EXPECT_EQ(pair->leftCenter.x, 5.0f);
    EXPECT_EQ(pair->rightCenter.x, 7.0f);
    pair->currentAction = "spell_3";
    centre(pair->left, 9.0f);
    EXPECT_EQ(pair->leftCenter.x, 5.0f);
    pair->currentAction.clear();
    pair->left->model->dispatchEvent(Evt::ClipCenterPoint, EventParams{{"centerPoint", 3}});
    EXPECT_EQ(pair->leftCenter.x, 5.0f);
}

TEST_F(PairsTest, ContactsCrossPairsAndReactionsReachTheModel)
{
    const auto pad = std::make_shared<PadRecorder>();
    const auto pairs = Pairs::create(pad);
    EXPECT_EQ(FightModel::instance().firstPair.lock(), pairs->ownPair);
    EXPECT_EQ(FightModel::instance().secondPair.lock(), pairs->observedPair);
    EXPECT_FLOAT_EQ(pairs->observedPair->getScaleX(), 0.7f);
    bind(pairs->ownPair->left, 1);
    bind(pairs->observedPair->left, 3);
    bind(pairs->observedPair->right, 4);
    // A splash from the own pair's fighter 1 reaches fighter 4 only.
    pairs->observedPair->right->currentReaction = "wound_2";
    pairs->observedPair->right->expectedAttackerId = 1;
    pairs->observedPair->left->currentReaction = "wound_2";
    pairs->observedPair->left->expectedAttackerId = 7;
    Heard model;
    model.listen(FightModel::instance(), {Evt::FightStandChanged});
    pairs->ownPair->left->model->reportContact();
    EXPECT_EQ(pairs->observedPair->right->model->requestedLabel, "wound_2");
    EXPECT_TRUE(pairs->observedPair->left->model->requestedLabel.empty());
    // A reaction started in the own pair changes the stands.
    pairs->ownPair->right->dispatchEvent(Evt::FighterContact, EventParams());
    EXPECT_EQ(model.count(Evt::FightStandChanged), 1);
    // The own pair's right place reacts to a contact in the observed pair.
    bind(pairs->ownPair->right, 2);
    pairs->ownPair->right->currentReaction = "block";
    pairs->ownPair->right->expectedAttackerId = 3;
    pairs->observedPair->left->model->reportContact();
    EXPECT_TRUE(pairs->ownPair->right->currentReaction.empty());
}

TEST_F(PairsTest, ObservedFightersFillTheAvatarPad)
{
    AmfLongMap<BotTpl> bots;
    bots[10] = BotTpl::fromAmf(obj({{"id", 10}, {"title", "Wolf"}, {"fightSwfMobile", "bots/wolf.tar"}}));
    World::instance().setBotTpls(std::move(bots));
    const auto pad = std::make_shared<PadRecorder>();
    const auto pairs = Pairs::create(pad);
    const auto self = fighter(obj({{"id", 1}, {"team", 1}, {"nick", "Me"}}));
    const auto opp = fighter(obj({{"id", 2}, {"team", 2}, {"nick", "Foe"}}));
    const auto ally = fighter(obj({{"id", 3}, {"team", 1}, {"nick", "Friend"}}));
    const auto wolf = fighter(obj({{"id", 4}, {"team", 2}, {"botTplId", 10}, {"bot", 1}}));
    pairUp(self, opp);
    FightModel::instance().observed = ally;
    pairs->observedPair->left->persId = 3;
    pairs->observedPair->left->dispatchEvent(Evt::FighterBound, EventParams());
    pairs->observedPair->right->persId = 4;
    pairs->observedPair->right->dispatchEvent(Evt::FighterBound, EventParams());
    pairs->observedPair->right->persId = 99;
    pairs->observedPair->right->dispatchEvent(Evt::FighterBound, EventParams());
    pairs->observedPair->right->persId = 4;
    pairs->observedPair->right->dispatchEvent(Evt::FighterEscaped, EventParams());
    FightModel::instance().setFinished(true);
    pairs->observedPair->left->dispatchEvent(Evt::FighterReleasing, EventParams());
    EXPECT_EQ(pad->calls, (std::vector<std::string>{"show own 3 marked Friend", "show enemy 4 Wolf", "hide enemy"}));
}
