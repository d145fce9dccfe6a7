#pragma once

// Small doubles for the display tests: a definition with chosen bounds, a
// character that records its events and draws into a log, a movie clip
// double that runs place tags against a real display list, a movie
// definition that keeps the tags its loaders append, and a render handler
// that records the mask calls.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "swf/character_def.h"
#include "swf/display/character.h"
#include "swf/display/clip_event_handler.h"
#include "swf/display/display_list.h"
#include "swf/display/event_id.h"
#include "swf/display/execute_tag.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/rgba.h"
#include "swf/script/player.h"
#include "swf/text/rect.h"

namespace display_test {

using Log = std::vector<std::string>;

// A definition with bounds (or none) and a hit area equal to them.
class TestDefinition : public gameswf::character_def {
public:
    explicit TestDefinition(gameswf::player* p, bool hasBounds = true,
                            const gameswf::rect& bounds = gameswf::rect(0, 200, 0, 100))
        : gameswf::character_def(p), hasBounds_(hasBounds), bounds_(bounds)
    {
    }

    void local_bounds(gameswf::rect* r) override
    {
        if (hasBounds_) {
            *r = bounds_;
        }
    }
    bool hit_test_local(float x, float y) override { return hasBounds_ && bounds_.point_test(x, y); }
    void draw_instance(gameswf::character* instance) override
    {
        if (log) {
            log->push_back("draw:" + std::string(instance->get_name().c_str()));
        }
    }

    Log* log = nullptr;

private:
    bool hasBounds_;
    gameswf::rect bounds_;
};

// A display object that records its events, draws its name into the log and
// keeps children of its own, removed before its own unload events as a clip
// removes them.
class RecordingCharacter : public gameswf::character {
public:
    RecordingCharacter(gameswf::player* p, gameswf::character* parent, const char* name, Log* log, int id = 1)
        : gameswf::character(p, parent, id), log_(log)
    {
        set_name(name);
    }

    bool on_event(const gameswf::event_id& ev) override
    {
        log_->push_back(std::string(get_name().c_str()) + ":" + ev.get_function_name().c_str());
        return true;
    }
    void clear_display_list() override { children.clear(); }
    void display() override { log_->push_back("draw:" + std::string(get_name().c_str())); }
    void run_frame_tags(int frame, bool stateOnly) override
    {
        log_->push_back(std::string(get_name().c_str()) + ":frame" + std::to_string(frame) +
                        (stateOnly ? ":state" : ""));
    }
    bool accepts_timeline_moves() override { return acceptsMoves; }
    bool has_key_press_action() override { return keyPress; }
    gameswf::root* get_root() override { return fakeRoot; }

    gameswf::display_list children;
    bool acceptsMoves = true;
    bool keyPress = false;
    gameswf::root* fakeRoot = nullptr;

private:
    Log* log_;
};

// A movie definition that keeps the frame tags its loaders append and knows
// the characters it is given.
class TestMovieDefinition : public gameswf::movie_definition_sub {
public:
    TestMovieDefinition(gameswf::player* p, int version) : gameswf::movie_definition_sub(p), version_(version) {}

    int swf_version() const override { return version_; }
    gameswf::character_def* lookup_character(int id) override
    {
        auto it = characters.find(id);
        return it == characters.end() ? nullptr : it->second.get();
    }
    void append_frame_tag(gameswf::execute_tag* tag) override { tags.emplace_back(tag); }

    std::map<int, gameswf::smart_ptr<gameswf::character_def>> characters;
    std::vector<std::unique_ptr<gameswf::execute_tag>> tags;

private:
    int version_;
};

// A movie clip double: records the timeline calls the frame tags make and
// performs the placing ones on a real display list the way a clip does.
class TestSprite : public gameswf::character {
public:
    TestSprite(gameswf::player* p, TestMovieDefinition* def, Log* log)
        : gameswf::character(p, nullptr, -1), def_(def), log_(log)
    {
    }

    gameswf::movie_definition* movie_definition() override { return def_; }

