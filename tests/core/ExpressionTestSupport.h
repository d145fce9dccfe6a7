#pragma once

#include "core/Amf.h"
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

} // namespace exprtest
