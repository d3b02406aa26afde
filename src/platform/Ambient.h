#pragma once

#include <QtGlobal>

#include <utility>

namespace vz {

/// A service that the whole process shares. Constructing one makes it current until it is destroyed, so main() and
/// each test decide which one is used by putting it on their stack.
template <typename Service>
class Ambient {
public:
    static Service& current()
    {
        Q_ASSERT_X(s_current, Q_FUNC_INFO, "no such service has been constructed");
        return static_cast<Service&>(*s_current);
    }

protected:
    Ambient() : m_previous(std::exchange(s_current, this)) {}

    ~Ambient()
    {
        Q_ASSERT_X(s_current == this, Q_FUNC_INFO, "services must end in the reverse order of their construction");
        s_current = m_previous;
    }

private:
    Q_DISABLE_COPY_MOVE(Ambient)

    static inline Ambient* s_current = nullptr;
    Ambient* m_previous;
};

} // namespace vz
