/*
 * Feeds raw bytes to the description reader and to the picture code, and turns what happens into
 * an Outcome. Each call builds its own form or picture, so no input meets the one an earlier input
 * left behind. A Vcl::Exception becomes a rejection through rejected(), while any other exception
 * passes on to the caller. isCleanRejection then judges the kind and message of that rejection.
 */
#include "FuzzEntries.h"

#include "vcl/Button.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/Picture.h"
#include "vcl/ScrollBar.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"
#include "vcl/description/DescriptionLoader.h"
#include "vcl/platform/qt/QtString.h"

#include <QRegularExpression>

#include <memory>
#include <string_view>

using namespace Vcl;

// A form with the program's field and handler names, so that a description can reach fields
// of every kind, handlers and every component class. The handlers do nothing: what is under
// test is the reader, not the program's windows.
class TFuzzForm : public TForm
{
    VCL_FORM(TFuzzForm, "");

public:
    using TForm::TForm;

    VCL_FIELD(TPanel, Panel1);
    VCL_FIELD(TShape, Shape1);
    VCL_FIELD(TButton, Button1);
    VCL_FIELD(TTimer, Timer1);
    VCL_FIELD(TScrollBar, ScrollBar1);
    VCL_FIELD(TLabel, Label1);
    VCL_FIELD(TMainMenu, MainMenu1);
    VCL_FIELD(TMenuItem, N1);
    VCL_FIELD(TImage, ProgramIcon);

    VCL_HANDLER(FormResize);
    VCL_HANDLER(Button1Click);
    VCL_HANDLER(Button2Click);
    VCL_HANDLER(ScrollBar1Change);
    VCL_HANDLER(ScrollBar2Change);
    VCL_HANDLER(ScrollBar3Change);
    VCL_HANDLER(Timer1Timer);
    VCL_HANDLER(N1Click);
    VCL_HANDLER(N2Click);
    VCL_HANDLER(N3Click);
};

void TFuzzForm::FormResize(TObject*) {}
void TFuzzForm::Button1Click(TObject*) {}
void TFuzzForm::Button2Click(TObject*) {}
void TFuzzForm::ScrollBar1Change(TObject*) {}
void TFuzzForm::ScrollBar2Change(TObject*) {}
void TFuzzForm::ScrollBar3Change(TObject*) {}
void TFuzzForm::Timer1Timer(TObject*) {}
void TFuzzForm::N1Click(TObject*) {}
void TFuzzForm::N2Click(TObject*) {}
void TFuzzForm::N3Click(TObject*) {}

namespace Fuzz {

namespace {

Outcome rejected(const Vcl::Exception& e)
{
    return Outcome{false, toQt(e.ClassName()), toQt(e.Message())};
}

} // namespace

Outcome applyDescription(const QByteArray& text)
{
    // Deleted before the next input, as a window whose description failed is.
    auto form = std::make_unique<TFuzzForm>(nullptr);
    try {
        // The length is passed explicitly, so a zero byte inside the input does not cut the
        // description short.
        Vcl::applyDescription(form.get(),
                              std::string_view(text.constData(), std::size_t(text.size())),
                              String(descriptionFileName));
    } catch (const Vcl::Exception& e) {
        return rejected(e);
    }
    return Outcome{true, {}, {}};
}

Outcome loadJpeg(const QByteArray& bytes)
{
    TPicture picture;
    try {
        picture.setData(TaggedData{u"TJPEGImage", {bytes.cbegin(), bytes.cend()}});
        TGraphic* graphic = picture.Graphic();
        const RgbBitmap& bitmap = graphic->Bitmap();
        // A mismatch is reported with the kind "size", which isCleanRejection accepts for neither
        // way in, so check() aborts on it.
        if (bitmap.size() != TSize{graphic->Width(), graphic->Height()})
            return Outcome{false, QStringLiteral("size"),
                           QStringLiteral("decoded %1 x %2, header said %3 x %4")
                               .arg(bitmap.width())
                               .arg(bitmap.height())
                               .arg(graphic->Width())
                               .arg(graphic->Height())};
        const RgbBitmap stretched = scaledNearest(bitmap, {stretchWidth, stretchHeight});
        if (stretched.size() != TSize{stretchWidth, stretchHeight})
            return Outcome{false, QStringLiteral("size"), QStringLiteral("not stretched")};
    } catch (const Vcl::Exception& e) {
        return rejected(e);
    }
    return Outcome{true, {}, {}};
}

bool isCleanRejection(const Outcome& outcome, bool description)
{
    if (outcome.accepted)
        return false;
    // The file name is escaped so that its dot matches only a dot. "fuzz.form:12: Foo" passes;
    // "fuzz.form:12: " fails, as \S wants a culprit after the line number.
    static const QRegularExpression descriptionError(
        QStringLiteral("^%1:\\d+: \\S.*").arg(QRegularExpression::escape(descriptionFileName)),
        QRegularExpression::DotMatchesEverythingOption);
    // Anchored at both ends, unlike the pattern above: "JPEG error #53" passes, but "JPEG error
    // #53 in scan" does not.
    static const QRegularExpression pictureError(
        QStringLiteral("^(JPEG error #\\d+|JPEG picture does not match its header|"
                       "JPEG picture of \\d+ x \\d+ pixels is too large)$"));
    // Kind and message must both fit the way in: an EReadError from loadJpeg is not clean,
    // whatever its text.
    if (description)
        return outcome.kind == QLatin1String("EReadError") &&
               descriptionError.match(outcome.message).hasMatch();
    return outcome.kind == QLatin1String("EInvalidGraphic") &&
           pictureError.match(outcome.message).hasMatch();
}

} // namespace Fuzz
