#include "GraphExport.h"

#include "GraphRenderer.h"
#include "PdfPageWriter.h"
#include "Twips.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace {

const QString pngSuffix = QStringLiteral("png");
const QString pdfSuffix = QStringLiteral("pdf");

} // namespace

GraphFile graphFileFor(const QString& chosenPath, GraphFormat chosenFormat)
{
    const QString suffix = QFileInfo(chosenPath).suffix();
    if (suffix.compare(pngSuffix, Qt::CaseInsensitive) == 0)
        return {chosenPath, GraphFormat::Png};
    if (suffix.compare(pdfSuffix, Qt::CaseInsensitive) == 0)
        return {chosenPath, GraphFormat::Pdf};
    return {
        chosenPath + QLatin1Char('.') + (chosenFormat == GraphFormat::Pdf ? pdfSuffix : pngSuffix),
        chosenFormat};
}

FileWriteResult saveGraphImage(const QString& path, const QImage& image)
{
    return writeFileSafely(
        path, [&](QIODevice& device) { return QImageWriter(&device, "png").write(image); });
}

FileWriteResult saveGraphPdf(const QString& path, const ExampleState& example,
    const TextFormat& format, const QColor& background, const QString& title)
{
    const QPageSize size(
        QSizeF(qreal(graphPictureWidth) / twipsPerInch, qreal(graphPictureHeight) / twipsPerInch),
        QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return writeFileSafely(path, [&](QIODevice& device) {
        PdfPageWriter page(device, size, background, title);
        page.startPage();
        drawGraph(example, page.graphArea(0, 0, graphPictureWidth, graphPictureHeight), format);
        return page.finish();
    });
}
