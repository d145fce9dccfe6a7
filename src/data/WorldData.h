#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "data/StaticTableRecords.h"

// World's data record: every static table by value, one member per key of
// data/StaticTableList.h (named after the key: areaBots_, enum_), plus what
// World keeps beside them. Only code that works on whole tables includes it.
struct WorldData {
#define TARVENOR_WORLD_DATA_MEMBER(key, Name, Kind, Type) StaticTableKind::Kind<Type> key##_;
    TARVENOR_STATIC_TABLES(TARVENOR_WORLD_DATA_MEMBER)
#undef TARVENOR_WORLD_DATA_MEMBER

    // A translation loaded from a file, held back until the game is entered.
    AmfMap<std::string> pendingTranslation;
    // Area id -> the bot templates placed there.
    std::map<int32_t, std::set<int32_t>> areaBotsIndex;
};
