#pragma once

#include "model/Type.h"
#include "platform/records/Record.h"

namespace vz {

class SubLocationSection : public Type {
    VZ_RECORD(SubLocationSection, Type)
    /// The id of its sublocation.
    VZ_FIELD(QString, parentId, setParentId)
    VZ_FIELD(bool, selected, setSelected)
    VZ_FIELD(bool, enabled, setEnabled, true)

public:
    using Type::Type;
};

/// An area of a service location. The flags are its state in the picker of a new work order.
class SubLocation : public Type {
    VZ_RECORD(SubLocation, Type)
    VZ_LAZY_FIELD(RefList<SubLocationSection>, sections, setSections)
    VZ_FIELD(bool, selected, setSelected)
    VZ_FIELD(bool, enabled, setEnabled, true)
    VZ_FIELD(bool, expanded, setExpanded)

public:
    using Type::Type;
};

class SubLocationTemplate : public Type {
    VZ_RECORD(SubLocationTemplate, Type)
    VZ_LAZY_FIELD(RefList<SubLocation>, subLocations, setSubLocations)

public:
    using Type::Type;
};

/// An area chosen for a new work order: one section, or without one the whole sublocation.
class SelectedSubLocationSection : public Record {
    VZ_RECORD(SelectedSubLocationSection, Record)
    VZ_FIELD(Ref<SubLocation>, subLocation, setSubLocation)
    VZ_FIELD(Ref<SubLocationSection>, section, setSection)
};

} // namespace vz
