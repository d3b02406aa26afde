#pragma once

#include "model/GenericDZType.h"
#include "model/Type.h"
#include "model/questions/DynamicQuestion.h"

namespace vz {

/// A template of custom questions, for an inspection or a work order.
class DynamicInspectionTemplate : public GenericDZType {
    VZ_RECORD(DynamicInspectionTemplate, GenericDZType)
    VZ_FIELD(RefList<Type>, types, setTypes)
    VZ_FIELD(bool, isInternal, setIsInternal)
    VZ_FIELD(QString, headingText, setHeadingText)
    VZ_FIELD(QString, defaultOrderID, setDefaultOrderID)
    VZ_FIELD(RefList<DynamicQuestion>, questions, setQuestions)
    /// Ticked for the next inspection.
    VZ_FIELD(bool, selected, setSelected)

public:
    QString headingTextSingleLine() const;
    /// The heading as it is shown: its lines as the server wrote them, each ending in one line feed.
    QString headingLines() const;
};

} // namespace vz
