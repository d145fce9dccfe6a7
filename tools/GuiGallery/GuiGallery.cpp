// Shows GUI widgets on the real director with the generated bundle and writes
// a screenshot, so their looks can be checked by eye and by tests.
//
// Usage: GuiGallery <scene> <output .png> [--width=N] [--height=N] [--bundle=DIR]
//        GuiGallery --list
// Exit codes: 0 written, 1 bad use or setup failure, 3 GL reported an error.
#include "app/GuiScale.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "engine/GLView.h"
#include "data/World.h"
#include "gui/buttons/GUICheckBox.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/buttons/GUIOptionButton.h"
#include "gui/buttons/GUIPushButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/buttons/TilesetButtons.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/widgets/GUIBeltProgress.h"
#include "gui/widgets/GUICircleProgressBar.h"
#include "gui/widgets/GUIDurabilityWidget.h"
#include "gui/widgets/GUIMoney.h"
#include "gui/widgets/GUIProgressBar.h"
#include "gui/widgets/GUITimer.h"
#include "player/UserVO.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIArrowScroll.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/lists/GUIScroll.h"
#include "gui/lists/GUITabPanel.h"
#include "gui/lists/GUITable.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/widgets/GUIBatchSprite.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIEditTextWnd.h"
#include "gui/windows/GUIPopup.h"
#include "gui/windows/GUIWindow2.h"
#include "gui/windows/MessageWindow.h"
#include "gui/windows/NotificationItems.h"
#include "core/AlertRequest.h"
#include "screens/login/LoginFrame.h"
#include "screens/main/MainGUI.h"
#include "resources/PlistReader.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <GL/gl.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Registers an atlas of the bundle (texture and frames) under its texture key,
// as the start-up preload does.
bool loadAtlas(const std::string& bundle, const std::string& base)
{
    const std::string png = readAll(bundle + "/" + base + ".png");
    auto image = std::make_shared<cocos2d::CCImage>();
    if (png.empty() || !image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())))
        return false;
    auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImageForKey(image, base + ".png");
    const std::string plist = readAll(bundle + "/" + base + ".plist");
    auto dict = readPlistDictionary(cocos2d::CCData::copyOf(plist.data(), plist.size()));
    if (!texture || !dict)
        return false;
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
    return true;
}

// The frame names of an atlas description.
std::vector<std::string> frameNames(const std::string& plistPath)
{
    std::vector<std::string> names;
    const std::string text = readAll(plistPath);
    static const std::regex key("<key>(static/data/[^<]+)</key>");
    for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string shortName(const std::string& path)
{
    std::string s = path.substr(path.rfind('/') + 1);
    return s.substr(0, s.rfind('.'));
}

core::Amf record(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& f : fields)
        v[f.first] = f.second;
    return v;
}

core::Amf text(const char* s) { return core::Amf(std::string(s)); }

