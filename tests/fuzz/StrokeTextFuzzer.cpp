// The stroke text of a signature, as a restored inspection and the upload read it.
#include "FuzzTarget.h"
#include "model/inspection/SignatureDrawing.h"

namespace vz::fuzz {

std::vector<QByteArray> seeds()
{
    const SignatureDrawing drawing{.size = {320, 120}, .lines = {{10, 10, 40.5, 20}, {40.5, 20, 1e-7, 119}}};
    return {drawing.toStrokeText().toUtf8(), "300 100 ", "300 100 M 1 2 L 3 4 L 5 6 M 7 8 L 9 10"};
}

void run(QByteArrayView input)
{
    const SignatureDrawing drawing = SignatureDrawing::fromStrokeText(QString::fromUtf8(input));
    check(SignatureDrawing::fromStrokeText(drawing.toStrokeText()) == drawing, "a drawing reads back from its text");

    // The upload draws it. Larger areas only take longer.
    if (drawing.size.width() * drawing.size.height() <= 1 << 20)
        drawing.toImage();
}

} // namespace vz::fuzz
