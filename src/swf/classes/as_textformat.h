#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// "TextFormat": keeps its constructor arguments as members named in
// parameter order ("font", "size", "color", ... "leading"), unchanged; text
// fields read them by name when a format is applied.
class as_textformat : public as_object {
public:
    static constexpr int ARGUMENT_COUNT = 13;

    explicit as_textformat(player* p);
    ~as_textformat() override;

    bool is(int type_id) const override;

    // The member name of a constructor argument position; none outside
    // 0 .. ARGUMENT_COUNT - 1.
    static const char* argument_name(int index);
};

void as_global_textformat_ctor(const call_record& fn);

} // namespace gameswf
