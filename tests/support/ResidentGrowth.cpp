/*
 * Measures memory growth in one of two ways, chosen at compile time. Normally the kernel records
 * the peak: construction resets it, and peak reads it back. Under the address sanitizer, a thread
 * samples the allocator's total instead.
 */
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

#ifdef VZ_HAS_ASAN

qint64 takenNow()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}

#else

/// A field of /proc/self/status, in bytes.
qint64 statusField(QByteArrayView name)
{
    QFile status(u"/proc/self/status"_s);
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        // From "VmRSS:   1234 kB" this skips the name and colon, takes 1234 and returns 1263616
        // bytes.
        if (line.startsWith(name))
            return line.sliced(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    ADD_FAILURE() << "no " << name.data();
    return 0;
}

/// Counts the peak from now.
qint64 takenNow()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    // Writing 5 resets the peak resident size of the whole process, so a second instance also
    // restarts the peak that an earlier one reads.
    EXPECT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1) << "the peak cannot be reset";
    return statusField("VmRSS");
}

#endif

} // namespace

ResidentGrowth::ResidentGrowth() : m_start(takenNow()), m_peak(m_start)
{
#ifdef VZ_HAS_ASAN
    m_sampler = std::thread([this] {
        while (!m_isDone) {
            m_peak = std::max(m_peak.load(), takenNow());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
#endif
}

ResidentGrowth::~ResidentGrowth()
{
    m_isDone = true;
    // Without the address sanitizer no thread was started, and joining one would throw.
    if (m_sampler.joinable())
        m_sampler.join();
}

qint64 ResidentGrowth::peak() const
{
#ifdef VZ_HAS_ASAN
    // A fresh sample counts what was allocated since the thread last looked.
    return std::max(m_peak.load(), takenNow()) - m_start;
#else
    return statusField("VmHWM") - m_start;
#endif
}

} // namespace vz::test
