#pragma once

#include "platform/Callback.h"
#include "shell/scanning/BarcodeResult.h"

class QQuickItem;

namespace vz::BarcodeScannerUtil {

/// Shows the camera over `caller`, which stays alive, and answers with the first code that it sees. A scan that is
/// cancelled, refused, or replaced by a later one is never answered.
///
///     BarcodeScannerUtil::scanBarcode(this, {this, &InboxView::barcodeScanned});
void scanBarcode(QQuickItem* caller, Callback<const BarcodeScannedEvent&> answer);

/// What the text of a QR link or of a one-dimensional code stands for. Places are looked up in the store.
std::optional<BarcodeResult> decode(const QString& text);

// Each takes the type of a result, or the characters that a one-dimensional code begins with.
bool isServiceLocation(const QString& type);
bool isSublocation(const QString& type);
bool isSection(const QString& type);
bool isEmployee(const QString& type);

} // namespace vz::BarcodeScannerUtil
