#include "PdfPageWriter.h"

#include "DrawingSurface.h"
#include "FixedDatePdfDevice.h"
#include "QtConversions.h"
#include "Twips.h"
#include "WindowLook.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTimeZone>

#include <cmath>

namespace {

constexpr qreal twipsPerPoint = 20;
// One pixel of the window, so that lines weigh on paper what they weigh on screen.
constexpr qreal lineWidth = twipsPerPixel;
const QColor ruleColour(160, 160, 160);
const QString fontFamily = QLatin1String(windowFontFamily);
// The window's font, in points.
constexpr qreal graphFontPoints = windowFontPixels * twipsPerPixel / twipsPerPoint;
// The creation date of every document when SOURCE_DATE_EPOCH gives none: 2000-01-01.
constexpr qint64 fixedCreationDate = 946'684'800;
// PDF writes years in four digits.
constexpr qint64 latestCreationDate = 253'402'300'799; // 9999-12-31 23:59:59

// The same document gives the same bytes on every run: its date is SOURCE_DATE_EPOCH's
// (seconds since 1970, as reproducible builds set it) or a fixed one, never the clock's.
QDateTime creationDate()
{
    bool valid = false;
    qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&valid);
    if (!valid || seconds < 0 || seconds > latestCreationDate)
        seconds = fixedCreationDate;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

// The PDF writer keeps the fonts it embeds in a hash and writes them out in the hash's
// order, which Qt's random hash seed would change from run to run: the seed is fixed
// while a document is written.
class FixedHashSeed {
public:
    FixedHashSeed() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashSeed() { QHashSeed::resetRandomGlobalSeed(); }
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;
};

QFont fontOf(PageWriter::TextStyle style)
{
    QFont font(fontFamily);
    switch (style) {
    case PageWriter::TextStyle::Title:
        font.setPointSizeF(16);
        font.setBold(true);
        break;
    case PageWriter::TextStyle::Heading:
        font.setPointSizeF(11);
        font.setBold(true);
        break;
    case PageWriter::TextStyle::Body:
        font.setPointSizeF(10);
        break;
    case PageWriter::TextStyle::Footnote:
        font.setPointSizeF(8);
        break;
    }
    return font;
}

} // namespace

struct PdfPageWriter::Document {
    Document(QIODevice& device, const QPageSize& size)
        : dated(device, creationDate())
        , writer(&dated)
    {
        writer.setPageSize(size);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(twipsPerInch);
    }

    FixedHashSeed seed;
    FixedDatePdfDevice dated;
    QPdfWriter writer;
    QPainter painter;
};

// A graph's framed area on the page: the picture box's drawing operations, in twips from
// the area's corner, cut off at its edges. The painter stays set up for the area until
// the page writer draws anything else.
class PdfPageWriter::Graph final : public DrawingSurface {
public:
    Graph(QPainter& painter, const QColor& background)
        : m_painter(painter)
        , m_background(background)
    {
        m_font.setPointSizeF(graphFontPoints);
    }

    // The frame is drawn where the picture box has its border, so the drawing area inside
    // it is the picture box's.
    void place(const QRectF& picture)
    {
        release();
        const qreal border = pictureBorderPixels * twipsPerPixel;
        m_area = QRectF(QPointF(), picture.size()).adjusted(border, border, -border, -border);
        m_current = {};
        m_painter.save();
        m_placed = true;
        m_painter.translate(picture.topLeft());
        m_painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(Qt::NoBrush);
        const qreal half = lineWidth / 2;
        m_painter.drawRect(QRectF(QPointF(), picture.size()).adjusted(half, half, -half, -half));
        m_painter.setClipRect(m_area);
        m_painter.translate(m_area.topLeft());
        m_painter.setFont(m_font);
        clearSurface();
    }

    void release()
    {
        if (m_placed)
            m_painter.restore();
        m_placed = false;
    }

    void clearSurface() override
    {
        m_painter.fillRect(QRectF(QPointF(), m_area.size()), m_background);
    }

    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override
    {
        m_current = {x2, y2};
        m_painter.setPen(
            QPen(colour ? toQColor(*colour) : Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(QPointF(x1, y1), m_current);
    }

    void moveTo(float x, float y) override { m_current = {x, y}; }

    void plotPoint(float x, float y, Rgb colour) override
    {
        m_current = {x, y};
        m_painter.fillRect(QRectF(m_current, QSizeF(lineWidth, lineWidth)), toQColor(colour));
    }

    void printAtCurrent(std::string_view text) override
    {
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_current, m_area.size()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, fromUtf8(text));
    }

private:
    QPainter& m_painter;
    QColor m_background;
    QFont m_font{fontFamily};
    QRectF m_area;
    QPointF m_current;
    bool m_placed = false;
};

PdfPageWriter::PdfPageWriter(QIODevice& device, const QPageSize& pageSize,
    const QColor& graphBackground, const QString& title)
    : m_document(std::make_unique<Document>(device, pageSize))
    , m_graph(std::make_unique<Graph>(m_document->painter, graphBackground))
{
    m_document->writer.setTitle(title);
    m_document->writer.setCreator(QStringLiteral("distancia-tiempo"));
}

PdfPageWriter::~PdfPageWriter()
{
    finish();
}

QPageSize PdfPageWriter::regionalPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

PageWriter::PageSize PdfPageWriter::pageSize() const
{
    const QSize size = m_document->writer.pageLayout().fullRectPixels(twipsPerInch).size();
    return {size.width(), size.height()};
}

int PdfPageWriter::lineHeight(TextStyle style) const
{
    return static_cast<int>(std::ceil(fontOf(style).pointSizeF() * twipsPerPoint * 1.3));
}

int PdfPageWriter::textWidth(std::string_view text, TextStyle style) const
{
    return static_cast<int>(std::ceil(
        QFontMetricsF(fontOf(style), &m_document->writer).horizontalAdvance(fromUtf8(text))));
}

void PdfPageWriter::startPage()
{
    m_graph->release();
    QPainter& painter = m_document->painter;
    if (painter.isActive())
        m_document->writer.newPage();
    else
        painter.begin(&m_document->writer);
}

void PdfPageWriter::writeText(int x, int y, std::string_view text, TextStyle style)
{
    m_graph->release();
    QPainter& painter = m_document->painter;
    painter.setFont(fontOf(style));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, y, pageSize().width, lineHeight(style)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, fromUtf8(text));
}

void PdfPageWriter::drawRule(int x1, int y1, int x2, int y2)
{
    m_graph->release();
    m_document->painter.setPen(QPen(ruleColour, lineWidth));
    m_document->painter.drawLine(x1, y1, x2, y2);
}

DrawingSurface& PdfPageWriter::graphArea(int x, int y, int width, int height)
{
    m_graph->place(QRectF(x, y, width, height));
    return *m_graph;
}

bool PdfPageWriter::finish()
{
    m_graph->release();
    QPainter& painter = m_document->painter;
    const bool ended = !painter.isActive() || painter.end();
    return m_document->dated.flush() && ended;
}
