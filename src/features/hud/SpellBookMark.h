#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UserVO;

// What the spell book's upgrade mark reads: the spells of the player's
// schools, the spell ranks and the player's learned spells and level.
struct SpellBookInput {
    struct Spell {
        int32_t id = 0;
        int32_t dmgType = 0;
        int32_t firstSpellId = 0;
        int32_t nextSpellId = 0;
        int32_t rank = 0;
    };
    struct Rank {
        int32_t rank = 0;
        int32_t attr = 0;
        int32_t level = 0;
    };
    // By id; only spells of the player's schools matter.
    std::map<int32_t, Spell> spells;
    // Ascending by "rank".
    std::vector<Rank> ranks;
    // School code -> the player's named value of the school's "attr".
    std::map<int32_t, double> schoolValues;
    std::vector<int32_t> learned;
    int32_t level = 0;
};

// The id of the first spell (in id order) the player can learn now; 0 when
// none. A line is started when its first spell, or a learned spell of the
// line with a higher rank, is learned; an unstarted line offers its first
// spell, a started one the next spell of each learned spell whose rank the
// player's mastery in the school reaches.
int32_t findLearnableSpell(const SpellBookInput& input);
// The same over the static tables and the player model.
bool findLearnableSpell(const UserVO& user);
// The player's mastery in a school: the rank of the last spell rank whose
// "attr" the value reaches, the first rank when none does, 0 without ranks.
int32_t spellMastery(const std::vector<SpellBookInput::Rank>& ranks, double value);
