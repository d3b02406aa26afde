#include "support/ResidentGrowth.h"

#include "platform/Literals.h"

#include <QFile>

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VZ_HAS_ASAN
#endif
#endif

namespace vz::test {

namespace {

/// A field of /proc/self/status, in bytes.
qint64 statusField(QByteArrayView name)
{
    QFile status(u"/proc/self/status"_s);
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.sliced(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    ADD_FAILURE() << "no " << name.data();
    return 0;
}

} // namespace

ResidentGrowth::ResidentGrowth()
{
#ifdef VZ_HAS_ASAN
    __sanitizer_purge_allocator();
#endif
    QFile clear(u"/proc/self/clear_refs"_s);
    EXPECT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1) << "the peak cannot be reset";
    clear.close();
    m_start = statusField("VmRSS");
}

qint64 ResidentGrowth::peak() const
{
    return statusField("VmHWM") - m_start;
}

} // namespace vz::test
