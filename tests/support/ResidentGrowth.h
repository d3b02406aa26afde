#pragma once

#include <QtGlobal>

namespace vz::test {

/// The growth of this process's real resident size, as the kernel counts it, at its peak since construction. Under the
/// address sanitizer, what that still holds of freed memory is let go of first.
class ResidentGrowth {
public:
    ResidentGrowth();

    qint64 peak() const;

private:
    qint64 m_start;
};

} // namespace vz::test
