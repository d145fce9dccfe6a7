#include "swf/script/builtin_methods.h"

#include <memory>

namespace gameswf {

namespace {

std::unique_ptr<member_table>& builtinTable(int index) {
    static std::unique_ptr<member_table> tables[BUILTIN_TABLE_COUNT];
    return tables[index];
}

}  // namespace

member_table* builtin_methods(int index) {
    if (index < 0 || index >= BUILTIN_TABLE_COUNT) {
        return nullptr;
    }
    std::unique_ptr<member_table>& table = builtinTable(index);
    if (!table) {
        table.reset(new member_table());
    }
    return table.get();
}

const as_value* find_builtin_method(int index, const swf_string& name) {
    if (index < 0 || index >= BUILTIN_TABLE_COUNT) {
        return nullptr;
    }
    const std::unique_ptr<member_table>& table = builtinTable(index);
    if (!table || table->empty()) {
        return nullptr;
    }
    member_table::const_iterator it = table->find(name);
    return it == table->end() ? nullptr : &it->second;
}

void clear_builtin_methods() {
    for (int i = 0; i < BUILTIN_TABLE_COUNT; ++i) {
        std::unique_ptr<member_table>& table = builtinTable(i);
        if (table) {
            // Values released here may run destructors that read the tables:
            // move the entries out first.
            member_table doomed;
            doomed.swap(*table);
        }
    }
}

}  // namespace gameswf
