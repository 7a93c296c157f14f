#pragma once

#include "ClockRandomSource.h"
#include "Drill.h"

#include <QWidget>

#include <memory>
#include <string>

class AnswerBox;
class PictureBox;
class QAction;
class QLabel;
class WrappingButton;

// The program's one window: the graph of a random motion in three stages, the buttons
// that make a new example and show its answers, and the three answer boxes.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>(),
        QWidget* parent = nullptr);
    ~Form1() override;

    const ExampleState& example() const { return m_drill->example(); }

    // The zoom steps, in percent of the original size.
    static constexpr int zoomSteps[] = {100, 125, 150, 200, 250, 300};
    int zoomPercent() const { return m_zoomPercent; }
    // Scales every control, its text and the graph; what the boxes hold stays.
    void setZoom(int percent);

private:
    void createControls();
    void createTeacherActions();
    void Form_Load(std::unique_ptr<RandomSource> random);
    void Command1_Click();
    void Command2_Click();

    void zoomBy(int steps);
    void copyGraph();
    void saveGraphAs();
    void makeWorksheet();

    std::unique_ptr<Drill> m_drill;
    int m_zoomPercent = 100;

    PictureBox* Picture1 = nullptr;
    WrappingButton* Command1 = nullptr;
    WrappingButton* Command2 = nullptr;
    AnswerBox* Text1 = nullptr;
    AnswerBox* Text2 = nullptr;
    AnswerBox* Text3 = nullptr;

    QAction* m_copyGraph = nullptr;
    QAction* m_saveGraph = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
};