    gameswf::character* add_display_object(int id, const gameswf::swf_string& name,
                                           const clip_event_list& handlers, int depth, bool replace,
                                           const gameswf::cxform& cx, const gameswf::matrix& m, float ratio,
                                           uint16_t clipDepth, uint8_t blend) override
    {
        log_->push_back("add id=" + std::to_string(id) + " name=" + name.c_str() + " depth=" +
                        std::to_string(depth) + " replace=" + std::to_string(int(replace)) + " blend=" +
                        std::to_string(int(blend)));
        gameswf::character_def* def = def_->lookup_character(id);
        if (def == nullptr) {
            return nullptr;
        }
        gameswf::smart_ptr<gameswf::character> ch(def->create_instance(this, id));
        if (ch == nullptr) {
            return nullptr;
        }
        ch->set_name(name);
        for (const gameswf::clip_event_handler& h : handlers) {
            ch->set_member(h.m_event.get_function_name(), h.m_method);
        }
        list.add_display_object(ch, depth, replace, cx, m, ratio, clipDepth, blend);
        return ch.get();
    }
    void move_display_object(int depth, bool useCxform, const gameswf::cxform& cx, bool useMatrix,
                             const gameswf::matrix& m, float ratio, uint16_t clipDepth, uint8_t blend) override
    {
        log_->push_back("move depth=" + std::to_string(depth) + " cx=" + std::to_string(int(useCxform)) +
                        " m=" + std::to_string(int(useMatrix)) + " clip=" + std::to_string(clipDepth) +
                        " blend=" + std::to_string(int(blend)));
        list.move_display_object(depth, useCxform, cx, useMatrix, m, ratio, blend);
    }
    void replace_display_object(int id, const gameswf::swf_string& name, int depth, bool useCxform,
                                const gameswf::cxform& cx, bool useMatrix, const gameswf::matrix& m, float ratio,
                                uint16_t clipDepth, uint8_t blend) override
    {
        log_->push_back("replace id=" + std::to_string(id) + " depth=" + std::to_string(depth) + " blend=" +
                        std::to_string(int(blend)));
        gameswf::character_def* def = def_->lookup_character(id);
        if (def == nullptr) {
            return;
        }
        gameswf::smart_ptr<gameswf::character> ch(def->create_instance(this, id));
        if (ch == nullptr) {
            return;
        }
        if (!name.empty()) {
            ch->set_name(name);
        }
        list.replace_display_object(ch, depth, useCxform, cx, useMatrix, m, ratio, clipDepth, blend);
    }
    void remove_display_object(int depth, int id) override
    {
        log_->push_back("remove depth=" + std::to_string(depth) + " id=" + std::to_string(id));
        list.remove_display_object(depth, id);
    }
    gameswf::execute_tag* find_placement_before(int frame, int depth, int id) override
    {
        log_->push_back("find frame=" + std::to_string(frame) + " depth=" + std::to_string(depth) + " id=" +
                        std::to_string(id));
        return previousPlacement;
    }
    void set_background_color(const gameswf::rgba& c) override { background = c; }
    float background_alpha() override { return backgroundAlpha; }

    gameswf::display_list list;
    gameswf::execute_tag* previousPlacement = nullptr;
    gameswf::rgba background;
    float backgroundAlpha = 1.0f;

private:
    TestMovieDefinition* def_;
    Log* log_;
};

// Records the mask calls between the drawing the characters log themselves.
class RecordingRenderHandler : public gameswf::render_handler {
public:
    explicit RecordingRenderHandler(Log* log) : log_(log) {}
    void begin_mask() override { log_->push_back("begin_submit_mask"); }
    void end_mask() override { log_->push_back("end_submit_mask"); }
    void clear_masks() override { log_->push_back("disable_mask"); }

private:
    Log* log_;
};

// Installs a render handler for the life of a test.
class ScopedRenderHandler {
public:
    explicit ScopedRenderHandler(gameswf::render_handler* handler) : previous_(gameswf::s_render_handler)
    {
        gameswf::s_render_handler = handler;
    }
    ~ScopedRenderHandler() { gameswf::s_render_handler = previous_; }

private:
    gameswf::render_handler* previous_;
};

}  // namespace display_test
