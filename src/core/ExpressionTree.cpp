#include "core/ExpressionTree.h"

#include "core/Amf.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace exprtree_build {

// The integer after the last "." of an argument member's name, read as a
// decimal prefix the way atoi does; a name without "." or ending in "."
// counts as 0. Out-of-range numbers clamp instead of overflowing.
int64_t argumentOrder(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return 0;
    size_t i = dot + 1;
    while (i < name.size() && (name[i] == ' ' || name[i] == '\t' || name[i] == '\n' || name[i] == '\r'
                               || name[i] == '\v' || name[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < name.size() && (name[i] == '+' || name[i] == '-')) {
        negative = name[i] == '-';
        ++i;
    }
    int64_t n = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        if (n < int64_t(INT32_MAX) + 1)
            n = n * 10 + (name[i] - '0');
    }
    n = negative ? -n : n;
    return std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, n));
}

// Splits at ".": consecutive dots give empty pieces, a final dot none. Only
// the first two pieces matter.
size_t splitFunctionName(const std::string& func, std::string pieces[2])
{
    size_t count = 0;
    size_t start = 0;
    while (start < func.size()) {
        size_t dot = func.find('.', start);
        if (dot == std::string::npos)
            dot = func.size();
        if (count < 2)
            pieces[count] = func.substr(start, dot - start);
        ++count;
        start = dot + 1;
    }
    return count;
}

} // namespace exprtree_build

ExpressionTree::ExpressionTree(const core::Amf& value) { build(value, 0); }

void ExpressionTree::build(const core::Amf& value, int32_t depth)
{
    if (depth >= MaxBuildDepth)
        return;
    switch (value.type()) {
    case core::Amf::False:
    case core::Amf::True:
        kind = Bool;
        intValue = value.type() == core::Amf::True ? 1 : 0;
        return;
    case core::Amf::Integer:
        kind = Int;
        intValue = value.intValue();
        return;
    case core::Amf::Double:
        kind = Double;
        doubleValue = value.doubleValue();
        return;
    case core::Amf::String:
        kind = String;
        text = value.str();
        return;
    case core::Amf::Array:
        break;
    default:
        return;
    }

    const core::Amf* func = value.find("func");
    if (!func) {
        kind = List;
        args.resize(value.dense().size());
        for (size_t i = 0; i < args.size(); ++i)
            args[i].build(value.dense()[i], depth + 1);
        return;
    }

    // Members come in name order, so arguments with the same number keep it.
    std::vector<std::pair<int64_t, const core::Amf::Members::value_type*>> ordered;
    ordered.reserve(value.members().size());
    for (const auto& member : value.members()) {
        if (member.first != "func")
            ordered.emplace_back(exprtree_build::argumentOrder(member.first), &member);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    args.resize(ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i)
        args[i].build(ordered[i].second->second, depth + 1);

    std::string pieces[2];
    unbound = true;
    if (exprtree_build::splitFunctionName(func->toString(), pieces) < 2)
        return;
    if (pieces[1] == "const")
        pieces[1] = "vconst";
    const auto& table = expressionFunctionTable();
    const auto found = table.find(pieces[0] + "." + pieces[1]);
    if (found == table.end())
        return;
    kind = Call;
    function = found->second;
    unbound = false;
}

double ExpressionTree::evaluate(ExpressionContext& context) const
{
    // The outermost evaluation owns the step budget; nested ones (also those
    // of the context functions) draw from it. Every node visited costs a
    // step, literals and list elements included, so that a wide list cannot
    // be walked for free.
    uint32_t steps = MaxEvaluationSteps;
    const bool outermost = context.stepsLeft == nullptr;
    if (outermost)
        context.stepsLeft = &steps;
    double result = 0.0;
    if (*context.stepsLeft > 0) {
        --*context.stepsLeft;
        if (kind == Call && function && context.depth < MaxEvaluationDepth) {
            ++context.depth;
            result = function(args, context);
            --context.depth;
        }
    }
    if (outermost) {
        context.stepsLeft = nullptr;
        // What was computed before the budget ran out is partial: a formula
        // that needs more work than the budget gives the neutral 0.
        if (steps == 0)
            result = 0.0;
    }
    return result;
}

bool ExpressionTree::budgetSpent(const ExpressionContext& context)
{
    return context.stepsLeft && *context.stepsLeft == 0;
}

void ExpressionTree::charge(ExpressionContext& context, size_t units)
{
    if (context.stepsLeft)
        *context.stepsLeft -= uint32_t(std::min<size_t>(units, *context.stepsLeft));
}

bool ExpressionTree::holds(ExpressionContext& context) const
{
    if (kind == None && !unbound)
        return true;
    return !(evaluate(context) == 0.0);
}
