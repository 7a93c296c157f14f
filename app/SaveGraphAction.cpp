#include "SaveGraphAction.h"

#include "Drill.h"
#include "GraphExport.h"
#include "PictureBox.h"
#include "QtCatalogue.h"
#include "QtConversions.h"
#include "WindowLook.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr std::string_view saveGraphEntry = translatable("&Guardar gráfica como…");
constexpr std::string_view saveGraphTitle = translatable("Guardar gráfica como");
const QString defaultGraphFile = QStringLiteral("grafica.png");
constexpr std::string_view pngFilter = translatable("Imagen PNG (*.png)");
constexpr std::string_view pdfFilter = translatable("Documento PDF, en vectores (*.pdf)");
constexpr std::string_view graphNotSaved = translatable("No se pudo guardar la gráfica");

} // namespace

SaveGraphAction::SaveGraphAction(QWidget& window, PictureBox& picture, const Drill& drill)
    : TranslatedAction(saveGraphEntry, &picture)
    , m_window(window)
    , m_picture(picture)
    , m_drill(drill)
{
    connect(this, &QAction::triggered, this, &SaveGraphAction::saveAs);
}

void SaveGraphAction::saveAs()
{
    const QString png = translated(pngFilter);
    const QString pdf = translated(pdfFilter);
    QString chosenFilter = png;
    const QString path = QFileDialog::getSaveFileName(&m_window, translated(saveGraphTitle),
        defaultGraphFile, png + QStringLiteral(";;") + pdf, &chosenFilter);
    if (path.isEmpty())
        return;
    const GraphFile file
        = graphFileFor(path, chosenFilter == pdf ? GraphFormat::Pdf : GraphFormat::Png);
    const FileWriteResult result = file.format == GraphFormat::Pdf
        ? saveGraphPdf(file.path, m_drill.example(), m_drill.textFormat(),
            toQColor(pictureBackground), m_picture.accessibleName())
        : saveGraphImage(file.path, m_picture.image());
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(&m_window, translated(graphNotSaved), result.message);
}
