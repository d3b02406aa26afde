#pragma once

#include "model/people/CurrentUser.h"
#include "model/workorders/Message.h"
#include "platform/records/OrEmpty.h"

/// What the work-order page and its tabs make of a work order.
namespace vz {

/// One without any role while nobody is signed in.
const CurrentUser& signedInUser();

/// New, open, filed and so on, on the user's side of the conversation. May be absent.
Ref<Type> dialogStatusFor(const CurrentUser& user, const Message& message);
/// That the client has filed a work order does not file it for the provider.
bool isFiledFor(const CurrentUser& user, const Message& message);

/// "Client: Elena Marsh"; empty when the source is incomplete.
QString sourceTextOf(const Message& message);
/// "Level 2 - Break room".
QString placeTextOf(const Ref<SubLocation>& place);
/// The one place, or how many there are; empty when there is none.
QString placesTextOf(const Message& message);

/// The rows of the provider's priority picker, among which the work order's own priority always is. Without one, the
/// first row stands for none.
RefList<Priority> priorityChoicesFor(const Message& message, const RefList<Priority>& priorities);

void forEachQuestion(const RefList<DynamicInspectionTemplate>& templates, void (DynamicQuestion::*action)());

} // namespace vz
