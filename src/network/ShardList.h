#pragma once

#include "core/Amf.h"

#include <map>
#include <string>

namespace Vesku {
namespace Shard {

// One shard of the cross-shard document, kept as its object: "code",
// "description", "game_domain", "info_domain", "fb_game_domain", "langs"
// (bits: ru 1, en 2, de 4, ko 8, ja 16), "nick", "title".
struct Description {
    core::Amf record;

    std::string code() const { return record["code"].toString(); }
    std::string gameDomain() const { return record["game_domain"].toString(); }
    std::string infoDomain() const { return record["info_domain"].toString(); }
    int32_t langs() const { return record["langs"].toInt(); }
};

namespace Default {

struct ShardList {
    // Keyed by the member name in the document (positions for an array).
    std::map<std::string, Description> shards;
    std::string defaultCode;
};

// Built on first use from the document of the selected source (see
// testListSelected) for the client language.
const ShardList& instance();
// Drops the list; the next instance() rebuilds it.
void reset();
// Replaces the list with one built from the same source for the language
// (the entered account's).
void renew(const std::string& language);
// Which cross-shard document the list comes from: false main, true test.
extern bool testListSelected;

// The list a document gives for a language (the document may be null).
ShardList build(const core::Amf* document, const std::string& language);

namespace Detail {
// Empty when the list has no shard under that key.
std::string getGameDomainForShard(const std::string& code);
std::string getInfoDomainForShard(const std::string& code);
} // namespace Detail

} // namespace Default
} // namespace Shard
} // namespace Vesku
