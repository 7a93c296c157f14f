#include "GraphExport.h"

#include "GraphRenderer.h"
#include "PdfPageWriter.h"

#include <QImage>
#include <QImageWriter>

FileWriteResult saveGraphImage(const QString& path, const QImage& image)
{
    return writeFileSafely(
        path, [&](QIODevice& device) { return QImageWriter(&device, "png").write(image); });
}

FileWriteResult saveGraphPdf(const QString& path, const ExampleState& example,
    std::string_view decimalSeparator, const QColor& background)
{
    constexpr qreal twipsPerInch = 1440;
    const QPageSize size(
        QSizeF(graphPictureWidth / twipsPerInch, graphPictureHeight / twipsPerInch),
        QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return writeFileSafely(path, [&](QIODevice& device) {
        PdfPageWriter page(device, size, background, QStringLiteral("Gráfica distancia/tiempo"));
        page.startPage();
        drawGraph(
            example, page.graphArea(0, 0, graphPictureWidth, graphPictureHeight), decimalSeparator);
        return page.finish();
    });
}
