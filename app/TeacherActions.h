#pragma once

#include "SafeFile.h"

#include <QObject>

#include <functional>
#include <string_view>
#include <vector>

class Drill;
class Form1;
class PictureBox;
class QAbstractButton;
class QAction;

// The teacher's tools on the window: the graph's context menu (right click, the Menu key
// or Shift+F10) to copy the graph, save it, make a worksheet or a quiz and choose the
// language, and the zoom, whose shortcuts work wherever the focus is in the window. The
// student's drill needs none of them.
class TeacherActions : public QObject {
    Q_OBJECT

public:
    // The zoom steps, in percent of the original size.
    static constexpr int zoomSteps[] = {100, 125, 150, 200, 250, 300};

    // The graph's own actions wait for the first graph, which `newExample` draws.
    TeacherActions(
        Form1& window, PictureBox& picture, const Drill& drill, QAbstractButton& newExample);

private:
    // One step up or down, but never to a window larger than its screen's free area.
    void addLanguageMenu();
    void zoomBy(int steps);
    bool fitsOnScreen(int percent) const;
    void showZoomLimits(int percent);
    void copyGraph();
    void saveGraphAs();
    void makeWorksheet();
    void makeQuiz();
    QString savePath(const QString& title, const QString& suggested, const QString& filter,
        const QString& extension);
    FileWriteResult writeWithProgress(const QString& label,
        const std::function<FileWriteResult(const std::function<bool(int, int)>&)>& write);

    Form1& m_window;
    PictureBox& m_picture;
    const Drill& m_drill;
    QAction* m_copyGraph = nullptr;
    QAction* m_saveGraph = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    // The menu's entries and their texts, written again when the language changes.
    struct Entry {
        QAction* action;
        std::string_view text;
    };
    std::vector<Entry> m_entries;
};