// A few rows of the tables the markup elements read.
void installMarkupTables()
{
    World& w = World::instance();
    const char* icon = "static/data/gui/icons/info.png";
    AmfLongMap<ItemTpl> tpls;
    tpls[42] = ItemTpl::fromAmf(record({{"id", core::Amf(42)}, {"title", text("Sword of Dawn")}, {"quality", core::Amf(3)},
                                        {"picture", text("static/data/gui/icons/money/moneyGoldBig.png")}}));
    w.setItemTpls(std::move(tpls));
    AmfLongMap<Quality> qualities;
    qualities[3] = Quality::fromAmf(record({{"id", core::Amf(3)}, {"color", text("#a040ff")}}));
    w.setQualities(std::move(qualities));
    AmfLongMap<Level> levels;
    levels[1] = Level::fromAmf(record({{"level", core::Amf(10)}, {"expNorm", core::Amf(1000.0)},
                                       {"honorNorm", core::Amf(50.0)}, {"honor2Norm", core::Amf(20.0)},
                                       {"link", text("https://info.example/levels/10")}}));
    w.setLevels(std::move(levels));
    AmfMap<Smile> smiles;
    smiles["(smile)"] = Smile::fromAmf(record({{"title", text("Smile")}, {"code", text(":)")}, {"pictureMobile", text(icon)}}));
    w.setSmiles(std::move(smiles));
    AmfMap<ChatPicture> pictures;
    pictures["alert"] = ChatPicture::fromAmf(record({{"urlMobile", text(icon)}, {"width", core::Amf(24)}, {"height", core::Amf(24)}}));
    w.setChatPictures(std::move(pictures));
    AmfLongMap<Badge> badges;
    badges[7] = Badge::fromAmf(record({{"id", core::Amf(7)}, {"pictureMobile", text(icon)}}));
    w.setBadges(std::move(badges));
    AmfLongMap<BgTpl> bgs;
    bgs[3] = BgTpl::fromAmf(record({{"id", core::Amf(3)}, {"title", text("Arena of Ash")}}));
    w.setBgTpls(std::move(bgs));
    AmfLongMap<BotTpl> bots;
    bots[12] = BotTpl::fromAmf(record({{"id", core::Amf(12)}, {"title", text("Grey Wolf")}, {"level", core::Amf(7)}}));
    w.setBotTpls(std::move(bots));
    AmfLongMap<Rank> ranks;
    ranks[4] = Rank::fromAmf(record({{"id", core::Amf(4)}, {"title", text("Knight")}, {"bigIcon", text(icon)}}));
    w.setRanks(std::move(ranks));
    AmfLongMap<Reputation> reps;
    reps[3] = Reputation::fromAmf(record({{"id", core::Amf(3)}, {"title", text("Guild")}, {"infoPicture", text(icon)}}));
    w.setReputations(std::move(reps));
    AmfLongMap<ReputationRank> repRanks;
    repRanks[17] = ReputationRank::fromAmf(record({{"id", core::Amf(17)}, {"title", text("Friend")}, {"quality", core::Amf(3)}}));
    w.setReputationRanks(ReputationRanks::fromRanks(std::move(repRanks)));
    AmfLongMap<QueueTpl> queues;
    queues[5] = QueueTpl::fromAmf(record({{"id", core::Amf(5)}, {"title", text("Duel")}, {"thumbnail", text(icon)}}));
    w.setQueueTpls(std::move(queues));
    AmfLongMap<Template::Collection> collections;
    collections[5] = Template::Collection::fromAmf(record({{"id", core::Amf(5)}, {"targetItem", core::Amf(42)}}));
    w.setCollections(std::move(collections));
    AmfLongMap<ClanEmblem> emblems;
    emblems[7] = ClanEmblem::fromAmf(record({{"id", core::Amf(7)}, {"icon", text(icon)}}));
    w.setClanEmblems(std::move(emblems));
    w.getUser().nick = "Reader";
    w.getUser().level = 10;
}

struct Gallery {
    std::string bundle;
    int width = 1280;
    int height = 800;
    GUIFramePtr screen;

    void place(const GUIWidgetPtr& w, int x, int yTop)
    {
        w->setPosition(x, height - yTop, WidgetAlign::Left | WidgetAlign::Top);
        screen->addWidget(w);
    }

    GUILabelPtr caption(const std::string& text, const char* font = "static/data/font/small.fnt")
    {
        return GUILabel::create(text, font);
    }

    // A blue-grey ground on which white, outlined and gold texts all show.
    void backdrop()
    {
        auto ground = createNineSliceTileset(1, "static/data/gui/tilesets/general/edit_fields/edit_big_normal_", 16);
        if (ground) {
            ground->setColor(cocos2d::ccColor3B{96, 108, 128});
            screen->attachNode(ground);
        }
    }

