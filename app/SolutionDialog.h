#pragma once

#include <QDialog>

#include <cstddef>

class Drill;
class QLabel;
class QPushButton;

// "Cómo se resuelve": a small window beside the main one that leads the student through the
// example's worked solution, a step at a time, while the graph shows each step. Previous and
// next by its buttons, the arrow keys or Page Up and Page Down; Escape or closing it leaves
// the solution and the graph shows the example alone again.
class SolutionDialog : public QDialog {
    Q_OBJECT

public:
    // Placed beside `window`; owned by `parent`, one of its controls, so that the window's
    // own children stay its controls.
    SolutionDialog(Drill& drill, QWidget& window, QWidget* parent);

    // Starts at the first step, beside the window where the screen has room.
    void start();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void go(std::ptrdiff_t steps);
    void showStep();

    Drill& m_drill;
    QWidget& m_window;
    std::size_t m_step = 0;
    QLabel* m_heading;
    QLabel* m_sentence;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_close;
};
