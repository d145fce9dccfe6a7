#include "swf/classes/as_textformat.h"

#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

as_textformat::as_textformat(player* p) : as_object(p) {}

as_textformat::~as_textformat() = default;

bool as_textformat::is(int type_id) const
{
    return type_id == AS_TEXTFORMAT || type_id == AS_OBJECT;
}

const char* as_textformat::argument_name(int index)
{
    static const char* const names[ARGUMENT_COUNT] = {"font",   "size",       "color",       "bold",   "italic",
                                                      "underline", "url",     "target",      "align",  "leftMargin",
                                                      "rightMargin", "indent", "leading"};
    return index >= 0 && index < ARGUMENT_COUNT ? names[index] : nullptr;
}

void as_global_textformat_ctor(const call_record& fn)
{
    smart_ptr<as_textformat> format(new as_textformat(fn.get_player()));
    for (int i = 0; i < fn.nargs && i < as_textformat::ARGUMENT_COUNT; ++i)
        format->set_member(as_textformat::argument_name(i), fn.arg(i));
    fn.result->set_object(format.get());
}

} // namespace gameswf
