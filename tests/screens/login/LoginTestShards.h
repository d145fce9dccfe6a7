#pragma once

#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "network/CrossShard.h"
#include "network/LoginEvents.h"
#include "network/ShardList.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace loginpagetest {

struct TestShard {
    const char* code;
    const char* nick;
    int32_t langs;
};

// Installs a main cross-shard document with these shards as if it had been
// fetched; the first one is the default for every language.
inline void installShards(std::initializer_list<TestShard> shards, const std::string& infoDomain = "info.test")
{
    auto doc = std::make_shared<core::Amf>(core::Amf::makeArray());
    for (const TestShard& s : shards) {
        core::Amf shard = core::Amf::makeArray();
        shard["code"] = s.code;
        shard["nick"] = s.nick;
        shard["title"] = std::string("Title ") + s.nick;
        shard["description"] = std::string("About ") + s.nick;
        shard["langs"] = s.langs;
        shard["info_domain"] = infoDomain + "/" + s.code;
        shard["game_domain"] = infoDomain;
        for (const char* lang : {"ru", "en", "de", "ko", "ja"})
            (*doc)["shards"][lang][s.code] = shard;
    }
    if (shards.size())
        (*doc)["shardForLang"]["*"] = shards.begin()->code;
    EventParams params;
    params["url"] = CrossShard::instance().url(CrossShard::Main);
    params["success"] = true;
    params["amfData"] = doc;
    Vesku::Shard::Default::testListSelected = false;
    CrossShard::instance().onEvent(Evt::AmfResourceLoaded, nullptr, params);
    Vesku::Shard::Default::reset();
}

inline Vesku::Login::User testUser(int32_t uid, const std::string& nick, const std::string& shard, int32_t kind = 1,
                                   int32_t level = 1)
{
    Vesku::Login::User user;
    user.record = core::Amf::makeArray();
    user.record["uid"] = uid;
    user.record["nick"] = nick;
    user.record["shard"] = shard;
    user.record["kind"] = kind;
    user.record["level"] = level;
    return user;
}

} // namespace loginpagetest
