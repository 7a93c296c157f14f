#include "Form1.h"

#include "AnswerBox.h"
#include "FileProgressStore.h"
#include "GraphMenu.h"
#include "GraphRenderer.h"
#include "PictureBox.h"
#include "QtCatalogue.h"
#include "QtConversions.h"
#include "StudentProgress.h"
#include "Twips.h"
#include "WindowDesign.h"
#include "WindowFont.h"
#include "WindowLook.h"
#include "WrappingButton.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace {

// Each control keeps its place in twips, to be placed again at another zoom.
const char* const twipsProperty = "twips";

void placeAt(QWidget* control, int percent)
{
    const QRect area = control->property(twipsProperty).toRect();
    control->setGeometry(twipsToPixels(area.x(), percent), twipsToPixels(area.y(), percent),
        twipsToPixels(area.width(), percent), twipsToPixels(area.height(), percent));
}

QLabel* newLabel(QWidget* form, const ControlDesign& design)
{
    auto* label = new QLabel(form);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (design.textColour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(*design.textColour));
        label->setPalette(palette);
    }
    return label;
}

} // namespace

Form1::Form1(Translations& translations, std::unique_ptr<RandomSource> random,
    std::function<QDate()> calendar, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(windowFont(m_zoomPercent));
    setMinimumSize(clientSize(m_zoomPercent));
    resize(clientSize(m_zoomPercent));

    // Qt readies its style with the application's font as the first controls are made:
    // made in the window's type, the first frame loads that one font, not the desktop's
    // too. Menus and dialogs keep the desktop's.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(font());
    createControls();
    QApplication::setFont(desktopFont);

    Form_Load(std::move(random), std::move(calendar));
    addGraphMenu(*this, *Picture1, *m_drill, *Command1, *Command2, *m_progress, translations);
}

Form1::~Form1() = default;

template <typename Control> Control* Form1::child(std::string_view name) const
{
    return findChild<Control*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Created in tab-index order, which makes Qt's focus chain the keyboard order.
void Form1::createControls()
{
    for (const ControlDesign& design : windowControls) {
        QWidget* control = nullptr;
        switch (design.kind) {
        case ControlKind::Graph:
            control = new PictureBox(toQColor(pictureBackground), this);
            break;
        case ControlKind::Button:
            control = new WrappingButton(QString(), this);
            break;
        case ControlKind::AnswerBox:
            control = new AnswerBox(this);
            break;
        case ControlKind::Label:
            control = newLabel(this, design);
            break;
        }
        control->setObjectName(QLatin1String(design.name));
        const TwipsRect& place = design.place;
        control->setProperty(
            twipsProperty, QRect(place.left, place.top, place.width, place.height));
        placeAt(control, 100);
    }
    Picture1 = child<PictureBox>("Picture1");
    Command1 = child<WrappingButton>("Command1");
    Command2 = child<WrappingButton>("Command2");
    Text1 = child<AnswerBox>("Text1");
    Text2 = child<AnswerBox>("Text2");
    Text3 = child<AnswerBox>("Text3");
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    for (const ControlDesign& design : windowControls)
        if (!design.heads.empty())
            child<QLabel>(design.name)->setBuddy(child<QWidget>(design.heads));

    showTexts();
    Picture1->setFocus();
}

// Every text of the window's own, in the language installed now.
void Form1::showTexts()
{
    setWindowTitle(translated(formTitle));
    for (const ControlDesign& design : windowControls) {
        if (design.text.empty())
            continue;
        auto* control = child<QWidget>(design.name);
        const QString text = translated(design.text);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else
            control->setAccessibleName(text);
        if (!design.heads.empty())
            child<QWidget>(design.heads)->setAccessibleName(text);
    }
}

void Form1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        showTexts();
        m_drill->retranslate();
    }
    QWidget::changeEvent(event);
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] { m_progress->tellNotice(); });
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
void Form1::Form_Load(std::unique_ptr<RandomSource> random, std::function<QDate()> calendar)
{
    AnswerBoxes boxes;
    boxes[Answer::TotalDistance] = &Text1->textBox();
    boxes[Answer::Velocities] = &Text2->textBox();
    boxes[Answer::DistancesAndTimes] = &Text3->textBox();
    m_drill = std::make_unique<Drill>(std::move(random), Picture1->surface(), boxes,
        TextFormat{m_catalogue, QLocale().decimalPoint().toStdString()});
    m_progress = std::make_unique<StudentProgress>(std::make_unique<FileProgressStore>(), *Picture1,
        m_drill->textFormat(), std::move(calendar));
    m_drill->keepProgressIn(&m_progress->keeper());
}

void Form1::Command1_Click()
{
    m_drill->newExample();
}

void Form1::Command2_Click()
{
    m_drill->calculate();
    m_progress->tellNotice();
}
