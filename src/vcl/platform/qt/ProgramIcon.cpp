/*
 * Decodes the built-in PNG and makes it the application-wide window icon; a missing or undecodable
 * picture leaves the icon as it was.
 */
#include "ProgramIcon.h"

#include "vcl/Resources.h"

#include <QApplication>
#include <QIcon>
#include <QImage>

namespace Vcl {

void installProgramIcon()
{
    const std::optional<Resources::Bytes> png = Resources::find(":/MAINICON");
    if (!png)
        return;
    const QImage image = QImage::fromData(png->data(), int(png->size()), "PNG");
    if (!image.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

} // namespace Vcl