    void fonts()
    {
        backdrop();
        const char* faces[] = {"small",          "small_bold",      "small_outlined",  "small_gradient", "normal",
                               "normal_bold",    "normal_outlined", "normal_gradient", "large",          "large_bold",
                               "large_outlined", "huge",            "huge_bold",       "huge_outlined",  "area",
                               "invert",         "login_large",     "login_normal",    "login_small"};
        int y = 10, x = 10;
        for (const char* face : faces) {
            auto label = GUILabel::create(std::string(face) + ": Tarvenor Ag Жж 123 …",
                                          std::string("static/data/font/") + face + ".fnt");
            if (y + label->getHeight() > height - 10) {
                y = 10;
                x = width / 2;
            }
            if (std::string(face) == "invert") {
                // The invert face is dark: it stands on parchment.
                auto back = GUIFrame::createWithSize(label->getWidth() + 40, 48);
                back->attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/windows/big_general_", 16));
                place(back, x - 20, y);
                y += 24 - label->getHeight() / 2;
            }
            place(label, x, y);
            y += label->getHeight() + (std::string(face) == "invert" ? 24 - label->getHeight() / 2 : 0) + 6;
        }
    }

    void pictures()
    {
        // A few pictures of every family (folder) of the GUI atlas, then the
        // localized pictures of each language and loose pictures of static
        // data.
        std::map<std::string, std::vector<std::string>> families;
        for (const auto& name : frameNames(bundle + "/static/data/atlas_gui.plist")) {
            if (name.find("/tilesets/") != std::string::npos)
                continue;
            families[name.substr(0, name.rfind('/'))].push_back(name);
        }
        std::vector<std::string> shown;
        for (const auto& family : families)
            for (size_t i = 0; i < family.second.size() && i < 3; ++i)
                shown.push_back(family.second[i]);
        for (const char* code : {"en", "de", "ru", "ja", "ko"}) {
            const std::string base = std::string("static/data/atlas_locale_") + code;
            if (loadAtlas(bundle, base))
                shown.push_back(std::string("static/data/locale_") + code + "/gui/levelUp.png");
        }
        for (const char* kind : {"smiles/smile1", "items/item1", "badges/badge1", "ranks/rank1",
                                 "reputations/reputation1", "queues/queue1", "emblems/emblem1",
                                 "achievements/achievement1", "chat/picture1", "help/picture1"}) {
            const std::string path = std::string("static/data/gui/") + kind + ".png";
            if (cocos2d::CCTextureCache::sharedTextureCache()->addImage(path))
                shown.push_back(path);
        }
        int x = 6, y = 6, rowH = 0;
        for (const auto& name : shown) {
            auto sprite = GUISprite::create(name);
            const int limit = name.find("/locale_") != std::string::npos ? 128 : 56;
            if (sprite->getWidth() > limit || sprite->getHeight() > limit)
                sprite->setScale(2.0f * getGuiScale() * float(limit) /
                                 float(std::max(sprite->getWidth(), sprite->getHeight())));
            if (x + sprite->getWidth() > width - 6) {
                x = 6;
                y += rowH + 4;
                rowH = 0;
            }
            if (y + sprite->getHeight() > height - 6)
                return;
            place(sprite, x, y);
            x += sprite->getWidth() + 4;
            rowH = std::max(rowH, sprite->getHeight());
        }
    }

    void tilesets()
    {
        std::set<std::string> prefixes;
        for (const auto& name : frameNames(bundle + "/static/data/atlas_gui.plist"))
            if (name.size() > 6 && name.compare(name.size() - 6, 6, "TL.png") == 0)
                prefixes.insert(name.substr(0, name.size() - 6));
        const int cellW = 156, cellH = 44;
        int x = 6, y = 6;
        for (const auto& prefix : prefixes) {
            auto frame = GUIFrame::createWithSize(cellW - 6, cellH - 6);
            frame->attachNode(createNineSliceTileset(0, prefix, 64));
            auto label = caption(shortName(prefix + "x.png"));
            label->setPosition(6, (cellH - 6) / 2, WidgetAlign::Left | WidgetAlign::CenterY);
            frame->addWidget(label);
            place(frame, x, y);
            x += cellW;
            if (x + cellW > width) {
                x = 6;
                y += cellH;
            }
            if (y + cellH > height)
                return;
        }
    }

