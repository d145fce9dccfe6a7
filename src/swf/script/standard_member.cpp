#include "swf/script/standard_member.h"

#include <cstring>
#include <strings.h>
#include <unordered_map>

namespace gameswf {

namespace {

const char* const kStandardMemberNames[STANDARD_MEMBER_COUNT] = {
    "_x", "_y", "_xscale", "_yscale", "currentframe", "totalframes", "_alpha", "_visible",
    "_width", "_height", "_rotation", "_target", "_framesloaded", "_name", "_droptarget", "_url",
    "_highquality", "_focusrect", "_soundbuftime", "_xmouse", "_ymouse", "_parent", "text",
    "textWidth", "textColor", "border", "multiline", "wordWrap", "type", "backgroundColor",
    "_this", "this", "_root", ".", "..", "_level0", "_global", "enabled", "password", "onMouseMove"};

// The engine's case-insensitive name hash: from the last byte to the first,
// hash times 33 exclusive-or the lower-cased byte.
struct StandardMemberHash {
    size_t operator()(const char* s) const
    {
        uint32_t h = 5381;
        for (size_t i = std::strlen(s); i > 0; --i) {
            unsigned char c = static_cast<unsigned char>(s[i - 1]);
            if (c >= 'A' && c <= 'Z')
                c = static_cast<unsigned char>(c + ('a' - 'A'));
            h = (h * 33) ^ c;
        }
        return h;
    }
};

struct StandardMemberEqual {
    bool operator()(const char* a, const char* b) const { return strcasecmp(a, b) == 0; }
};

using StandardMemberMap = std::unordered_map<const char*, int, StandardMemberHash, StandardMemberEqual>;

const StandardMemberMap& standardMemberMap()
{
    static const StandardMemberMap map = [] {
        StandardMemberMap m(40);
        for (int id = 0; id < STANDARD_MEMBER_COUNT; ++id)
            m.emplace(kStandardMemberNames[id], id);
        return m;
    }();
    return map;
}

} // namespace

standard_member find_standard_member(const char* name)
{
    if (name == nullptr || name[0] == 0)
        return M_INVALID_MEMBER;
    const StandardMemberMap& map = standardMemberMap();
    auto it = map.find(name);
    return it == map.end() ? M_INVALID_MEMBER : static_cast<standard_member>(it->second);
}

standard_member find_standard_member(const swf_string& name)
{
    return find_standard_member(name.c_str());
}

const swf_string property_index_names[property_index_count] = {
    "_x", "_y", "_xscale", "_yscale", "currentframe", "totalframes", "_alpha", "_visible",
    "_width", "_height", "_rotation", "_target", "_framesloaded", "_name", "_droptarget", "_url",
    "_highquality", "_focusrect", "_soundbuftime", "mysteryquality", "_xmouse", "_ymouse"};

} // namespace gameswf
