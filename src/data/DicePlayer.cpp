#include "data/DicePlayer.h"

DicePlayer DicePlayer::fromAmf(const core::Amf& source)
{
    DicePlayer p;
    p.readBaseUserFields(source);
    if (!source.isArray())
        return p;
    if (const core::Amf* v = source.find("score"))
        p.setScore(v->toInt());
    if (const core::Amf* v = source.find("looser"))
        p.setLooser(v->toBool());
    if (const core::Amf* v = source.find("winner"))
        p.setWinner(v->toBool());
    if (const core::Amf* v = source.find("prize"))
        p.setPrize(v->toInt());
    if (const core::Amf* v = source.find("bot"))
        p.setBot(v->toBool());
    if (const core::Amf* v = source.find("rolls"))
        p.setRolls(readAmfLongMap<AmfLongMap<int32_t>>(*v));
    if (const core::Amf* v = source.find("nextRollDices"))
        p.setNextRollDices(readAmfLongMap<int32_t>(*v));
    return p;
}