    void richtext()
    {
        backdrop();
        auto view = GUIRichTextView::create(560, 0);
        view->setText("<b>Rich text</b> with <font color=#ff4040>red</font>, <font color=#40ff40>green</font> and "
                      "<font color=#6080ff>blue</font> words that wrap at the view's width; a well-known hyphenated "
                      "word may break after its hyphen.\nA second line,\n\nan empty one above, and the colour "
                      "prefix:<br>*#ffd040gold from here on.",
                      4);
        place(view, 20, 20);
        auto small = GUIRichTextView::create(300, 0);
        TextStyle style(true, "static/data/font/large.fnt", cocos2d::ccColor3B{250, 230, 160});
        style.horizontalAlignment = 2;
        small->pushStyle(style);
        small->setText("Centred large bold<br>lines <b>of</b> text, unmatched < and { shown as they are");
        place(small, 640, 20);
    }

    // One line per element of the markup, each in its colours.
    void markup()
    {
        backdrop();
        installMarkupTables();
        const char* lines[] = {
            "item: {item 42}   aucitem: {aucitem 42, auc}   useritem: {useritem 42, 77}   itemicon: {itemicon 42}",
            "money: {money 1234567}   real: {real 1505}   badge: {badge 7, 12}   level: {level 10}",
            "exp: {exp 250}   expnorm: {expnorm 1.5}   honor: {honor 30}   honor2norm: {honor2norm 2}",
            "img: {img alert}   helpimg: {helpimg none}   module: {module moduleId:bank<, text:Bank, color:#ffd040}",
            "achiev: {achiev 1}   selfnick: {selfnick}   obj: {obj queueTpls, 5}   bank: {bank}   clear: {clear cd}",
            "repicon: {repicon 3}   rankicon: {rankicon 4}   queueicon: {queueicon 5}   ship: {ship Galley,1}",
            "rep: {rep 3}   {rep 3,17}   reprank: {reprank 17}   rank: {rank 4}",
            "sys: {sys System notice, #ffd040}   event: {event 77, 3}   invis: {invis}",
            "botinfo: {botinfo 12,Wolf}   bot: {bot 12}   fight: {fight 123456,Battle report}",
            "userinfo: {userinfo Alice}   usermenu: {usermenu Bob,0,1}   user: {user Carol,0,2}   {privateuser Dan,0,#40ff40}",
            "users: {users Bob,Alice}   privateusers: {privateusers Bob}   smiley: (smile) (none)",
            "info: {info 3,2}   link: {link Forum,forum.html}   period: {period 90061}",
            "party: {party Alice}   clan: {clan Wolves,3,1,7}   collection: {collection 5}   unknown: {foo bar}",
        };
        int y = 10;
        for (const char* line : lines) {
            auto view = GUICustomRichTextView::create(width - 20, 0);
            view->setText(line);
            place(view, 10, y);
            y += view->getHeight() + 6;
        }
    }

    void indicators()
    {
        backdrop();
        int y = 10;
        for (int32_t amount : {0, 100, 10001, 1234567}) {
            auto money = GUIMoney::create(false, false, nullptr);
            money->setMoney(amount, true);
            place(money, 10, y);
            auto large = GUIMoney::create(true, false, nullptr);
            large->setMoney(amount, false);
            place(large, 240, y);
            y += large->getHeight() + 4;
        }
        auto real = GUIMoney::create(false, false, nullptr);
        real->setReal(1205);
        place(real, 10, y);
        y += 40;
        int x = 10;
        for (int32_t value : {0, 33, 66, 100}) {
            auto bar = createTilesetProgressBar("static/data/gui/tilesets/progressbars/fillbarEmpty",
                                                "static/data/gui/tilesets/progressbars/fillbarFilled",
                                                "static/data/font/small.fnt", 140);
            bar->setValue(value);
            bar->setText(std::to_string(value) + "%");
            place(bar, x, y);
            auto huge = createHugeProgressBar(cocos2d::ccColor3B{220, 60, 40}, 140);
            huge->setValue(value);
            place(huge, x, y + 40);
            x += 160;
        }
        y += 90;
        auto circle = GUICircleProgressBar::create("static/data/gui/loader/loader_small_center.png", "",
                                                   "static/data/gui/iteminfo/meta.png", cocos2d::ccColor3B{60, 200, 90});
        circle->setProgress(true, 0.3f);
        place(circle, 10, y);
        auto belt = GUIBeltProgress::create();
        belt->layout(260.0f);
        belt->setValue(12, 40);
        place(belt, 120, y);
        auto durability = GUIDurabilityWidget::create("Durability", "static/data/font/small.fnt", 220.0f);
        durability->setDurability(30, 120);
        place(durability, 420, y);
        y += 110;
        x = 10;
        for (int32_t format : {0, 1, 2, 3, 4}) {
            auto timer = GUITimer::create("T", "static/data/font/normal_outlined.fnt");
            timer->format = format;
            timer->showTime(90061);
            place(timer, x, y);
            x += timer->getWidth() + 20;
        }
        y += 40;
        auto green = makeGreenButton("Green");
        place(green, 10, y);
        auto red = makeRedButton("Red");
        red->setPressed(true);
        place(red, 20 + green->getWidth(), y);
        auto off = makeGreenButton("Disabled");
        off->setTouchEnabled(false);
        place(off, 40 + green->getWidth() + red->getWidth(), y);
    }

