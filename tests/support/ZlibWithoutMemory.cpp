#include "support/Faults.h"

#include <atomic>

#include <dlfcn.h>
#include <zlib.h>

// A test that makes zlib go without memory links these in place of the entry points of zlib that the application
// calls. Each answers as zlib does when an allocation fails, or else passes the call on to zlib itself.
namespace vz::test {
namespace {

std::atomic<int> shortages = 0;

template <typename Function>
Function* inZlib(const char* name)
{
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!function)
        qFatal("zlib has no %s", name);
    return function;
}

} // namespace

ZlibWithoutMemory::ZlibWithoutMemory()
{
    ++shortages;
}

ZlibWithoutMemory::~ZlibWithoutMemory()
{
    --shortages;
}

} // namespace vz::test

extern "C" int compress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level)
{
    if (vz::test::shortages > 0)
        return Z_MEM_ERROR;
    static auto* const next = vz::test::inZlib<decltype(compress2)>("compress2");
    return next(dest, destLen, source, sourceLen, level);
}

extern "C" int deflateInit2_(z_streamp strm, int level, int method, int windowBits, int memLevel, int strategy,
                             const char* version, int stream_size)
{
    if (vz::test::shortages > 0)
        return Z_MEM_ERROR;
    static auto* const next = vz::test::inZlib<decltype(deflateInit2_)>("deflateInit2_");
    return next(strm, level, method, windowBits, memLevel, strategy, version, stream_size);
}
