#include "network/ShardList.h"

#include "app/Locale.h"
#include "network/CrossShard.h"

#include <memory>

namespace Vesku {
namespace Shard {
namespace Default {

bool testListSelected = false;

namespace shardlist_detail {

std::unique_ptr<ShardList>& holder()
{
    static std::unique_ptr<ShardList> list;
    return list;
}

} // namespace shardlist_detail

ShardList build(const core::Amf* document, const std::string& language)
{
    ShardList list;
    if (!document || !document->isArray())
        return list;
    const core::Amf& d = *document;
    if (const core::Amf* forLang = d.find("shardForLang")) {
        if (forLang->isArray()) {
            if (const core::Amf* code = forLang->find(language))
                list.defaultCode = code->toString();
            else if (const core::Amf* any = forLang->find("*"))
                list.defaultCode = any->toString();
        }
    }
    if (const core::Amf* shards = d.find("shards")) {
        const core::Amf* forLanguage = shards->isArray() ? shards->find(language) : nullptr;
        if (!forLanguage && shards->isArray())
            forLanguage = shards->find("en");
        if (forLanguage && forLanguage->isArray()) {
            const auto& dense = forLanguage->dense();
            for (size_t i = 0; i < dense.size(); ++i)
                list.shards[std::to_string(i)] = Description{dense[i]};
            for (const auto& m : forLanguage->members())
                list.shards[m.first] = Description{m.second};
        }
        return list;
    }
    if (const core::Amf* deploy = d.find("deploy_url")) {
        const std::string url = deploy->toString();
        std::string info = url;
        const size_t at = info.find("game.");
        if (at != std::string::npos)
            info.erase(at, 5);
        core::Amf r = core::Amf::makeArray();
        r["code"] = "this";
        r["description"] = "auto generated from deploy_url";
        r["nick"] = "This";
        r["title"] = "This server";
        r["game_domain"] = url;
        r["info_domain"] = info;
        list.shards["this"] = Description{r};
        list.defaultCode = "this";
    }
    return list;
}

const ShardList& instance()
{
    auto& h = shardlist_detail::holder();
    if (!h) {
        auto document = CrossShard::instance().document(testListSelected ? CrossShard::Test : CrossShard::Main);
        h = std::make_unique<ShardList>(build(document.get(), getClientLanguage()));
    }
    return *h;
}

void reset() { shardlist_detail::holder().reset(); }

void renew(const std::string& language)
{
    auto document = CrossShard::instance().document(testListSelected ? CrossShard::Test : CrossShard::Main);
    shardlist_detail::holder() = std::make_unique<ShardList>(build(document.get(), language));
}

namespace Detail {

std::string getGameDomainForShard(const std::string& code)
{
    const auto& shards = instance().shards;
    auto it = shards.find(code);
    return it == shards.end() ? std::string() : it->second.gameDomain();
}

std::string getInfoDomainForShard(const std::string& code)
{
    const auto& shards = instance().shards;
    auto it = shards.find(code);
    return it == shards.end() ? std::string() : it->second.infoDomain();
}

} // namespace Detail

} // namespace Default
} // namespace Shard
} // namespace Vesku
