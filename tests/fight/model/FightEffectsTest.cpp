#include "FightModelFixture.h"

#include "fight/model/DragonformVO.h"
#include "fight/model/FightEffectVO.h"
#include "fight/model/FightEffects.h"

namespace fightmodeltest {

std::shared_ptr<FightEffectVO> effect(const Amf& record)
{
    auto e = std::make_shared<FightEffectVO>();
    e->parse(record);
    return e;
}

struct View : FightEffectsView {
    void onRoundChanged(int32_t round) override { rounds.push_back(round); }
    void onEffectsChanged(const FightEffects::Map& effects, bool) override { sizes.push_back(effects.size()); }
    std::vector<int32_t> rounds;
    std::vector<size_t> sizes;
};

TEST_F(FightModelTest, EffectsAddMergeAndDrop)
{
    FightEffects effects;
    auto stun = effect(obj({{"id", 1}, {"type", "stuns"}, {"dropRound", 5}}));
    auto shield = effect(obj({{"id", 2}, {"immuns", 4}, {"direct", false}}));
    auto idle = effect(obj({{"id", 3}, {"direct", true}, {"botCast", true}}));
    EXPECT_EQ(shield->direct, 2);
    EXPECT_EQ(shield->botCast, 3);
    effects.add(stun);
    effects.add(shield);
    effects.add(idle);
    EXPECT_EQ(effects.immuns, 4);
    EXPECT_EQ(effects.direct, 2);
    EXPECT_EQ(effects.botCast, 3);
    // The same id again replaces the pointer and does not count twice; a
    // repeated record never shortens the effect.
    auto again = effect(obj({{"id", 1}, {"type", "stuns"}, {"dropRound", 5}}));
    again->parse(obj({{"dropRound", 3}}));
    EXPECT_EQ(again->dropRound, 5);
    effects.add(again);
    EXPECT_EQ(effects.stunCount, 1);
    EXPECT_EQ(effects.effectsById[1], again);

    Heard heard;
    heard.listen(*shield, {Evt::EffectDropped});
    EXPECT_TRUE(effects.drop(2));
    EXPECT_FALSE(effects.drop(2));
    effects.recomputeSums();
    EXPECT_EQ(effects.immuns, 0);
    EXPECT_EQ(effects.direct, 0);
    EXPECT_EQ(heard.count(Evt::EffectDropped), 1);
    EXPECT_TRUE(effects.drop(1));
    EXPECT_EQ(effects.stunCount, 0);
}

TEST_F(FightModelTest, EveryEffectsViewGetsEveryChange)
{
    FightModel& model = FightModel::instance();
    auto fighter = model.users.update(event(obj({{"id", 7}, {"team", 1}, {"effects", list({obj({{"id", 1}})})}}), 49));
    View first, second;
    fighter->effects.addView(&first);
    fighter->effects.addView(&second);
    fighter->effects.addView(&second);
    fighter->parse(event(obj({{"round", 4}, {"effects", list({obj({{"id", 2}, {"type", "stuns"}})})}}), 40));
    for (const View* v : {&first, &second}) {
        EXPECT_EQ(v->rounds, std::vector<int32_t>{4});
        EXPECT_EQ(v->sizes, std::vector<size_t>{1});
    }
    // The list dropped effect 1 and added the stun.
    EXPECT_EQ(fighter->effects.effectsById.count(1), 0u);
    EXPECT_TRUE(fighter->isStunned());
    EXPECT_EQ(fighter->effects.effectsById[2]->targetId, 7);
    fighter->effects.removeView(&first);
    fighter->setRound(5);
    EXPECT_EQ(first.rounds.size(), 1u);
    EXPECT_EQ(second.rounds.size(), 2u);

    // A hostile effects list is refused and the effects kept.
    Amf many = Amf::makeArray();
    for (size_t i = 0; i < FightUserVO::MaxEffects + 1; ++i)
        many.push_back(obj({{"id", int32_t(i)}}));
    fighter->parse(event(obj({{"effects", many}}), 40));
    EXPECT_EQ(fighter->effects.effectsById.size(), 1u);
}

TEST_F(FightModelTest, DragonformParseKeepsPointsAndRage)
{
    DragonformVO form;
    form.parse(obj({{"botTplId", 3}, {"spellDmgType", 2}, {"weaponTplId", 9}, {"actionPoints", 4}, {"rage", 5},
                    {"summoned", true}, {"parts", obj({{"a", 1}})}}));
    form.parse(obj({}));
    EXPECT_EQ(form.botTplId, 0);
    EXPECT_EQ(form.weaponTplId, 0);
    EXPECT_FALSE(form.summoned);
    EXPECT_TRUE(form.parts.isUndefined());
    EXPECT_EQ(form.actionPoints, 4);
    EXPECT_EQ(form.rage, 5);
}

} // namespace fightmodeltest
