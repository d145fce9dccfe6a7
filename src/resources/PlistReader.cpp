#include "resources/PlistReader.h"

#include "core/XMLNode.h"
#include "engine/CCData.h"

#include <cstring>
#include <optional>
#include <string>

#include <strings.h>

namespace plistreader_detail {

// Atlas descriptions nest two or three levels; a hostile file nesting
// thousands of dictionaries must not exhaust the stack.
constexpr int maxDepth = 64;

std::string firstText(const XMLNode& node)
{
    const char* text = node.getText(0);
    return text ? std::string(text) : std::string();
}

void fill(PlistDictionary& dictionary, const XMLNode& element, int depth)
{
    std::optional<std::string> key;
    const int count = element.nChildNode();
    for (int i = 0; i < count; ++i) {
        const XMLNode child = element.getChildNode(i);
        const char* name = child.getName();
        if (!name)
            continue;
        if (std::strcmp(name, "key") == 0) {
            const char* text = child.getText(0);
            key = text ? std::optional<std::string>(text) : std::nullopt;
            continue;
        }
        const bool scalar = std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
                            std::strcmp(name, "real") == 0;
        const bool flag = std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0;
        const bool nested = std::strcmp(name, "dict") == 0;
        if (!scalar && !flag && !nested)
            continue;
        // A value without a key of its own is skipped.
        if (!key)
            continue;
        // emplace keeps the first value of a repeated key.
        if (scalar) {
            dictionary.emplace(*key, firstText(child));
        } else if (flag) {
            dictionary.emplace(*key, std::string(name[0] == 't' ? "1" : "0"));
        } else if (depth < maxDepth && dictionary.find(*key) == dictionary.end()) {
            auto inner = std::make_shared<PlistDictionary>();
            inner->max_load_factor(1.0f);
            fill(*inner, child, depth + 1);
            dictionary.emplace(*key, inner);
        }
    }
}

} // namespace plistreader_detail

std::shared_ptr<PlistDictionary> readPlistDictionary(const std::shared_ptr<cocos2d::CCData>& data)
{
    if (!data)
        return nullptr;
    auto dictionary = std::make_shared<PlistDictionary>();
    dictionary->max_load_factor(1.0f);
    if (!data->bytes || data->size == 0)
        return dictionary;
    const XMLNode plist = XMLNode::parseBuffer(data->bytes, size_t(data->size), "plist");
    const int count = plist.nChildNode();
    for (int i = 0; i < count; ++i) {
        const XMLNode child = plist.getChildNode(i);
        const char* name = child.getName();
        if (name && strcasecmp(name, "dict") == 0) {
            plistreader_detail::fill(*dictionary, child, 0);
            break;
        }
    }
    return dictionary;
}
