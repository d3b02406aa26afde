/*
 * Wraps content in a record, so that the wanted form travels as an ordinary Value.
 */
#include "platform/amf/Form.h"

namespace vz::amf {

VZ_DEFINE_RECORD(FormedValue)

Value inForm(Form form, Value content)
{
    const auto formed = make<FormedValue>();
    formed->form = form;
    formed->content = std::move(content);
    return formed;
}

} // namespace vz::amf
