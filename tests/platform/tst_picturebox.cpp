#include "DrawingSurface.h"
#include "PictureBox.h"

#include <QtTest>

// Runs once at device-pixel ratio 1 and once at 2 (see tests/CMakeLists.txt): every
// check is made in logical pixels on the widget's own rendering.
namespace {

const QColor background(255, 255, 192);
const QColor black(0, 0, 0);
constexpr int frameWidth = 2;

} // namespace

class TestPictureBox : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    PictureBox* m_box = nullptr;

    // The drawing area at full device resolution.
    QImage drawingArea() const
    {
        return m_box->grab(m_box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    qreal ratio() const { return m_box->devicePixelRatioF(); }

    // The colour of logical pixel (x, y), which must be one colour at any ratio.
    QColor logicalPixel(const QImage& area, int x, int y) const
    {
        const int scale = qRound(ratio());
        const QColor colour = area.pixelColor(x * scale, y * scale);
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                if (area.pixelColor(x * scale + dx, y * scale + dy) != colour)
                    return QColor(); // a blurred edge
        return colour;
    }

    int darkInLogicalRect(const QImage& area, const QRect& rect) const
    {
        const QRect device(rect.topLeft() * ratio(), rect.size() * ratio());
        int count = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                count += area.valid(x, y) && qGray(area.pixel(x, y)) < 128;
        return count;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_box = new PictureBox(background, m_window.get());
        m_box->setGeometry(72, 56, 305, 193);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void drawingAreaIsInsideTheFrame()
    {
        QCOMPARE(m_box->contentsRect(), QRect(frameWidth, frameWidth, 301, 189));
        QCOMPARE(drawingArea().size(), QSize(301, 189) * ratio());
    }

    void linesAreOneLogicalPixelAndCrisp_data()
    {
        QTest::addColumn<QLineF>("twips");
        QTest::addColumn<QPoint>("onLine");
        QTest::addColumn<QPoint>("besideLine");
        QTest::addRow("horizontal")
            << QLineF(150, 300, 1500, 300) << QPoint(50, 20) << QPoint(50, 21);
        QTest::addRow("vertical") << QLineF(250, 1, 250, 2100) << QPoint(16, 100)
                                  << QPoint(17, 100);
    }

    void linesAreOneLogicalPixelAndCrisp()
    {
        QFETCH(QLineF, twips);
        QFETCH(QPoint, onLine);
        QFETCH(QPoint, besideLine);
        m_box->surface().drawLine(float(twips.x1()), float(twips.y1()), float(twips.x2()),
            float(twips.y2()), Rgb{0, 0, 255});
        const QImage area = drawingArea();
        QCOMPARE(logicalPixel(area, onLine.x(), onLine.y()), QColor(0, 0, 255));
        QCOMPARE(logicalPixel(area, besideLine.x(), besideLine.y()), background);
        QCOMPARE(logicalPixel(area, onLine.x() - (besideLine.x() - onLine.x()),
                     onLine.y() - (besideLine.y() - onLine.y())),
            background);
    }

    void diagonalsAndCornersAreWhole()
    {
        // Two stages at the same speed meet on one straight diagonal, corner included.
        m_box->surface().drawLine(150, 1500, 900, 750, Rgb{255, 0, 0});
        m_box->surface().drawLine(900, 750, 1500, 150, Rgb{255, 0, 0});
        const QImage area = drawingArea();
        for (int k = 0; k <= 90; ++k)
            QCOMPARE(logicalPixel(area, 10 + k, 100 - k), QColor(255, 0, 0));
    }

    void lineBeyondTheEdgeIsCutOff()
    {
        m_box->surface().drawLine(1, 2000, 6000, 2000, Rgb{0, 0, 255});
        m_box->surface().drawLine(-500, -500, 10000, 10000);
        const QImage area = drawingArea();
        QCOMPARE(logicalPixel(area, 0, 133), QColor(0, 0, 255));
        QCOMPARE(logicalPixel(area, 300, 133), QColor(0, 0, 255));
        QCOMPARE(logicalPixel(area, 150, 150), black);
    }

    void printStartsAtTheCurrentPoint_data()
    {
        QTest::addColumn<bool>("afterLine");
        QTest::addRow("after drawLine") << true;
        QTest::addRow("after plotPoint") << false;
    }

    void printStartsAtTheCurrentPoint()
    {
        QFETCH(bool, afterLine);
        DrawingSurface& surface = m_box->surface();
        if (afterLine)
            surface.drawLine(300, 300, 1500, 1500, Rgb{255, 255, 255});
        else
            surface.plotPoint(1500, 1500, Rgb{255, 255, 255});
        surface.printAtCurrent("WWW");
        const QImage area = drawingArea();
        // (100, 100) is the current point: the text lies right of and below it.
        QVERIFY(darkInLogicalRect(area, QRect(100, 100, 25, 14)) > 0);
        QCOMPARE(darkInLogicalRect(area, QRect(0, 0, 100, 189)), 0);
        QCOMPARE(darkInLogicalRect(area, QRect(0, 0, 301, 100)), 0);
    }

    void plotPointSetsOneLogicalPixel()
    {
        m_box->surface().plotPoint(4000, 2300, Rgb{155, 255, 255});
        const QImage area = drawingArea();
        QCOMPARE(logicalPixel(area, 266, 153), QColor(155, 255, 255));
        QCOMPARE(logicalPixel(area, 267, 153), background);
        QCOMPARE(logicalPixel(area, 266, 154), background);
    }

    void clearLeavesTheBackground()
    {
        DrawingSurface& surface = m_box->surface();
        surface.drawLine(1, 1, 4000, 2500, Rgb{255, 0, 0});
        surface.printAtCurrent("texto");
        surface.clearSurface();
        const QImage area = drawingArea();
        QImage blank(area.size(), QImage::Format_RGB32);
        blank.setDevicePixelRatio(area.devicePixelRatio());
        blank.fill(background);
        QCOMPARE(area, blank);
    }

    void drawingRepaintsTheBox()
    {
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        m_box->installEventFilter(&counter);
        QCoreApplication::processEvents(); // the paints of showing the window
        for (int batch = 1; batch <= 2; ++batch) {
            const int before = counter.paints;
            m_box->surface().drawLine(1, 2000, 6000, 2000, Rgb{0, 0, 255});
            m_box->surface().printAtCurrent("1");
            QTRY_VERIFY(counter.paints > before);
        }
    }

    void focusIsShownOnTheFrameOnly()
    {
        m_box->surface().drawLine(1, 1, 6000, 1, Rgb{0, 0, 255});
        auto* other = new QWidget(m_window.get());
        other->setFocusPolicy(Qt::StrongFocus);
        other->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        other->setFocus();
        QVERIFY(!m_box->hasFocus());
        const QImage unfocused = m_box->grab().toImage();
        m_box->setFocus(Qt::TabFocusReason);
        QVERIFY(m_box->hasFocus());
        const QImage focused = m_box->grab().toImage();
        QVERIFY(focused != unfocused);
        const QRect area(
            m_box->contentsRect().topLeft() * ratio(), m_box->contentsRect().size() * ratio());
        QCOMPARE(focused.copy(area), unfocused.copy(area));
    }

    void drawingSurvivesHidingAndShowing()
    {
        m_box->surface().drawLine(1, 1, 4000, 2500, Rgb{255, 0, 0});
        const QImage drawn = drawingArea();
        m_window->hide();
        m_window->showMinimized();
        m_window->showNormal();
        QCOMPARE(drawingArea(), drawn);
    }
};

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
