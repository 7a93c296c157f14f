#include "Form1.h"

#include "AnswerBox.h"
#include "AnswerHeadings.h"
#include "GraphRenderer.h"
#include "PictureBox.h"
#include "QtCatalogue.h"
#include "QtConversions.h"
#include "TeacherActions.h"
#include "Twips.h"
#include "WindowLook.h"
#include "WrappingButton.h"

#include <QLabel>
#include <QLocale>

namespace {

// The window's texts in Spanish; the user's language comes from translated().
constexpr std::string_view formTitle =
    // TRANSLATORS: the program's name: "M.U.(r)" is uniform rectilinear motion.
    translatable("M.U.(r) Distancia/ Tiempo");
// The title above the graph, and the graph's name for screen readers.
constexpr std::string_view graphTitle = translatable("Gráfica distancia/tiempo");
constexpr std::string_view newExampleCaption =
    // TRANSLATORS: button that makes a new example; two short words, wrapped on a small button.
    translatable("Nuevo Ejemplo");
constexpr std::string_view calculateCaption =
    // TRANSLATORS: button that shows the answers ("Work it out"); one short word.
    translatable("Calcula");
constexpr std::string_view topicText = translatable("Cinemática: movimiento rectilíneo uniforme");
constexpr std::string_view graphText
    = translatable("La gráfica corresponde a un M.R.U realizado en varias etapas");
constexpr std::string_view instructionsText =
    // TRANSLATORS: the instructions, on three lines under the graph; name the two buttons
    // as translated.
    translatable("Pulsa en\"Nuevo Ejemplo\" para obtener una gráfica. A partir de ella  calcula "
                 "los datos que correponden a  las ventanas de la derecha. Pulsando \"Calcula\" "
                 "tendrás los resultados correctos y podrás ver si coinciden con los obtenidos "
                 "por ti.");

const QColor titleColour(255, 0, 0);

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
    QFont font(QString::fromLatin1(windowFontFamily));
    font.setPixelSize((windowFontPixels * percent + 50) / 100);
    return font;
}

QLabel* addLabel(QWidget* form, const char* name, TwipsRect area)
{
    auto* label = new QLabel(form);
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

// Each label and the text it shows; the heading of an answer box names the box too.
struct LabelText {
    const char* label;
    std::string_view text;
    const char* box = nullptr;
};

const LabelText labelTexts[] = {
    {"Label1", graphTitle},
    {"Label2", velocitiesHeading, "Text2"},
    {"Label3", topicText},
    {"Label4", distancesAndTimesHeading, "Text3"},
    {"Label5", totalDistanceHeading, "Text1"},
    {"Label6", graphText},
    {"Label7", instructionsText},
};

} // namespace

Form1::Form1(std::unique_ptr<RandomSource> random, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(windowFont(m_zoomPercent));
    setMinimumSize(clientSize(m_zoomPercent));
    resize(clientSize(m_zoomPercent));

    createControls();
    Form_Load(std::move(random));
    new TeacherActions(*this, *Picture1, *m_drill, *Command1);
}

Form1::~Form1() = default;

// Created in tab-index order, which makes Qt's focus chain the keyboard order:
// Picture1, Command1, Text1, Command2, Text2, Text3 and round again; labels take no focus.
void Form1::createControls()
{
    Picture1 = new PictureBox(toQColor(pictureBackground), this);
    place(Picture1, "Picture1", {1080, 840, graphPictureWidth, graphPictureHeight});

    Command1 = new WrappingButton(QString(), this);
    place(Command1, "Command1", {0, 1200, 975, 615});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Text1 = addAnswerBox(this, "Text1", {6120, 3240, 2535, 495});

    auto* label1 = addLabel(this, "Label1", {2400, 120, 2295, 255});
    QPalette titlePalette = label1->palette();
    titlePalette.setColor(QPalette::WindowText, titleColour);
    label1->setPalette(titlePalette);

    auto* label2 = addLabel(this, "Label2", {6360, 600, 1095, 375});

    Command2 = new WrappingButton(QString(), this);
    place(Command2, "Command2", {120, 2160, 735, 615});
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Text2 = addAnswerBox(this, "Text2", {6120, 1080, 1695, 735});
    Text3 = addAnswerBox(this, "Text3", {6120, 2160, 2655, 735});

    addLabel(this, "Label3", {0, 4920, 3255, 255});
    auto* label4 = addLabel(this, "Label4", {6120, 1920, 2055, 255});
    auto* label5 = addLabel(this, "Label5", {6360, 3000, 2055, 255});
    addLabel(this, "Label6", {1080, 360, 4575, 375});
    addLabel(this, "Label7", {360, 3960, 5895, 615});

    label5->setBuddy(Text1);
    label2->setBuddy(Text2);
    label4->setBuddy(Text3);

    showTexts();
    Picture1->setFocus();
}

// Every text of the window's own, in the language installed now.
void Form1::showTexts()
{
    setWindowTitle(translated(formTitle));
    Picture1->setAccessibleName(translated(graphTitle));
    Command1->setText(translated(newExampleCaption));
    Command2->setText(translated(calculateCaption));
    for (const LabelText& shown : labelTexts) {
        const QString text = translated(shown.text);
        findChild<QLabel*>(QLatin1String(shown.label), Qt::FindDirectChildrenOnly)->setText(text);
        if (shown.box)
            findChild<AnswerBox*>(QLatin1String(shown.box), Qt::FindDirectChildrenOnly)
                ->setAccessibleName(text);
    }
}

void Form1::setLanguage(const QString& language)
{
    // The catalogues of the language before go first: a text missing from the new one
    // (all of them, for Spanish) must not be found there.
    m_translations.reset();
    m_translations.emplace(language);
    m_language = language;
    showTexts();
    m_drill->retranslate();
    emit languageChanged(language);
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
    // Never smaller than the controls: the window's corner would hide them.
    setMinimumSize(clientSize(percent));
    resize(clientSize(percent));
    emit zoomChanged(percent);
}

QSize Form1::clientSize(int percent)
{
    return {twipsToPixels(clientWidthTwips, percent), twipsToPixels(clientHeightTwips, percent)};
}

// The numbers are written with the decimal separator of the user's regional settings,
// taken once.
void Form1::Form_Load(std::unique_ptr<RandomSource> random)
{
    m_drill = std::make_unique<Drill>(std::move(random), Picture1->surface(), Text1->textBox(),
        Text2->textBox(), Text3->textBox(), QLocale().decimalPoint().toStdString(), m_catalogue);
}

void Form1::Command1_Click()
{
    m_drill->newExample();
}

void Form1::Command2_Click()
{
    m_drill->calculate();
}