    void buttons()
    {
        backdrop();
        int y = 20;
        for (const char* style : {"Yellow", "Red", "Blue", "Green", "DarkGreen", "Split"}) {
            int x = 20;
            for (int state = 0; state < 4; ++state) {
                auto b = createTextButton(std::string(style) + (state == 1 ? " pressed" : state == 2 ? " off" : state == 3 ? " pulse" : ""), style);
                if (state == 1)
                    b->setPressed(true);
                if (state == 2) {
                    b->greyWhenDisabled = true;
                    b->setTouchEnabled(false);
                }
                if (state == 3) {
                    applyOpacityToBatch(*b, true);
                    b->clientUpdate(0.6f);
                }
                place(b, x, y);
                x += b->getWidth() + 16;
            }
            y += 56;
        }
        int x = 20;
        for (const char* path : {"static/data/gui/windows/close_button.png", "static/data/gui/windows/help_button.png",
                                 "static/data/gui/auction/numpad_btn_large.png", "static/data/gui/icons/info.png"}) {
            auto plain = GUISpriteButton::create(path);
            plain->init_construct();
            place(plain, x, y);
            auto off = GUISpriteButton::create(path);
            off->init_construct();
            off->setTouchEnabled(false);
            place(off, x, y + 70);
            x += 90;
        }
        auto push = GUIPushButton::create("static/data/gui/bottom/button_I_unselected.png",
                                          "static/data/gui/bottom/button_I_selected.png", true);
        push->setSelected(true);
        place(push, x, y);
        auto mirrored = GUIBatchSprite::create("static/data/gui/windows/close_button.png", 3);
        place(mirrored, x + 120, y);
    }

    // A scrolled list with its bar and shadows, a tab panel with arrows over a
    // caption strip, a table with headers and stripes, and a page switcher.
    void lists()
    {
        backdrop();
        auto list = GUIListPanel::create(false);
        list->setSize(260, 300);
        for (int i = 0; i < 40; ++i) {
            auto row = GUIFrame::createWithSize(240, 36);
            row->attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/double_colored/double_colored_back_", 8));
            auto label = caption("Row " + std::to_string(i + 1), "static/data/font/normal.fnt");
            label->setPosition(10, 18, WidgetAlign::Left | WidgetAlign::CenterY);
            row->addWidget(label);
            list->addItem(row);
        }
        place(list, 20, 20);
        list->moveContentForward(150);
        list->updateScrollBar();
        list->getScrollBar()->setHidden(false);

        auto tabs = createTabScrollButtons(480);
        for (int i = 0; i < 7; ++i)
            tabs->addTab(caption("Tab " + std::to_string(i + 1), "static/data/font/normal_bold.fnt"), i + 1, false);
        tabs->selectTab(2, false);
        place(tabs, 320, 20);
        auto strip = createTabCaptionPanel(480, false);
        place(strip, 320, 20 + tabs->getHeight());

        std::deque<GUITableColumn> columns = {{140, "Clan", 0, WidgetAlign::Left | WidgetAlign::CenterY},
                                              {120, "Wins", 0, WidgetAlign::Left | WidgetAlign::CenterY},
                                              {120, "Losses", 0, WidgetAlign::Left | WidgetAlign::CenterY}};
        auto table = std::make_shared<GUITable>(cocos2d::CCSize(480, 260), columns);
        table->showHeaders();
        for (int i = 0; i < 3; ++i)
            table->addRowToBottom({caption("Clan " + std::to_string(i + 1), "static/data/font/normal.fnt"),
                                   caption(std::to_string(10 - i), "static/data/font/normal.fnt"),
                                   caption(std::to_string(i * 2), "static/data/font/normal.fnt")});
        place(table, 320, 130);

        auto pages = GUIArrowScroll::create();
        pages->setSize(360, pages->getHeight());
        pages->getScroll()->setPageCount(5);
        pages->getScroll()->setScrollPosition(2, true);
        pages->updatePageLabel();
        place(pages, 320, 420);
    }
};

