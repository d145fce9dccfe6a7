#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ExpressionObject;

// The state of one evaluation, owned by the caller and passed by reference to
// every function. The context functions evaluate their argument as if in a
// copy of the context with another current object: they change `instance` in
// place and undo what the argument wrote to `variables` and `message`
// afterwards, so the caller sees its own values again without the whole map
// ever being copied.
struct ExpressionContext {
    std::map<std::string, double> variables;
    // "cond.err" writes the reason a condition failed here.
    std::string message;
    ExpressionObject* activator = nullptr;
    ExpressionObject* instance = nullptr;

    // Guards against hostile or broken static data (see ExpressionTree):
    // the nesting of calls in progress, and the units of work left to the
    // whole evaluation that owns this context.
    int32_t depth = 0;
    uint32_t* stepsLeft = nullptr;

    // Writes to `variables` made inside a context function, with what the
    // entry held before, so that they can be undone when it returns. Empty
    // outside an evaluation.
    struct VariableWrite {
        std::map<std::string, double>::iterator entry;
        bool existed = false;
        double before = 0.0;
    };
    std::vector<VariableWrite> variableWrites;
    // The context functions in progress whose writes are recorded.
    int32_t scopes = 0;
};
