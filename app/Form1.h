#pragma once

#include "ClockRandomSource.h"
#include "ExampleState.h"

#include <QWidget>

#include <memory>
#include <string>

class AnswerBox;
class PictureBox;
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

    const ExampleState& example() const { return m_example; }

private:
    void createControls();
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    ExampleState m_example;
    std::unique_ptr<RandomSource> m_random;
    // Taken once from the user's regional settings and used for every number shown.
    std::string m_decimalSeparator;

    PictureBox* Picture1 = nullptr;
    WrappingButton* Command1 = nullptr;
    WrappingButton* Command2 = nullptr;
    AnswerBox* Text1 = nullptr;
    AnswerBox* Text2 = nullptr;
    AnswerBox* Text3 = nullptr;
};
