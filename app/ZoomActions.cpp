#include "ZoomActions.h"

#include "Catalogue.h"
#include "Form1.h"
#include "TranslatedAction.h"

#include <QScreen>

#include <algorithm>

ZoomActions::ZoomActions(Form1& window, QWidget& owner)
    : QObject(&owner)
    , m_window(window)
    , m_zoomIn(new TranslatedAction(translatable("&Ampliar"), &owner))
    , m_zoomOut(new TranslatedAction(translatable("&Reducir"), &owner))
    , m_originalSize(new TranslatedAction(translatable("&Tamaño original"), &owner))
{
    m_zoomIn->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Plus),
        QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
        QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    m_zoomOut->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
        QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    m_originalSize->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_0),
        QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)});
    for (QAction* action : actions())
        action->setShortcutContext(Qt::WindowShortcut);
    connect(m_zoomIn, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(m_originalSize, &QAction::triggered, this, [this] { m_window.setZoom(zoomSteps[0]); });
    connect(&m_window, &Form1::zoomChanged, this, &ZoomActions::showLimits);
    showLimits(m_window.zoomPercent());
}

void ZoomActions::zoomBy(int steps)
{
    const int current = m_window.zoomPercent();
    const auto* step = std::find(std::begin(zoomSteps), std::end(zoomSteps), current);
    const auto index = std::clamp<std::ptrdiff_t>(
        step - std::begin(zoomSteps) + steps, 0, std::size(zoomSteps) - 1);
    const int percent = zoomSteps[index];
    if (percent > current && !fitsOnScreen(percent))
        return;
    m_window.setZoom(percent);
}

bool ZoomActions::fitsOnScreen(int percent) const
{
    const QScreen* screen = m_window.screen();
    if (!screen)
        return true;
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize needed = Form1::clientSize(percent) + frame;
    const QSize available = screen->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

void ZoomActions::showLimits(int percent)
{
    const auto* larger = std::upper_bound(std::begin(zoomSteps), std::end(zoomSteps), percent);
    m_zoomIn->setEnabled(larger != std::end(zoomSteps) && fitsOnScreen(*larger));
    m_zoomOut->setEnabled(percent > zoomSteps[0]);
}
