#include "support/GuiTestScreen.h"

#include "core/Model.h"
#include "data/World.h"
#include "engine/CCTouch.h"
#include "features/quests/TutorialManager.h"
#include "fight/SeaFightModel.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIMoney.h"
#include "resources/PlistReader.h"
#include "screens/main/MainGUI.h"

namespace testsupport {

namespace {

cocos2d::CCPoint gameScreenToWindow(float x, float y)
{
    // Orientation 0: GL y = window height - y.
    return cocos2d::CCPoint(x, float(GLContextFixture::kHeight) - y);
}

} // namespace

void GuiTestScreen::SetUp()
{
    setUpView();
    TutorialManager::setInstance(nullptr);
    // The tutorial and the sea-fight model listen on Model for their whole
    // life: they exist before any test counts Model's listeners.
    TutorialManager::instance();
    SeaFightModel::instance();
    Model::instance()->dispatchQueuedEvents();
    gui = MainGUI::create();
    gui->setSize(kWidth, kHeight);
    // An empty screen to register on, as after a state change.
    gui->resetScreen();
    root->addChild(gui, 0.0f);
    World::instance().setMainGui(gui);
}

void GuiTestScreen::TearDown()
{
    World::instance().setMainGui(nullptr);
    gui.reset();
    ToolkitTestScreen::TearDown();
    TutorialManager::setInstance(nullptr);
}

void GuiTestScreen::press(float x, float y, bool doubleClick)
{
    World::instance().onTouchesBegan({cocos2d::CCTouch::create(gameScreenToWindow(x, y), 0.0f, doubleClick)});
}

void GuiTestScreen::move(float x, float y)
{
    World::instance().onTouchesMoved({cocos2d::CCTouch::create(gameScreenToWindow(x, y))});
}

void GuiTestScreen::moveTwo(float x1, float y1, float x2, float y2)
{
    World::instance().onTouchesMoved(
        {cocos2d::CCTouch::create(gameScreenToWindow(x1, y1)), cocos2d::CCTouch::create(gameScreenToWindow(x2, y2))});
}

void GuiTestScreen::release(float x, float y)
{
    World::instance().onTouchesEnded({cocos2d::CCTouch::create(gameScreenToWindow(x, y))});
}

void GuiTestScreen::hover(float x, float y)
{
    World::instance().onMouseMoved(cocos2d::CCTouch::create(gameScreenToWindow(x, y)));
}

void GuiTestScreen::wheel(float x, float y, float delta)
{
    // The wheel's position is delivered as it is, without conversion.
    World::instance().onMouseWheel(cocos2d::CCTouch::create(cocos2d::CCPoint(x, y), delta));
}

bool moneyTreeHas(const GUIWidget& widget)
{
    if (dynamic_cast<const GUIMoney*>(&widget))
        return true;
    if (auto frame = dynamic_cast<const GUIFrame*>(&widget))
        for (const auto& c : frame->getChildren())
            if (c && moneyTreeHas(*c))
                return true;
    return false;
}

} // namespace testsupport
