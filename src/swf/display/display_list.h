#pragma once

#include <cstdint>
#include <vector>

#include "swf/script/smart_ptr.h"

namespace gameswf {

class character;
class cxform;
class matrix;
class root;
class swf_string;

// The children a movie clip shows, kept in ascending order of depth, one
// counted reference each. The display state of an entry (depth, transforms,
// ratio, clip depth, blend mode, visibility) lives on the character. Every
// operation keeps the depths unique except an add without the replace flag
// and change_character_depth, which may leave two entries at one depth.
class display_list {
public:
    // Entries one list holds at most: a list only grows through placements,
    // and a movie that asks for more gets no more.
    static constexpr int MAX_ENTRIES = 65536;

    // What the list asks of the movie root a character belongs to: taking
    // characters with key-press handlers into the root's key listeners and
    // out again. The movie root installs both; without them nothing is
    // registered.
    using key_listener_hook = void (*)(root* r, character* ch);
    static void set_key_listener_hooks(key_listener_hook add, key_listener_hook remove);

    display_list();
    // Drops the references from the last entry to the first, without events.
    ~display_list();
    display_list(const display_list&) = delete;
    display_list& operator=(const display_list&) = delete;

    int size() const { return int(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    // The entry at an index; none outside 0 .. size() - 1.
    character* get_character(int index) const;
    // The index of a character (by identity), -1 when it is not listed.
    int find_character(const character* ch) const;
    // The first entry whose instance name equals the name (case-sensitive).
    character* find_character_by_name(const swf_string& name) const;

    // The index of the first entry whose depth is not below the depth; the
    // size when every entry is below.
    int find_display_index(int depth) const;

    // Inserts the character at its depth (before an entry of the same depth
    // unless the replace flag removes that entry first), sets its placement,
    // runs its first frame and registers a key-press handler with the root.
    // False, with nothing changed, when the list is full or the character
    // stands deeper than a clip tree may nest.
    bool add_display_object(character* ch, int depth, bool replace_if_taken, const cxform& cx, const matrix& m,
                            float ratio, uint16_t clip_depth, uint8_t blend_mode);
    // Puts the character in place of the entry at the depth; without the
    // use flags the old entry's colour transform and matrix are kept.
    void replace_display_object(character* ch, int depth, bool use_cxform, const cxform& cx, bool use_matrix,
                                const matrix& m, float ratio, uint16_t clip_depth, uint8_t blend_mode);
    // Changes the placement of the entry at exactly this depth when it
    // accepts timeline moves; the clip depth stays. False when no entry
    // stands at the depth.
    bool move_display_object(int depth, bool use_cxform, const cxform& cx, bool use_matrix, const matrix& m,
                             float ratio, uint8_t blend_mode);
    // Removes the first entry at the depth; with an id other than -1 the
    // first entry of that depth carrying the id. Nothing when none matches.
    void remove_display_object(int depth, int id);
    // Removes the character (by identity) when it is listed.
    void remove_character(character* ch);

    // Removes one entry: its own children first, then "onKillFocus" and
    // "onUnload", depth 0, out of the root's key listeners, released.
    void remove_at(int index);
    // Removes every entry, lowest depth first.
    void clear();
    // Removes every entry whose depth is not in the list.
    void clear_except(const std::vector<int>& depths);
    // Exchanges the array positions of two listed characters.
    void swap_characters(character* a, character* b);
    // Moves an entry to a new depth, before any entry already there.
    void change_character_depth(character* ch, int depth);

    // Draws every visible entry in order; an entry with a clip depth is a
    // mask for the following entries up to that depth.
    void display();

    // Counted references to the entries in order, into a buffer the caller
    // keeps (cleared first, so its storage is reused).
    void snapshot(std::vector<smart_ptr<character>>* out) const;

private:
    // Erases an entry found by identity, without events; false when absent.
    bool erase_character(const character* ch);

    std::vector<smart_ptr<character>> m_entries;
};

}  // namespace gameswf
