#pragma once

#include <cstdint>
#include <map>
#include <string>

class ExpressionObject;

// The state of one evaluation, owned by the caller. Copies (made by the
// context functions) get their own variables and message.
struct ExpressionContext {
    std::map<std::string, double> variables;
    // "cond.err" writes the reason a condition failed here.
    std::string message;
    ExpressionObject* activator = nullptr;
    ExpressionObject* instance = nullptr;

    // Guards against hostile or broken static data (see ExpressionTree):
    // the nesting of calls in progress, and the calls left to the whole
    // evaluation that owns this context.
    int32_t depth = 0;
    uint32_t* stepsLeft = nullptr;
};
