#pragma once

#include "devserver/Router.h"

#include <functional>
#include <memory>

namespace vz::dev {

/// One request with the ways to answer it, which differ between remote calls and forms.
class Exchange {
public:
    /// Throws a BadRequest for what cannot be decoded.
    static std::shared_ptr<Exchange> of(const RawRequest& http);

    virtual ~Exchange() = default;

    /// Its name is empty for the ping that opens a remoting session.
    const Request& request() const { return m_request; }

    /// Has the service act on the request. Throws a Refusal or a BadRequest.
    virtual void perform(const Router& router, const Reply& reply) const = 0;
    virtual RawResponse success(const Value& result) const = 0;
    virtual RawResponse failure(const QString& text, int httpStatus) const = 0;

protected:
    explicit Exchange(Request request) : m_request(std::move(request)) {}

private:
    Request m_request;
};

} // namespace vz::dev
