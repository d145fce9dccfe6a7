#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// Base of every callable script object.
class as_function : public as_object {
public:
    explicit as_function(player* p);
    ~as_function() override;

    bool is(int type_id) const override;
    const char* to_string() override;
    const char* typeof_name() const override;

    // Runs the function with one more level of call depth. At the depth
    // limit, or once the running script is stopped, the function does not
    // run and the result stays as the caller left it (undefined).
    void call(const call_record& fn);

protected:
    virtual void invoke(const call_record& fn) = 0;
};

}  // namespace gameswf