// Scenes of the game screen's windows sit on a main window of the screen's
// size, as in the game.
std::shared_ptr<MainGUI> mainScreen(Gallery& g)
{
    auto gui = MainGUI::create();
    gui->setSize(g.width, g.height);
    // A screen with its widget holder, so that the alert and the windows
    // can be made.
    gui->resetScreen();
    g.screen->addWidget(gui);
    World::instance().setMainGui(gui);
    return gui;
}

void windowsScene(Gallery& g)
{
    g.backdrop();
    auto gui = mainScreen(g);
    const int32_t w = g.width / 4 - 20;
    for (int32_t style = 0; style < 4; ++style) {
        auto window = std::make_shared<GUIWindow2>("style" + std::to_string(style), style, 0);
        window->init_construct();
        window->setAnimateOpenClose(false);
        window->setSize(w, g.height / 3);
        window->setTitle("Окно " + std::to_string(style), 1);
        window->setSuperTitle("Заголовок");
        if (style == 3)
            window->addTitleButton("Ещё", [] {});
        window->setPosition(10 + style * (w + 16), g.height - 60, WidgetAlign::Left | WidgetAlign::Top);
        gui->addWidget(window);
        window->open();
    }
    auto question = Gui::Message::Window::create();
    question->setAnimateOpenClose(false);
    gui->addWidget(question);
    Gui::Message::MessageDef def;
    def.title = "Вопрос";
    def.yesText = "Да";
    def.noText = "Нет, спасибо";
    def.content = GUILabel::create("Продать предмет?", "static/data/font/normal.fnt");
    question->openWithData(def);
    question->setPosition(g.width / 4, g.height / 3, WidgetAlign::CenterX | WidgetAlign::CenterY);
    auto entry = Gui::Message::GUIEditTextWnd::create();
    entry->setAnimateOpenClose(false);
    gui->addWidget(entry);
    Gui::Message::GUIEditTextWndDef edit;
    entry->openWithDef(edit);
    entry->setPosition(g.width * 3 / 4, g.height / 3, WidgetAlign::CenterX | WidgetAlign::CenterY);
}

void alertScene(Gallery& g)
{
    g.backdrop();
    auto gui = mainScreen(g);
    g.place(g.caption("Под затемнением", "static/data/font/huge.fnt"), 20, 20);
    Vesku::Network::setAlertHandler([gui](const Vesku::Network::AlertRequest& request) {
        gui->initAlertWindow();
        showAlertRequest(*gui->getAlert(), request);
    });
    Vesku::Network::AlertRequest request;
    request.title = "Информация";
    request.text = "Недостаточно денег для перемещения. Воспользуйтесь банком для пополнения своего счета.";
    request.buttons.push_back({"Банк", "Green", -63, nullptr, {}});
    request.buttons.push_back({"Закрыть", "Red", 0, nullptr, {}});
    Vesku::Network::openAlert(request);
    Vesku::Network::setAlertHandler(nullptr);
    gui->getAlert()->setAnimateOpenClose(false);
}

