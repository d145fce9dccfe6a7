#pragma once

#include <vector>

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// The ActionScript 1/2 array: a script object whose elements are its
// enumerable own members named by decimal integers. There is no storage
// apart from the member table; every method recomputes what it needs.
class as_array : public as_object {
public:
    explicit as_array(player* p);
    ~as_array() override;

    bool is(int type_id) const override;
    // The values of the enumerable members, ordered by their names compared
    // without regard to case, joined by ",".
    const char* to_string() override;
    // Copies only the enumerable members (the elements).
    void copy_to(as_object* target) override;

    // Number of enumerable own members, whatever their names.
    int element_count() const;
    // Stores a copy of the value (flags 0) under the text of the element
    // count; false when the table is full.
    bool push_value(const as_value& val);
    // Takes the element at the position of the sorted integer keys into out
    // and moves the later ones down; nothing when the position is past the
    // end.
    void remove_at(int position, as_value* out);
    // Inserts before an existing element (nothing past the end or into an
    // empty array).
    void insert_at(int position, const as_value& val);
    // The names of the enumerable members that read completely as base-10
    // integers, ascending.
    void integer_keys(std::vector<int>* keys) const;
    // Erases every enumerable member.
    void clear_elements();

private:
    swf_string m_string_value;
};

// The Array constructor routine: a new array of the call environment's
// player, filled from the arguments (or, for the InitArray form with count
// and first index -1, from the operand stack).
void as_global_array_ctor(const call_record& fn);

// The array methods (this must be an array; otherwise they do nothing).
void as_array_join(const call_record& fn);
void as_array_concat(const call_record& fn);
void as_array_slice(const call_record& fn);
void as_array_unshift(const call_record& fn);
void as_array_sort(const call_record& fn);
void as_array_shift(const call_record& fn);
void as_array_tostring(const call_record& fn);
void as_array_push(const call_record& fn);
void as_array_pop(const call_record& fn);
void as_array_length(const call_record& fn);
void as_array_set_length(const call_record& fn);
void as_array_splice(const call_record& fn);

// The sort flags, also members of the global "Array".
enum as_array_sort_flag {
    AS_ARRAY_CASEINSENSITIVE = 1,
    AS_ARRAY_DESCENDING = 2,
    AS_ARRAY_UNIQUESORT = 4,
    AS_ARRAY_RETURNINDEXEDARRAY = 8,
    AS_ARRAY_NUMERIC = 16,
};

} // namespace gameswf
