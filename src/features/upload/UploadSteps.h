#pragma once

#include "features/upload/UploadProgress.h"
#include "platform/device/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <deque>
#include <optional>

namespace vz {

/// How far an upload has come, as its screen shows it: a second for each step however fast the server is, so that the
/// user can follow, and an error at once.
class UploadSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The upload screen has one.")
    Q_PROPERTY(State record READ record NOTIFY changed)
    Q_PROPERTY(State pictures READ pictures NOTIFY changed)
    Q_PROPERTY(State queue READ queue NOTIFY changed)
public:
    enum class State { Waiting, Running, Done, Failed };
    Q_ENUM(State)

    /// Without files the pictures' step has nothing to do, so it is not shown. Earlier inspections show once one goes.
    void expectFiles(bool hasFiles) { m_skipsPictures = !hasFiles; }
    void take(UploadProgress progress);

    State record() const { return m_states[Record]; }
    State pictures() const { return m_states[Pictures]; }
    State queue() const { return m_states[Queue]; }
    /// Nothing until the ending is due to be shown.
    std::optional<UploadProgress> ending() const { return m_ending; }

signals:
    void changed();

private:
    enum Step { Record, Pictures, Queue };

    void showWhatIsDue();
    void show(UploadProgress progress);
    void advanceTo(Step step, State state);

    std::array<State, 3> m_states{};
    bool m_skipsPictures = false;
    bool m_skipsQueue = true;
    Step m_current = Record;
    std::optional<UploadProgress> m_ending;
    std::deque<UploadProgress> m_waiting;
    std::chrono::milliseconds m_nextDue{};
    Timer m_pace;
};

} // namespace vz