void notificationsScene(Gallery& g)
{
    g.backdrop();
    auto gui = mainScreen(g);
    auto column = Gui::Notification::ItemsFrame::create();
    column->setPosition(g.width / 2, 10, WidgetAlign::CenterX | WidgetAlign::Bottom);
    gui->setNotifications(column);
    const char* icons[] = {"static/data/gui/icons/notification/i_trade.png", "",
                           "static/data/gui/icons/notification/i_heal.png"};
    for (const char* icon : icons) {
        auto tile = std::make_shared<Gui::Notification::Item::Frame>(icon, nullptr, std::nullopt, false);
        tile->setSize(g.width / 2, tile->getHeight());
        tile->getContentFrame()->addWidget(g.caption(*icon ? "Уведомление с картинкой" : "Без картинки",
                                                     "static/data/font/normal.fnt"));
        tile->open();
        column->addItem(tile);
    }
    column->collapse();
    auto target = GUIWidget::create();
    target->setSize(40, 40);
    target->setPosition(g.width / 2, g.height / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    gui->addWidget(target);
    for (int32_t side = 1; side <= 4; ++side) {
        Gui::PopupDef def;
        def.type = side;
        def.target = target;
        def.preferredSides = {side};
        auto bubble = GUIFrame::create();
        bubble->setAutoWidth(true);
        bubble->setAutoHeight(true);
        bubble->setPadding(8, 8, 8, 8);
        bubble->setLayout(FrameLayout::Vertical, 0);
        if (auto bg = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
            bubble->attachNode(bg);
        bubble->addWidget(g.caption("Сторона " + std::to_string(side)));
        def.content = bubble;
        gui->showPopup(def);
    }
}

void inputScene(Gallery& g)
{
    g.backdrop();
    auto gui = mainScreen(g);
    TextStyle style;
    style.color = cocos2d::ccColor3B{0, 0, 0};
    auto field = GUIRichTextEdit::create(style, cocos2d::CCSize(300.0f, 40.0f));
    field->placeholder = L"Введите ник";
    field->setText("");
    field->setNormalBackground(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8));
    field->setPosition(20, g.height - 20, WidgetAlign::Left | WidgetAlign::Top);
    gui->addWidget(field);
    auto typed = GUIRichTextEdit::create(style, cocos2d::CCSize(300.0f, 40.0f));
    typed->setNormalBackground(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8));
    typed->setPosition(20, g.height - 70, WidgetAlign::Left | WidgetAlign::Top);
    gui->addWidget(typed);
    typed->attachWithIME();
    typed->insertText("Привет", int32_t(std::string("Привет").size()));
    auto yellow = createYellowCheckbox("Запомнить меня");
    yellow->setChecked(true);
    yellow->setPosition(20, g.height - 130, WidgetAlign::Left | WidgetAlign::Top);
    gui->addWidget(yellow);
    auto box = GUICheckBox::create("static/data/gui/tilesets/general/buttons/btn_green_green_h42_",
                                   "static/data/gui/icons/checkBigIcon.png");
    box->setChecked(true);
    box->setPosition(20, g.height - 190, WidgetAlign::Left | WidgetAlign::Top);
    gui->addWidget(box);
    auto options = GUIOptionButtons::create(0, 0, 140);
    options->addOption("Дракон", "", 1);
    options->addOption("Облик", "", 1);
    options->addOption("Игрок", "", 0);
    options->selectItem(options->getItem(1), true);
    options->setPosition(20, g.height - 260, WidgetAlign::Left | WidgetAlign::Top);
    gui->addWidget(options);
    auto gear = GUISimpleGear::create();
    gear->setPosition(400, g.height - 40, WidgetAlign::Left | WidgetAlign::Top);
    gui->addWidget(gear);
    auto pad = GUINumpad::create();
    pad->setAnimateOpenClose(false);
    gui->addWidget(pad);
    pad->openRequest("gallery", "Количество", "static/data/gui/icons/info.png", 100, 25);
    pad->handleKey(7);
    pad->setPosition(g.width - 20, g.height - 20, WidgetAlign::Right | WidgetAlign::Top);
}

