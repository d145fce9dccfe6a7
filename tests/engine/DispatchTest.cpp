#include "engine/CCIMEDelegate.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCLayer.h"
#include "engine/CCTouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using cocos2d::CCTouch;
using cocos2d::CCTouchDispatcher;
using cocos2d::CCTouchPtr;
using cocos2d::CCTouchSet;

struct Receiver : cocos2d::CCTouchDelegate {
    Receiver(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void touchesBegan(const CCTouchSet&) override { note("began"); }
    void touchesMoved(const CCTouchSet&) override { note("moved"); }
    void touchesEnded(const CCTouchSet&) override { note("ended"); }
    void touchesCancelled(const CCTouchSet&) override { note("cancelled"); }
    void mouseMoved(const CCTouchPtr& t) override { lastTouch = t; note("hover"); }
    void mouseWheel(const CCTouchPtr& t) override { lastTouch = t; note("wheel"); }
    void note(const char* what)
    {
        log->push_back(name + ":" + what);
        if (hook)
            hook();
    }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> hook;
    CCTouchPtr lastTouch;
};

CCTouchSet oneTouch()
{
    return {CCTouch::create(cocos2d::CCPoint(1, 2))};
}

class TouchDispatch : public ::testing::Test {
protected:
    std::shared_ptr<Receiver> make(const std::string& n) { return std::make_shared<Receiver>(n, &log); }
    CCTouchDispatcher d;
    std::vector<std::string> log;
};

TEST_F(TouchDispatch, PriorityOrderIsStable)
{
    auto a = make("a"), b = make("b"), c = make("c");
    d.addStandardDelegate(a, 5);
    d.addStandardDelegate(b, -1);
    d.addStandardDelegate(c, 5);
    d.touchesBegan(oneTouch());
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began", "c:began"}));
}

TEST_F(TouchDispatch, EveryKindReachesItsOperation)
{
    auto a = make("a");
    d.addStandardDelegate(a, 0);
    d.touchesBegan(oneTouch());
    d.touchesMoved(oneTouch());
    d.touchesEnded(oneTouch());
    d.touchesCancelled(oneTouch());
    d.hoverMoved(oneTouch());
    d.wheelScrolled(oneTouch());
    d.touches(oneTouch(), 6); // outside the table: nobody
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:ended", "a:cancelled", "a:hover", "a:wheel"}));

    // Several touches: the mouse operations get the first in identity order.
    CCTouchSet many{CCTouch::create({1, 1}), CCTouch::create({2, 2}), CCTouch::create({3, 3})};
    d.hoverMoved(many);
    EXPECT_EQ(a->lastTouch, *many.begin());
}

TEST_F(TouchDispatch, SelfRemovalFinishesTheDispatch)
{
    auto a = make("a"), b = make("b");
    d.addStandardDelegate(a, 0);
    d.addStandardDelegate(b, 1);
    a->hook = [&] { d.removeDelegate(a); };
    d.touchesBegan(oneTouch());
    d.touchesBegan(oneTouch());
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "b:began"}));
}

TEST_F(TouchDispatch, RegistrationDuringDispatchJoinsAfterIt)
{
    auto a = make("a"), late = make("late");
    d.addStandardDelegate(a, 0);
    bool once = true;
    a->hook = [&] {
        if (once)
            d.addStandardDelegate(late, -5);
        once = false;
    };
    d.touchesBegan(oneTouch());
    EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
    d.touchesBegan(oneTouch());
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "late:began", "a:began"}));
}

TEST_F(TouchDispatch, AddThenRemoveAndRemoveThenAddWithinOneDispatch)
{
    auto a = make("a"), x = make("x");
    d.addStandardDelegate(a, 0);
    a->hook = [&] {
        d.addStandardDelegate(x, 1);
        d.removeDelegate(x);
    };
    d.touchesBegan(oneTouch());
    EXPECT_EQ(d.getHandlers().size(), 1u);

    a->hook = [&] {
        d.removeDelegate(a);
        d.addStandardDelegate(a, 7);
    };
    d.touchesBegan(oneTouch());
    ASSERT_EQ(d.getHandlers().size(), 1u);
    EXPECT_EQ(d.getHandlers()[0]->getPriority(), 0); // the old registration stays
}

TEST_F(TouchDispatch, RemoveAllDuringDispatchDropsDeferredAdditionsToo)
{
    auto a = make("a"), x = make("x");
    d.addStandardDelegate(a, 0);
    a->hook = [&] {
        d.addStandardDelegate(x, 1);
        d.removeAllDelegates();
        EXPECT_EQ(d.getHandlers().size(), 1u);
    };
    d.touchesBegan(oneTouch());
    EXPECT_TRUE(d.getHandlers().empty());
}

