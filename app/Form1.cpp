#include "Form1.h"

#include "AnswerBox.h"
#include "AnswerHeadings.h"
#include "CommandLine.h"
#include "GraphExport.h"
#include "GraphRenderer.h"
#include "PictureBox.h"
#include "QtConversions.h"
#include "Twips.h"
#include "WorksheetDialog.h"
#include "WorksheetFile.h"
#include "WrappingButton.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>

#include <algorithm>

namespace {

const QColor pictureBackground(255, 255, 192);
// The title above the graph, and the graph's name for screen readers.
const QString graphTitle = QStringLiteral("Gráfica distancia/tiempo");
const QColor titleColour(255, 0, 0);

// Small enough for the instructions to wrap into the three lines their label has room for.
const QString fontFamily = QStringLiteral("Liberation Sans");
constexpr int fontPixelSize = 10;

constexpr int clientWidthTwips = 8850;
constexpr int clientHeightTwips = 5205;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// Each control keeps its place in twips, to be placed again at another zoom.
const char* const twipsProperty = "twips";

void placeAt(QWidget* control, int percent)
{
    const QRect area = control->property(twipsProperty).toRect();
    control->setGeometry(twipsToPixels(area.x(), percent), twipsToPixels(area.y(), percent),
        twipsToPixels(area.width(), percent), twipsToPixels(area.height(), percent));
}

void place(QWidget* control, const char* name, TwipsRect area)
{
    control->setObjectName(QLatin1String(name));
    control->setProperty(twipsProperty, QRect(area.left, area.top, area.width, area.height));
    placeAt(control, 100);
}

QFont windowFont(int percent)
{
    QFont font(fontFamily);
    font.setPixelSize((fontPixelSize * percent + 50) / 100);
    return font;
}

QLabel* addLabel(QWidget* form, const char* name, const QString& text, TwipsRect area)
{
    auto* label = new QLabel(text, form);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    place(label, name, area);
    return label;
}

AnswerBox* addAnswerBox(QWidget* form, const char* name, TwipsRect area)
{
    auto* box = new AnswerBox(form);
    place(box, name, area);
    return box;
}

void nameAfterHeading(AnswerBox* box, QLabel* heading)
{
    heading->setBuddy(box);
    box->setAccessibleName(heading->text());
}

} // namespace

Form1::Form1(std::unique_ptr<RandomSource> random, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("M.U.(r) Distancia/ Tiempo"));
    setFont(windowFont(m_zoomPercent));
    resize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));

    createControls();
    createTeacherActions();
    Form_Load(std::move(random));
}

Form1::~Form1() = default;

// Created in tab-index order, which makes Qt's focus chain the keyboard order:
// Picture1, Command1, Text1, Command2, Text2, Text3 and round again; labels take no focus.
void Form1::createControls()
{
    Picture1 = new PictureBox(pictureBackground, this);
    place(Picture1, "Picture1", {1080, 840, graphPictureWidth, graphPictureHeight});
    Picture1->setAccessibleName(graphTitle);

    Command1 = new WrappingButton(QStringLiteral("Nuevo Ejemplo"), this);
    place(Command1, "Command1", {0, 1200, 975, 615});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Text1 = addAnswerBox(this, "Text1", {6120, 3240, 2535, 495});

    auto* label1 = addLabel(this, "Label1", graphTitle, {2400, 120, 2295, 255});
    QPalette titlePalette = label1->palette();
    titlePalette.setColor(QPalette::WindowText, titleColour);
    label1->setPalette(titlePalette);

    auto* label2 = addLabel(this, "Label2", fromUtf8(velocitiesHeading), {6360, 600, 1095, 375});

    Command2 = new WrappingButton(QStringLiteral("Calcula"), this);
    place(Command2, "Command2", {120, 2160, 735, 615});
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Text2 = addAnswerBox(this, "Text2", {6120, 1080, 1695, 735});
    Text3 = addAnswerBox(this, "Text3", {6120, 2160, 2655, 735});

    addLabel(this, "Label3", QStringLiteral("Cinemática: movimiento rectilíneo uniforme"),
        {0, 4920, 3255, 255});
    auto* label4
        = addLabel(this, "Label4", fromUtf8(distancesAndTimesHeading), {6120, 1920, 2055, 255});
    auto* label5
        = addLabel(this, "Label5", fromUtf8(totalDistanceHeading), {6360, 3000, 2055, 255});
    addLabel(this, "Label6",
        QStringLiteral("La gráfica corresponde a un M.R.U realizado en varias etapas"),
        {1080, 360, 4575, 375});
    addLabel(this, "Label7",
        QStringLiteral(
            "Pulsa en\"Nuevo Ejemplo\" para obtener una gráfica. A partir de ella  calcula "
            "los datos que correponden a  las ventanas de la derecha. Pulsando \"Calcula\" "
            "tendrás los resultados correctos y podrás ver si coinciden con los obtenidos por ti."),
        {360, 3960, 5895, 615});

    nameAfterHeading(Text1, label5);
    nameAfterHeading(Text2, label2);
    nameAfterHeading(Text3, label4);

    Picture1->setFocus();
}

