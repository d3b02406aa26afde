#pragma once

/// The ways to end the inspection in progress that several screens offer.
namespace vz {

class View;

/// Pushes the upload screen over `view`, on mobile data only once the user has agreed, and once the user has agreed to
/// send without the answers that were refused, if any. False, after telling the user, while a required question has no
/// answer. Either way out for the answers leads to the Questions tab, which marks them.
bool completeInspection(View& view);

/// Deletes the inspection from the device, clears it and pops `view`.
void discardInspection(View& view);

} // namespace vz
