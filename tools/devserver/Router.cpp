/*
 * Finds the handler registered for a request and runs it, throwing a BadRequest if there is none.
 * A remote call returns its result directly, whereas a form's endpoint receives the reply and
 * answers through it.
 */
#include "devserver/Router.h"

#include <algorithm>

namespace vz::dev {

Value Router::call(const Request& request) const
{
    const auto operation = m_operations.find({request.destination, request.name});
    if (operation == m_operations.end())
        throw BadRequest{u"the destination \"%1\" has no such operation"_s.arg(request.destination)};
    return operation->second(request.arguments);
}

void Router::submit(const QByteArray& httpMethod, const Request& request, const Reply& reply) const
{
    // "push/" matches "push/tag", but "push/tag" matches only itself. The map is searched in
    // ascending order, so if both are registered for a method, "push/" wins.
    const auto endpoint = std::ranges::find_if(m_endpoints, [&](const auto& each) {
        const auto& [method, path] = each.first;
        return method == httpMethod && (path.endsWith(u'/') ? request.name.startsWith(path) : request.name == path);
    });
    if (endpoint == m_endpoints.end())
        throw BadRequest{u"nothing here answers a %1"_s.arg(QLatin1StringView(httpMethod)), 404};
    endpoint->second(request.form, reply);
}

void Router::checkCount(const std::vector<Value>& arguments, size_t expected)
{
    // Has to run before argumentAt, which indexes the arguments without checking the range.
    if (arguments.size() != expected)
        throw BadRequest{u"%1 arguments were sent, %2 expected"_s.arg(arguments.size()).arg(expected)};
}

QString requiredField(const Form& form, const QString& name)
{
    // An absent field and an empty one are treated alike.
    const QString value = form.fields.value(name);
    if (value.isEmpty())
        throw BadRequest{u"the field %1 is missing"_s.arg(name)};
    return value;
}

int requiredNumber(const Form& form, const QString& name)
{
    bool isNumber = false;
    // Text such as "1.5" fails, and so does a number outside the range of int.
    const int number = requiredField(form, name).toInt(&isNumber);
    if (!isNumber)
        throw BadRequest{u"the field %1 is no whole number"_s.arg(name)};
    return number;
}

} // namespace vz::dev
