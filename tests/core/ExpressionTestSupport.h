#pragma once

#include "core/Amf.h"
#include "core/ExpressionObject.h"
#include "core/ExpressionTree.h"

#include <string>
#include <vector>

// Builders of the AMF form of conditions and formulas, as the static data
// carries them.
namespace exprtest {

// A call object; the arguments are members "arg.1", "arg.2", ... (so that
// "arg.10" sorts before "arg.2" by name and only the number orders them).
inline core::Amf call(const std::string& func, const std::vector<core::Amf>& args = {})
{
    core::Amf v = core::Amf::makeArray();
    v["func"] = func;
    for (size_t i = 0; i < args.size(); ++i)
        v["arg." + std::to_string(i + 1)] = args[i];
    return v;
}

// value.const holding a number.
inline core::Amf num(int32_t i) { return call("value.const", {core::Amf(i)}); }
inline core::Amf dbl(double d) { return call("value.const", {core::Amf(d)}); }
inline core::Amf nan() { return call("value.div", {dbl(0.0), dbl(0.0)}); }

inline double eval(const core::Amf& form, ExpressionContext& context)
{
    return ExpressionTree(form).evaluate(context);
}

inline double eval(const core::Amf& form)
{
    ExpressionContext context;
    return eval(form, context);
}

// A current object whose answers the test sets.
class FakeObject : public ExpressionObject {
public:
    int32_t getLevel() const override { return level; }
    int32_t getId() const override { return id; }
    int32_t getKind() const override { return kind; }
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string& n) const override
    {
        return n == "str" ? 12.5 : n == "dragonMark" ? attrMarker : 0.0;
    }
    const std::string& getName() const override { return name; }
    int32_t getTeam() const override { return team; }
    int32_t getOpponentId() const override { return opp; }
    int32_t getClanId() const override { return clanId; }
    int32_t getHp() const override { return hp; }
    int32_t getMaxHp() const override { return maxHp; }
    int32_t isActive() const override { return active; }
    int32_t isBusy() const override { return busy; }
    int32_t getAreaId() const override { return areaId; }
    int32_t hasSpellGroup(int32_t group, int32_t count) const override { return group * 100 + count; }
    int32_t getSpellCountFrom(int32_t spell, int32_t source) const override { return spell * 10 + source; }
    ExpressionObject* getClan() const override { return clan; }

    int32_t level = 0, id = 0, kind = 0, team = 0, opp = 0, clanId = 0, hp = 0, maxHp = 0;
    int32_t active = 0, busy = 0, areaId = 0;
    double attrMarker = 0.0;
    std::string name;
    ExpressionObject* clan = nullptr;
};

} // namespace exprtest
