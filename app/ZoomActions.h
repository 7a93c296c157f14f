#pragma once

#include <QObject>

class Form1;
class QAction;

// The window's zoom in steps, larger, smaller or back to the original size, by the graph
// menu's entries or their shortcuts wherever the focus is in the window; never to a
// window larger than its screen's free area.
class ZoomActions : public QObject {
    Q_OBJECT

public:
    // The zoom steps, in percent of the original size.
    static constexpr int zoomSteps[] = {100, 125, 150, 200, 250, 300};

    // The entries belong to the widget whose menu lists them.
    ZoomActions(Form1& window, QWidget& owner);

    QList<QAction*> actions() const { return {m_zoomIn, m_zoomOut, m_originalSize}; }

private:
    // One step up or down.
    void zoomBy(int steps);
    // The window with its frame, at the zoom, within the free area of its screen.
    bool fitsOnScreen(int percent) const;
    void showLimits(int percent);

    Form1& m_window;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_originalSize = nullptr;
};
