#include "Form1.h"

#include "AnswerBox.h"
#include "AnswerMarks.h"
#include "DrawingSurface.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "PictureBox.h"
#include "ResultTexts.h"
#include "TextBox.h"
#include "Twips.h"
#include "WrappingButton.h"

#include <QLabel>
#include <QLocale>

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

void place(QWidget* control, const char* name, TwipsRect area)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twipsToPixels(area.left), twipsToPixels(area.top),
        twipsToPixels(area.width), twipsToPixels(area.height));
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
    , m_random(std::move(random))
    , m_decimalSeparator(QLocale().decimalPoint().toStdString())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("M.U.(r) Distancia/ Tiempo"));
    QFont font(fontFamily);
    font.setPixelSize(fontPixelSize);
    setFont(font);
    resize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));

    createControls();
    Form_Load();
}

Form1::~Form1() = default;

// Created in tab-index order, which makes Qt's focus chain the keyboard order:
// Picture1, Command1, Text1, Command2, Text2, Text3 and round again; labels take no focus.
void Form1::createControls()
{
    Picture1 = new PictureBox(pictureBackground, this);
    place(Picture1, "Picture1", {1080, 840, 4575, 2895});
    Picture1->setAccessibleName(graphTitle);

    Command1 = new WrappingButton(QStringLiteral("Nuevo Ejemplo"), this);
    place(Command1, "Command1", {0, 1200, 975, 615});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Text1 = addAnswerBox(this, "Text1", {6120, 3240, 2535, 495});

    auto* label1 = addLabel(this, "Label1", graphTitle, {2400, 120, 2295, 255});
    QPalette titlePalette = label1->palette();
    titlePalette.setColor(QPalette::WindowText, titleColour);
    label1->setPalette(titlePalette);

    auto* label2 = addLabel(
        this, "Label2", QStringLiteral("Velocidad en cada tramo"), {6360, 600, 1095, 375});

    Command2 = new WrappingButton(QStringLiteral("Calcula"), this);
    place(Command2, "Command2", {120, 2160, 735, 615});
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Text2 = addAnswerBox(this, "Text2", {6120, 1080, 1695, 735});
    Text3 = addAnswerBox(this, "Text3", {6120, 2160, 2655, 735});

    addLabel(this, "Label3", QStringLiteral("Cinemática: movimiento rectilíneo uniforme"),
        {0, 4920, 3255, 255});
    auto* label4 = addLabel(
        this, "Label4", QStringLiteral("Distancia al origen y  tiempo"), {6120, 1920, 2055, 255});
    auto* label5 = addLabel(
        this, "Label5", QStringLiteral("Distancia total recorrida"), {6360, 3000, 2055, 255});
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

void Form1::Form_Load()
{
    m_example.originX = 250;
    m_example.exampleCount = 0;
    m_example.unitTwips = 120;
}

void Form1::Command1_Click()
{
    Text1->textBox().setText(" ");
    Text2->textBox().setText(" ");
    Text3->textBox().setText(" ");
    Picture1->surface().clearSurface();
    generateExample(m_example, *m_random);
    drawGraph(m_example, Picture1->surface(), m_decimalSeparator);
    Picture1->setAccessibleDescription(
        QString::fromStdString(describeGraph(m_example, m_decimalSeparator)));
}

void Form1::Command2_Click()
{
    if (!solveExample(m_example))
        return;
    const TypedAnswers typed{
        Text1->textBox().typedText(), Text2->textBox().typedText(), Text3->textBox().typedText()};
    buildResultTexts(
        m_example, Text1->textBox(), Text2->textBox(), Text3->textBox(), m_decimalSeparator);
    markTypedAnswers(
        m_example, typed, Text1->textBox(), Text2->textBox(), Text3->textBox(), m_decimalSeparator);
}