// The teacher's tools: the graph's context menu (right click, the Menu key or Shift+F10)
// and the zoom shortcuts, which work wherever the focus is in the window.
void Form1::createTeacherActions()
{
    Picture1->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto addAction = [this](const QString& text, const QList<QKeySequence>& shortcuts,
                               Qt::ShortcutContext context, auto handler) {
        auto* action = new QAction(text, Picture1);
        action->setShortcuts(shortcuts);
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, this, handler);
        Picture1->addAction(action);
        return action;
    };

    m_copyGraph = addAction(QStringLiteral("&Copiar gráfica"),
        QKeySequence::keyBindings(QKeySequence::Copy), Qt::WidgetShortcut, &Form1::copyGraph);
    m_saveGraph = addAction(
        QStringLiteral("&Guardar gráfica como…"), {}, Qt::WidgetShortcut, &Form1::saveGraphAs);
    addAction(
        QStringLiteral("&Hoja de ejercicios…"), {}, Qt::WidgetShortcut, &Form1::makeWorksheet);
    auto* separator = new QAction(Picture1);
    separator->setSeparator(true);
    Picture1->addAction(separator);
    m_zoomIn = addAction(QStringLiteral("&Ampliar"),
        {QKeySequence(Qt::ControlModifier | Qt::Key_Plus),
            QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
        Qt::WindowShortcut, [this] { zoomBy(1); });
    m_zoomOut = addAction(QStringLiteral("&Reducir"),
        {QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
        Qt::WindowShortcut, [this] { zoomBy(-1); });
    addAction(QStringLiteral("&Tamaño original"),
        {QKeySequence(Qt::ControlModifier | Qt::Key_0),
            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
        Qt::WindowShortcut, [this] { setZoom(100); });

    // What needs a graph waits for the first one.
    m_copyGraph->setEnabled(false);
    m_saveGraph->setEnabled(false);
    m_zoomOut->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, [this] {
        m_copyGraph->setEnabled(true);
        m_saveGraph->setEnabled(true);
    });
}

void Form1::setZoom(int percent)
{
    m_zoomPercent = percent;
    setFont(windowFont(percent));
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->property(twipsProperty).isValid())
            placeAt(control, percent);
    const qreal scale = percent / 100.0;
    for (AnswerBox* box : {Text1, Text2, Text3})
        box->setScale(scale);
    Picture1->setScale(scale);
    m_drill->redraw();
    resize(twipsToPixels(clientWidthTwips, percent), twipsToPixels(clientHeightTwips, percent));
    m_zoomIn->setEnabled(percent < std::end(zoomSteps)[-1]);
    m_zoomOut->setEnabled(percent > zoomSteps[0]);
}

void Form1::zoomBy(int steps)
{
    const auto* current = std::find(std::begin(zoomSteps), std::end(zoomSteps), m_zoomPercent);
    const auto index = std::clamp<std::ptrdiff_t>(
        current - std::begin(zoomSteps) + steps, 0, std::size(zoomSteps) - 1);
    setZoom(zoomSteps[index]);
}

void Form1::copyGraph()
{
    QGuiApplication::clipboard()->setImage(Picture1->image());
}

void Form1::saveGraphAs()
{
    const QString pngFilter = QStringLiteral("Imagen PNG (*.png)");
    const QString pdfFilter = QStringLiteral("Documento PDF, en vectores (*.pdf)");
    QString chosenFilter = pngFilter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar gráfica como"),
        QStringLiteral("grafica.png"), pngFilter + QStringLiteral(";;") + pdfFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    const bool asPdf = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
        || (chosenFilter == pdfFilter
            && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive));
    if (!path.contains(QLatin1Char('.')))
        path += asPdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    const FileWriteResult result = asPdf
        ? saveGraphPdf(path, m_drill->example(), m_drill->decimalSeparator(), pictureBackground)
        : saveGraphImage(path, Picture1->image());
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(this, QStringLiteral("No se pudo guardar la gráfica"), result.message);
}

void Form1::makeWorksheet()
{
    WorksheetDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Worksheet sheet{dialog.exerciseCount(), dialog.seed(), m_drill->decimalSeparator()};
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar hoja de ejercicios"),
        defaultWorksheetFile(sheet.seed), QStringLiteral("Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");

    QProgressDialog progress(QStringLiteral("Escribiendo la hoja de ejercicios…"),
        QStringLiteral("Cancelar"), 0, 1, this);
    progress.setWindowModality(Qt::WindowModal);
    const FileWriteResult result = writeWorksheetFile(path, sheet, [&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // The dialog shows only for long sheets; until then the window still repaints.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    });
    if (result.outcome == FileWriteResult::Outcome::Failed)
        QMessageBox::warning(this, QStringLiteral("No se pudo guardar la hoja"), result.message);
}

// The numbers are written with the decimal separator of the user's regional settings,
// taken once.
void Form1::Form_Load(std::unique_ptr<RandomSource> random)
{
    m_drill = std::make_unique<Drill>(std::move(random), Picture1->surface(), Text1->textBox(),
        Text2->textBox(), Text3->textBox(), QLocale().decimalPoint().toStdString());
}

void Form1::Command1_Click()
{
    m_drill->newExample();
}

void Form1::Command2_Click()
{
    m_drill->calculate();
}
