#pragma once

#include "swf/script/as_function.h"

namespace gameswf {

// A function implemented by a native routine (built-in classes and
// methods).
class as_c_function : public as_function {
public:
    as_c_function(player* p, as_c_function_ptr func);
    ~as_c_function() override;

    bool is(int type_id) const override;
    as_c_function_ptr get_native() const { return m_func; }

protected:
    void invoke(const call_record& fn) override;

private:
    as_c_function_ptr m_func;
};

}  // namespace gameswf
