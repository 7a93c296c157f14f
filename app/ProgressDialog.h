#pragma once

#include <QDialog>

class Drill;
class QLabel;
class QPushButton;
class QTableWidget;
class StudentProgress;
struct ProgressExport;

// "Mi progreso": a small window beside the main one with, for each skill, its last
// attempts right, a bar of their share and its level, in a table that screen readers read
// as one; the mistakes made most, each in its sentence; and since when it counts. The
// student can start again, and export it as a one-page PDF to hand in or as CSV. While it
// is open it follows each "Calcula" and the language.
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    // Placed beside `window`; owned by `parent`, one of its controls, so that the window's
    // own children stay its controls. The drill gives the texts' format.
    ProgressDialog(StudentProgress& progress, const Drill& drill, QWidget& window, QWidget* parent);

    // Shows the progress as it is now, beside the window where the screen has room.
    void start();
    // Shows the progress again if the dialog is open.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showProgress();
    void startAgain();
    void exportAs(const ProgressExport& kind);

    StudentProgress& m_progress;
    const Drill& m_drill;
    QWidget& m_window;
    QTableWidget* m_table;
    QLabel* m_mistakesHeading;
    QLabel* m_mistakes;
    QLabel* m_since;
    QPushButton* m_startAgain;
    QPushButton* m_exportPdf;
    QPushButton* m_exportCsv;
    QPushButton* m_close;
};
