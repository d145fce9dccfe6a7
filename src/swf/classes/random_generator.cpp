#include "swf/classes/random_generator.h"

namespace gameswf {

namespace {

constexpr uint32_t kRandomStartState[random_generator::state_size] = {
    248404469u, 2078538413u, 2457683510u, 1841886731u, 305946223u, 2815402103u, 736910199u, 2967440886u};
constexpr uint32_t kRandomStartCarry = 362436u;
constexpr uint64_t kRandomMultiplier = 716514398u;

struct RandomState {
    uint32_t q[random_generator::state_size];
    uint32_t carry;
    uint32_t index;
};

RandomState& randomState()
{
    static RandomState state = {
        {kRandomStartState[0], kRandomStartState[1], kRandomStartState[2], kRandomStartState[3],
         kRandomStartState[4], kRandomStartState[5], kRandomStartState[6], kRandomStartState[7]},
        kRandomStartCarry, 7};
    return state;
}

} // namespace

uint32_t random_generator::next()
{
    RandomState& s = randomState();
    s.index = (s.index + 1) & 7;
    const uint64_t t = uint64_t(s.q[s.index]) * kRandomMultiplier + s.carry;
    s.carry = uint32_t(t >> 32);
    uint32_t x = uint32_t(t) + s.carry;
    if (x < s.carry) {
        ++x;
        ++s.carry;
    }
    s.q[s.index] = 4294967294u - x;
    return s.q[s.index];
}

void random_generator::reset()
{
    RandomState& s = randomState();
    for (int i = 0; i < state_size; ++i)
        s.q[i] = kRandomStartState[i];
    s.carry = kRandomStartCarry;
    s.index = 7;
}

uint32_t random_generator::state_word(int index)
{
    return randomState().q[index & 7];
}

uint32_t random_generator::carry()
{
    return randomState().carry;
}

int random_generator::index()
{
    return int(randomState().index);
}

} // namespace gameswf
