#pragma once

#include "store/sql/SQLRunner.h"

// Handlers for callers that only want to know whether their batch was written.
namespace vz {

inline SQLRunner::ResultHandler genericResultHandlerWrapper(Callback<> callback)
{
    return SQLRunner::ResultHandler::detached([callback = std::move(callback)](const auto&) { callback(); });
}

inline SQLRunner::ErrorHandler genericErrorHandlerWrapper(Callback<> callback)
{
    return SQLRunner::ErrorHandler::detached([callback = std::move(callback)](const auto&) { callback(); });
}

} // namespace vz
