#pragma once

#include "features/inspection/services/PendingRatings.h"
#include "features/ratings/RatingScale.h"
#include "ui/models/RowModel.h"

namespace vz {

class Inspection;

/// What the mark-all panel collects: a rating for each scale, and which services receive it.
class MarkAllChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The services view owns it")
    Q_PROPERTY(vz::ListModel* scales READ scales CONSTANT)
    /// A MarkContext, by its position.
    Q_PROPERTY(int context MEMBER m_context NOTIFY contextChanged)
public:
    /// Forgets the choices, and offers the scales of the services that the inspection's filter shows.
    void reset(const Inspection& inspection);
    /// -1 takes the choice back.
    Q_INVOKABLE void choose(int row, int position);

    Map<Ref<CustomRating>> ratingMap() const;
    MarkContext context() const { return MarkContext(m_context); }
    ListModel* scales() { return &m_scales; }

signals:
    void contextChanged();

private:
    struct Scale {
        QString id;
        QString name;
        RatingScale ratings;
        int selectedIndex = -1;
    };

    RowModel<Scale> m_scales{{"title", &Scale::name},
                             {"ratings", [](const Scale& scale) { return scale.ratings.chips(); }},
                             {"selectedIndex", &Scale::selectedIndex}};
    int m_context = int(MarkContext::ALL);
};

} // namespace vz
