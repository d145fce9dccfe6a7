#pragma once

#include "protocol/EventClassMacros.h"

// Server events without payload of their own; their consumers (the fight
// command factory above all) read the members from BaseEvent::data. The
// factory builds PersDragonInfo for both "persDragonInfo" and "dragon".
#define PLAIN_SERVER_EVENTS(X)                               \
    X(NewLogin, NewLogin)                                    \
    X(RaidDissolvedEvent, RaidDissolved)                     \
    X(PartyDissolvedEvent, PartyDissolved)                   \
    X(PersDragonInfo, PersDragonInfo)                        \
    X(FightState, FightState)                                \
    X(Damage, Damage)                                        \
    X(FightCast, FightCast)                                  \
    X(FightInfo, FightInfo)                                  \
    X(FightFinish, FightFinish)                              \
    X(AttackWait, AttackWait)                                \
    X(AttackNow, AttackNow)                                  \
    X(Mana, Mana)                                            \
    X(OppNew, OppNew)                                        \
    X(PairChange, PairChange)                                \
    X(OppWait, OppWait)                                      \
    X(ObsNew, ObsNew)                                        \
    X(TrgNew, TrgNew)                                        \
    X(PersListChange, PersListChange)                        \
    X(PersListState, PersListState)                          \
    X(PersList, PersList)                                    \
    X(PersListRemove, PersListRemove)                        \
    X(Resurrect, Resurrect)                                  \
    X(EffAdd, EffAdd)                                        \
    X(EffDrop, EffDrop)                                      \
    X(SpellCost, SpellCost)                                  \
    X(NewRound, NewRound)                                    \
    X(SpellCountChange, SpellCountChange)                    \
    X(Heal, Heal)                                            \
    X(ViewChange, ViewChange)                                \
    X(AddAnim, AddAnim)                                      \
    X(DragonformChange, DragonformChange)                    \
    X(DragonformActionPoints, DragonformActionPoints)        \
    X(Rage, Rage)                                            \
    X(ChangeStand, ChangeStand)                              \
    X(BgInfo, BgInfo)                                        \
    X(BgFinish, BgFinish)                                    \
    X(BgPhaseStarted, BgPhaseStarted)                        \
    X(BgPhaseFinished, BgPhaseFinished)                      \
    X(BgAddAttr, BgAddAttr)                                  \
    X(BgAddScore, BgAddScore)                                \
    X(BgMemberUpdated, BgMemberUpdated)                      \
    X(BgLeave, BgLeave)                                      \
    X(SeaFightState, SeaFightState)                          \
    X(SeaFightNewRound, SeaFightNewRound)                    \
    X(SeaFightRepaired, SeaFightRepaired)                    \
    X(SeaFightRecommendation, SeaFightRecommendation)

PLAIN_SERVER_EVENTS(PROTOCOL_PLAIN_EVENT_CLASS)

// The guest's time is up / the server resets the session: the kind is the
// message.
PROTOCOL_RECORD_EVENT_CLASS(GuestExceeded, GuestExceeded, PROTOCOL_DUMMY_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(Reset, Reset, PROTOCOL_DUMMY_FIELD)
