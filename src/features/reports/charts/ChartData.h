#pragma once

#include "ui/models/RowModel.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vz {

struct Bar {
    double value = 0;
    QString category; ///< Stands before the bar.
    QString label;    ///< Stands in the bar, or after it.
    QString tip;
};

/// A linear axis from 0.
struct ValueAxis {
    double maximum = 1;
    double tickInterval = 1;

    /// Ends at `maximum`, with a handful of ticks at round values.
    static ValueAxis upTo(double maximum);
    /// The same, but ends at the first tick that is not below `highest`.
    static ValueAxis covering(double highest);
};

/// What a BarChart shows. Places along the value axis are given as fractions of it.
class ChartData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A report's view owns it")
    Q_PROPERTY(vz::ListModel* bars READ bars CONSTANT)
    Q_PROPERTY(vz::ListModel* ticks READ ticks CONSTANT)
    /// Below 0 without a goal.
    Q_PROPERTY(double goalFraction MEMBER m_goalFraction NOTIFY changed)
public:
    ChartData();

    /// The first bar stands at the top. `unit` follows the number at each tick.
    void show(std::vector<Bar> bars, ValueAxis axis, const QString& unit = {}, std::optional<double> goal = {});

    ListModel* bars() { return &m_bars; }
    ListModel* ticks() { return &m_ticks; }

signals:
    void changed();

private:
    struct Tick {
        double fraction;
        QString label;
    };

    double fractionOf(double value) const;

    RowModel<Bar> m_bars;
    RowModel<Tick> m_ticks{{"fraction", &Tick::fraction}, {"label", &Tick::label}};
    ValueAxis m_axis;
    double m_goalFraction = -1;
};

} // namespace vz
