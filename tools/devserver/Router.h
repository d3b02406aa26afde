#pragma once

#include "devserver/Arguments.h"
#include "devserver/Request.h"
#include "devserver/http/RawMessages.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace vz::dev {

/// Takes the answer to a form, at once or later.
using Reply = std::function<void(const RawResponse&)>;

/// Finds the service that a request is for, and keeps the services alive.
class Router {
public:
    /// Offers `method` as a remote operation. A call whose arguments do not fit its parameters, in number and in type
    /// (see Argument), never reaches it.
    template <typename Service, typename... Parameters>
    void addOperation(const QString& destination, const QString& name, std::shared_ptr<Service> service,
                      Value (Service::*method)(Parameters...))
    {
        m_operations[{destination, name}] = [service, method](const std::vector<Value>& arguments) {
            return [&]<size_t... indexes>(std::index_sequence<indexes...>)
            {
                checkCount(arguments, sizeof...(Parameters));
                return ((*service).*method)(argumentAt<std::remove_cvref_t<Parameters>>(arguments, indexes)...);
            }
            (std::index_sequence_for<Parameters...>());
        };
    }

    /// Has `method` answer the requests to `path` that use `httpMethod`. A path that ends with "/" stands for
    /// every name in that folder.
    template <typename Service>
    void addEndpoint(const QByteArray& httpMethod, const QString& path, std::shared_ptr<Service> service,
                     void (Service::*method)(const Form&, const Reply&))
    {
        m_endpoints[{httpMethod, path}] = std::bind_front(method, std::move(service));
    }

    /// Both throw a Refusal or a BadRequest.
    Value call(const Request& request) const;
    void submit(const QByteArray& httpMethod, const Request& request, const Reply& reply) const;

private:
    static void checkCount(const std::vector<Value>& arguments, size_t expected);

    template <typename T>
    static T argumentAt(const std::vector<Value>& arguments, size_t index)
    {
        if (!Argument<T>::fits(arguments[index]))
            throw BadRequest{u"argument %1 has the wrong type"_s.arg(index + 1)};
        return Argument<T>::read(arguments[index]);
    }

    std::map<std::pair<QString, QString>, std::function<Value(const std::vector<Value>&)>> m_operations;
    std::map<std::pair<QByteArray, QString>, std::function<void(const Form&, const Reply&)>> m_endpoints;
};

/// The value of a field that a correct client always fills; throws a BadRequest without one.
QString requiredField(const Form& form, const QString& name);
/// The same for a field that holds a whole number.
int requiredNumber(const Form& form, const QString& name);

} // namespace vz::dev
