#pragma once

/// The ways to end the inspection in progress that several screens offer.
namespace vz {

class View;

/// Pushes the upload screen over `view`, on mobile data only once the user has agreed. False, after telling the user,
/// while a required question has no answer.
bool completeInspection(View& view);

/// Deletes the inspection from the device, clears it and pops `view`.
void discardInspection(View& view);

} // namespace vz
