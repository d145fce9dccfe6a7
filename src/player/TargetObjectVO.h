#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One target of a task goal, read from a markup record of the goal's
// "hilights" text such as "type:bot, src:12, id:5/7".
class TargetObjectVO {
public:
    // Reads the record into this object. Texts are replaced; numbers that are
    // absent or malformed keep their value; ids are appended.
    virtual void parse(const std::string& text);

    int32_t getId() const { return id; }
    void setId(int32_t value) { id = value; }
    int32_t getSrc() const { return src; }
    void setSrc(int32_t value) { src = value; }
    float getIconX() const { return iconX; }
    void setIconX(float value) { iconX = value; }
    float getIconY() const { return iconY; }
    void setIconY(float value) { iconY = value; }
    const std::string& getAction() const { return action; }
    void setAction(const std::string& value) { action = value; }
    const std::string& getType() const { return type; }
    void setType(const std::string& value) { type = value; }
    const std::string& getSubType() const { return subType; }
    void setSubType(const std::string& value) { subType = value; }
    const std::string& getStatus() const { return status; }
    void setStatus(const std::string& value) { status = value; }
    const std::vector<int32_t>& getIds() const { return ids; }
    void setIds(const std::vector<int32_t>& value) { ids = value; }

    // The trimmed value of the key in the record; empty when absent.
    static std::string tagValue(const std::string& text, const std::string& key);
    // A decimal 32-bit integer with an optional sign and nothing else.
    static bool readInt(const std::string& text, int32_t& value);

protected:
    int32_t id = 0;
    int32_t src = 0;
    float iconX = 0.0f;
    float iconY = 0.0f;
    std::string action;
    std::string type;
    std::string subType;
    std::string status;
    std::vector<int32_t> ids;
};

// The target of buying in a shop reached through a location link: a location
// link whose source is the record's "npcAreaLinkId".
class TargetShopAreaLinkVO : public TargetObjectVO {
public:
    void parse(const std::string& text) override;
};
