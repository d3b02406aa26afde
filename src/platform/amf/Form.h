#pragma once

#include "platform/records/Record.h"

namespace vz::amf {

/// The forms of AMF 3 that a value does not take by itself. Each decodes to the plain value again.
enum class Form {
    Xml,              ///< Of a text.
    XmlDocument,      ///< Of a text.
    ArrayCollection,  ///< Of a list.
    IntVector,        ///< Of a list.
    UintVector,       ///< Of a list.
    DoubleVector,     ///< Of a list.
    ObjectVector,     ///< Of a list.
    AssociativeArray, ///< Of an Object.
    ObjectProxy,      ///< Of an Object.
    Dictionary,       ///< Of an Object; or, where keys are no texts, of a list of Objects with "key" and "value".
    SmallAcknowledge, ///< Of an Object with the members of an acknowledge message.
};

/// Stands for `content` in what is to be encoded, and has it written in `form`.
Value inForm(Form form, Value content);

/// What inForm() gives.
class FormedValue : public Record {
    VZ_RECORD(FormedValue, Record)

public:
    Form form = Form::Xml;
    Value content;
};

} // namespace vz::amf
