#pragma once

// The two ways untrusted bytes enter the program, as the fuzz targets and their regression
// test drive them: a window description applied onto a form, and JPEG picture data read,
// decoded and stretched to the About box's logo size. Each either succeeds or rejects the
// bytes with the layer's own error; anything else (a crash, a foreign exception, a sanitizer
// report) is a fault.

#include <QByteArray>
#include <QString>

namespace Fuzz {

struct Outcome
{
    bool accepted = false;
    QString kind;    // the error's class when rejected, e.g. "EReadError"
    QString message; // the error's message when rejected
};

// The file name descriptions are applied under; every description error names it.
inline constexpr char descriptionFileName[] = "fuzz.form";
// The size the About box stretches its logo to.
inline constexpr int stretchWidth = 65;
inline constexpr int stretchHeight = 57;

// Applies text (UTF-8) as the description of a small form with fields and handlers.
Outcome applyDescription(const QByteArray& text);

// Loads bytes as a TJPEGImage picture, decodes it and stretches it to 65 x 57.
Outcome loadJpeg(const QByteArray& bytes);

// Whether a rejection is the expected kind for its way in: a description error of the form
// "fuzz.form:LINE: culprit", or a picture error ("JPEG error #N", a picture that does not
// match its header, or one too large to decode). Anything else is silent garbage.
bool isCleanRejection(const Outcome& outcome, bool description);

} // namespace Fuzz
