#include "BesideWindow.h"

#include <QScreen>
#include <QWidget>

namespace {

constexpr int gapToWindow = 8;

void placeBesideWindow(QWidget& dialog, const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = window.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QSize size = dialog.frameGeometry().size();
    const QPoint right(frame.right() + gapToWindow, frame.top());
    const QPoint below(frame.left(), frame.bottom() + gapToWindow);
    if (room.contains(QRect(right, size)))
        dialog.move(right);
    else if (room.contains(QRect(below, size)))
        dialog.move(below);
}

} // namespace

void showBesideWindow(QWidget& dialog, const QWidget& window)
{
    if (dialog.isVisible()) {
        dialog.raise();
        dialog.activateWindow();
        return;
    }
    dialog.adjustSize();
    placeBesideWindow(dialog, window);
    dialog.show();
}
