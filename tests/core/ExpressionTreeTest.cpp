#include "core/ExpressionTree.h"

#include "core/Amf.h"

#include "core/ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using core::Amf;
using exprtest::call;
using exprtest::eval;
using exprtest::num;

TEST(ExpressionTree, LiteralKindsFromAmf)
{
    struct Case {
        Amf value;
        int32_t kind;
        int32_t intValue;
        double doubleValue;
        std::string text;
    };
    Amf null;
    null.setType(Amf::Null);
    const Case cases[] = {
        {Amf(false), ExpressionTree::Bool, 0, 0.0, ""},
        {Amf(true), ExpressionTree::Bool, 1, 0.0, ""},
        {Amf(int32_t(-7)), ExpressionTree::Int, -7, 0.0, ""},
        {Amf(2.5), ExpressionTree::Double, 0, 2.5, ""},
        {Amf("abc"), ExpressionTree::String, 0, 0.0, "abc"},
        {Amf(), ExpressionTree::None, 0, 0.0, ""},
        {null, ExpressionTree::None, 0, 0.0, ""},
        {Amf::makeDate(1000.0), ExpressionTree::None, 0, 0.0, ""},
        {Amf::makeBytes(reinterpret_cast<const uint8_t*>("xy"), 2), ExpressionTree::None, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        const ExpressionTree tree(c.value);
        EXPECT_EQ(tree.kind, c.kind) << c.value.dump();
        EXPECT_EQ(tree.intValue, c.intValue) << c.value.dump();
        EXPECT_EQ(tree.doubleValue, c.doubleValue) << c.value.dump();
        EXPECT_EQ(tree.text, c.text) << c.value.dump();
        EXPECT_EQ(tree.function, nullptr);
        // A literal on its own never computes.
        ExpressionContext context;
        EXPECT_EQ(tree.evaluate(context), 0.0);
    }
}

TEST(ExpressionTree, ListTakesIndexedElementsOnly)
{
    Amf list{Amf(int32_t(1)), Amf(2.0), Amf("three")};
    list["ignored"] = int32_t(9);
    const ExpressionTree tree(list);
    ASSERT_EQ(tree.kind, ExpressionTree::List);
    ASSERT_EQ(tree.args.size(), 3u);
    EXPECT_EQ(tree.args[0].intValue, 1);
    EXPECT_EQ(tree.args[1].doubleValue, 2.0);
    EXPECT_EQ(tree.args[2].text, "three");
    EXPECT_EQ(eval(list), 0.0);
}

TEST(ExpressionTree, FunctionNameBinding)
{
    struct Case {
        Amf func;
        bool bound;
        double result; // with the argument value.const 5 (or int 5 for const)
    };
    const Case cases[] = {
        {Amf("value.const"), true, 5.0},
        {Amf("value.vconst"), true, 5.0},
        {Amf("value.vconst.extra.pieces"), true, 5.0},
        {Amf("value.neg"), true, 0.0},  // literal operand: negative zero
        {Amf("valueconst"), false, 0.0}, // no dot
        {Amf("value."), false, 0.0},     // final dot gives no empty piece
        {Amf(".const"), false, 0.0},
        {Amf("value..const"), false, 0.0},
        {Amf("cond.and"), false, 0.0},   // the table spells it cond.cand
        {Amf("VALUE.CONST"), false, 0.0},
        {Amf(int32_t(5)), false, 0.0},
    };
    for (const Case& c : cases) {
        Amf form = Amf::makeArray();
        form["func"] = c.func;
        form["v.1"] = int32_t(5);
        const ExpressionTree tree(form);
        EXPECT_EQ(tree.kind == ExpressionTree::Call, c.bound) << c.func.dump();
        EXPECT_EQ(tree.args.size(), 1u) << "arguments stay built: " << c.func.dump();
        EXPECT_EQ(eval(form), c.result) << c.func.dump();
    }
}

TEST(ExpressionTree, ArgumentsOrderedByNumberAfterLastDot)
{
    struct Case {
        std::vector<std::string> names; // each member holds its own position in the wanted order
    };
    const Case cases[] = {
        {{"a.9", "a.10"}},
        {{"z.2", "a.10"}},
        {{"x.-3", "x", "x.", "x.y", "p.q.1", "p.q.2x"}},
        {{"n. 4", "m.5"}},
        {{"a.b.1", "z.1.2"}},
        {{"big.2147483647", "bigger.99999999999"}},
    };
    for (const Case& c : cases) {
        Amf form = Amf::makeArray();
        form["func"] = "value.addArr";
        for (size_t i = 0; i < c.names.size(); ++i)
            form[c.names[i]] = int32_t(i);
        const ExpressionTree tree(form);
        ASSERT_EQ(tree.args.size(), c.names.size());
        std::vector<int32_t> got;
        for (const auto& a : tree.args)
            got.push_back(a.intValue);
        std::vector<int32_t> wanted;
        for (size_t i = 0; i < c.names.size(); ++i)
            wanted.push_back(int32_t(i));
        EXPECT_EQ(got, wanted) << form.dump();
    }
}

TEST(ExpressionTree, CallIgnoresIndexedElements)
{
    Amf form = call("value.addArr", {num(2)});
    form.push_back(num(40));
    const ExpressionTree tree(form);
    EXPECT_EQ(tree.args.size(), 1u);
    EXPECT_EQ(eval(form), 2.0);
}

TEST(ExpressionTree, LiteralOperandsAreNotEvaluated)
{
    EXPECT_EQ(eval(Amf(int32_t(5))), 0.0);
    EXPECT_EQ(eval(call("value.add", {Amf(int32_t(2)), Amf(int32_t(3))})), 0.0);
    EXPECT_EQ(eval(call("value.add", {num(2), num(3)})), 5.0);
}

TEST(ExpressionTree, ConditionHoldsRule)
{
    ExpressionContext context;
    EXPECT_TRUE(ExpressionTree().holds(context)); // absent field allows
    EXPECT_FALSE(ExpressionTree(Amf(int32_t(5))).holds(context));
    EXPECT_FALSE(ExpressionTree(call("cond.and", {num(1)})).holds(context));
    EXPECT_TRUE(ExpressionTree(exprtest::nan()).holds(context));
    EXPECT_TRUE(ExpressionTree(call("cond.ctrue")).holds(context));
    EXPECT_FALSE(ExpressionTree(call("cond.cfalse")).holds(context));
    EXPECT_TRUE(context.message.empty());
}

TEST(ExpressionTree, CopiesAreDeep)
{
    ExpressionTree copy;
    {
        const ExpressionTree original(call("value.add", {num(2), num(3)}));
        copy = original;
    }
    ExpressionContext context;
    EXPECT_EQ(copy.evaluate(context), 5.0);
}

TEST(ExpressionTree, HostileDepthIsBounded)
{
    // Far deeper than any condition of the data: building keeps the first
    // levels and reads the rest as kind none; nothing overflows the stack.
    Amf chain = num(1);
    for (int i = 0; i < 2000; ++i) {
        Amf outer = Amf::makeArray();
        outer["func"] = "value.neg";
        outer["a.1"] = std::move(chain);
        chain = std::move(outer);
    }
    const ExpressionTree tree(chain);
    ExpressionContext context;
    EXPECT_EQ(tree.evaluate(context), 0.0);
    EXPECT_EQ(context.depth, 0);
    EXPECT_EQ(context.stepsLeft, nullptr);

    // Within the bound everything computes.
    Amf shallow = num(1);
    for (int i = 0; i < 100; ++i)
        shallow = call("value.neg", {shallow});
    EXPECT_EQ(eval(shallow), 1.0);
}