// The login screen as the login state shows it: the panel at the right with
// the logo, the title and the authentication page, the info buttons under
// it (no saved account: the form).
void loginScene(Gallery& g)
{
    auto gui = mainScreen(g);
    auto frame = Modules::Login::Frame::create(false);
    gui->addWidget(frame, 0, 0.0f);
    frame->setupWidgets();
}

const std::map<std::string, std::function<void(Gallery&)>>& scenes()
{
    static const std::map<std::string, std::function<void(Gallery&)>> all = {
        {"fonts", [](Gallery& g) { g.fonts(); }},
        {"pictures", [](Gallery& g) { g.pictures(); }},
        {"tilesets", [](Gallery& g) { g.tilesets(); }},
        {"richtext", [](Gallery& g) { g.richtext(); }},
        {"buttons", [](Gallery& g) { g.buttons(); }},
        {"lists", [](Gallery& g) { g.lists(); }},
        {"markup", [](Gallery& g) { g.markup(); }},
        {"indicators", [](Gallery& g) { g.indicators(); }},
        {"windows", windowsScene},
        {"alert", alertScene},
        {"notifications", notificationsScene},
        {"input", inputScene},
        {"login", loginScene},
    };
    return all;
}

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& bottomUp)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = h - 1; y >= 0; --y)
        png_write_row(png, const_cast<png_bytep>(bottomUp.data() + size_t(y) * size_t(w) * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& s : scenes())
            std::printf("%s\n", s.first.c_str());
        return 0;
    }
    if (argc < 3 || !scenes().count(argv[1])) {
        std::fprintf(stderr, "usage: GuiGallery <scene> <output .png> [--width=N] [--height=N] [--bundle=DIR]\n"
                             "       GuiGallery --list\n");
        return 1;
    }
    Gallery g;
    g.bundle = TARVENOR_GALLERY_BUNDLE;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--width=", 0) == 0)
            g.width = std::clamp(std::atoi(a.c_str() + 8), 64, 4096);
        else if (a.rfind("--height=", 0) == 0)
            g.height = std::clamp(std::atoi(a.c_str() + 9), 64, 4096);
        else if (a.rfind("--bundle=", 0) == 0)
            g.bundle = a.substr(9);
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "GuiGallery: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("GuiGallery", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, g.width,
                                          g.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "GuiGallery: no GL context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    cocos2d::setResourceRoot(g.bundle);
    cocos2d::resetGLState();

    auto& view = cocos2d::GLView::sharedView();
    view.setFrameSize(float(g.width), float(g.height));
    auto director = cocos2d::CCDirector::sharedDirector();
    director->setOrientation(0);
    director->attachView(&view);
    computeGuiScale();
    if (!loadAtlas(g.bundle, "static/data/atlas_gui")) {
        std::fprintf(stderr, "GuiGallery: cannot load the GUI atlas from %s\n", g.bundle.c_str());
        return 1;
    }

    int status = 0;
    {
        auto scene = cocos2d::CCScene::create();
        g.screen = GUIFrame::createWithSize(g.width, g.height);
        scene->addChild(g.screen, 0.0f);
        scenes().at(argv[1])(g);
        director->runScene(scene);
        while (glGetError() != GL_NO_ERROR)
            status = 3;
        for (int i = 0; i < 5; ++i)
            director->mainLoop(1.0f / 30.0f);
        glFinish();
        std::vector<uint8_t> pixels(size_t(g.width) * size_t(g.height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, g.width, g.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
            std::fprintf(stderr, "GuiGallery: GL error 0x%x\n", e);
            status = 3;
        }
        if (!writePng(argv[2], g.width, g.height, pixels)) {
            std::fprintf(stderr, "GuiGallery: cannot write %s\n", argv[2]);
            status = 1;
        }
        director->runScene(nullptr);
        World::instance().setMainGui(nullptr);
        g.screen.reset();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return status;
}
