#include "location/objects/MapRandom.h"

#include <random>

namespace {

std::mt19937& mapRandomEngine()
{
    static std::mt19937 engine(5489u);
    return engine;
}

} // namespace

namespace MapRandom {

int32_t next() { return int32_t(mapRandomEngine()() >> 1); }

void seed(uint32_t value) { mapRandomEngine().seed(value); }

} // namespace MapRandom