TEST_F(TouchDispatch, EmptySetReachesNobodyButAppliesDeferredChanges)
{
    auto a = make("a"), b = make("b");
    d.addStandardDelegate(a, 0);
    a->hook = [&] { d.addStandardDelegate(b, 0); };
    d.touchesBegan(oneTouch());
    log.clear();
    a->hook = nullptr;
    d.removeDelegate(b);
    EXPECT_EQ(d.getHandlers().size(), 1u);
    d.touchesBegan(CCTouchSet{});
    EXPECT_TRUE(log.empty());

    // A second handler of the same delegate survives one removal.
    d.addStandardDelegate(a, 3);
    d.removeDelegate(a);
    ASSERT_EQ(d.getHandlers().size(), 1u);
    EXPECT_EQ(d.getHandlers()[0]->getDelegate(), a);
}

TEST_F(TouchDispatch, NestedDeliveryKeepsTheOuterWalkLocked)
{
    auto a = make("a"), b = make("b"), x = make("x");
    d.addStandardDelegate(a, 0);
    d.addStandardDelegate(b, 1);
    bool once = true;
    a->hook = [&] {
        if (!once)
            return;
        once = false;
        d.addStandardDelegate(x, -1);
        d.hoverMoved(oneTouch()); // a receiver feeding the dispatcher again
        EXPECT_TRUE(d.isLocked());
    };
    d.touchesBegan(oneTouch());
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:hover", "b:hover", "b:began"}));
    EXPECT_EQ(d.getHandlers().size(), 3u);
}

struct KeyReceiver : cocos2d::CCKeypadDelegate {
    void backKeyPressed() override {}
    void menuKeyPressed() override {}
};

TEST(KeypadDispatch, RegistrationsMakeHandlersOrWaitWhileLocked)
{
    cocos2d::CCKeypadDispatcher d;
    auto k = std::make_shared<KeyReceiver>();
    d.addKeypadDelegate(k);
    d.addKeypadDelegate(k);
    EXPECT_EQ(d.getHandlers().size(), 2u);
    d.setLocked(true);
    d.addKeypadDelegate(k);
    EXPECT_EQ(d.getHandlers().size(), 2u);
    EXPECT_EQ(d.getDelegatesToAdd().size(), 1u);
}

// A text field: agrees as told, and notes what it receives.
struct Field : cocos2d::CCIMEDelegate {
    Field(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    bool canAttachWithIME() override { return canAttach; }
    bool canDetachWithIME() override { return canDetach; }
    void didAttachWithIME() override { log->push_back(name + ":attach"); }
    void didDetachWithIME() override { log->push_back(name + ":detach"); }
    void insertText(const char* t, int32_t n) override { log->push_back(name + ":text:" + std::string(t, size_t(n))); }
    void deleteBackward() override { log->push_back(name + ":back"); }
    void deleteForward() override { log->push_back(name + ":forward"); }
    std::string name;
    std::vector<std::string>* log;
    bool canAttach = true;
    bool canDetach = true;
};

TEST(TextInputDispatch, AttachAndDetachRules)
{
    auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
    std::vector<std::string> log;
    Field first("first", &log), second("second", &log), shy("shy", &log);
    shy.canAttach = false;

    EXPECT_FALSE(shy.attachWithIME());
    EXPECT_FALSE(ime->hasCurrentDelegate());

    EXPECT_TRUE(first.attachWithIME());
    EXPECT_TRUE(second.attachWithIME());
    EXPECT_EQ(log, (std::vector<std::string>{"first:attach", "first:detach", "second:attach"}));
    EXPECT_EQ(ime->currentDelegate(), &second);

    // A receiver that refuses to leave keeps the keyboard.
    second.canDetach = false;
    EXPECT_FALSE(first.attachWithIME());
    EXPECT_FALSE(second.detachWithIME());
    EXPECT_FALSE(first.detachWithIME()); // not current
    second.canDetach = true;

    // Attaching the current one again detaches and attaches it.
    log.clear();
    EXPECT_TRUE(second.attachWithIME());
    EXPECT_EQ(log, (std::vector<std::string>{"second:detach", "second:attach"}));

    log.clear();
    ime->dispatchInsertText("héllo", 6);
    ime->dispatchInsertText("", 0);
    ime->dispatchReturn();
    ime->dispatchTab();
    ime->dispatchDeleteBackward();
    ime->dispatchDeleteForward();
    EXPECT_EQ(log, (std::vector<std::string>{"second:text:héllo", "second:text:\n", "second:text:\t", "second:back",
                                             "second:forward"}));

    ime->detachCurrentDelegate();
    EXPECT_FALSE(ime->hasCurrentDelegate());
    EXPECT_EQ(log.back(), "second:detach");
}

TEST(TextInputDispatch, DestroyedReceiverLeavesNoCurrent)
{
    auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
    std::vector<std::string> log;
    {
        Field f("f", &log);
        EXPECT_TRUE(ime->isRegistered(&f));
        EXPECT_TRUE(f.attachWithIME());
    }
    EXPECT_FALSE(ime->hasCurrentDelegate());
    ime->dispatchInsertText("x", 1); // goes nowhere
    EXPECT_EQ(log, (std::vector<std::string>{"f:attach"}));
    EXPECT_FALSE(ime->attachDelegateWithIME(nullptr));
}

} // namespace
