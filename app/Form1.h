#pragma once

#include "ClockRandomSource.h"
#include "Drill.h"
#include "QtCatalogue.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>

class AnswerBox;
class PictureBox;
class StudentProgress;
class Translations;
class WrappingButton;

// The program's one window: the graph of a random motion in three stages, the buttons
// that make a new example and show its answers, and the three answer boxes, each in its
// place at the window's zoom, in the language of the translations installed. The drill
// behind the buttons is Drill's, and counts the student's typed answers in their progress,
// kept in the user's data folder; the teacher's tools and the student's progress are the
// graph menu's (GraphMenu.h), which chooses the language among the translations.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The examples come from `random` and the days the progress counts from `calendar`:
    // the clock's, unless a test sets them.
    explicit Form1(Translations& translations,
        std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>(),
        std::function<QDate()> calendar = &QDate::currentDate, QWidget* parent = nullptr);
    ~Form1() override;

    const ExampleState& example() const { return m_drill->example(); }

    int zoomPercent() const { return m_zoomPercent; }
    // Scales every control, its text and the graph, in percent of the original size; what
    // the boxes hold stays.
    void setZoom(int percent);
    // The window's inside at a zoom, which the controls fill.
    static QSize clientSize(int percent);

signals:
    void zoomChanged(int percent);

protected:
    // A new language writes every text of the window again in it: captions, headings, the
    // boxes' names, the graph and its description, and the answers "Calcula" showed, where
    // the student has not typed since. What the boxes hold otherwise stays.
    void changeEvent(QEvent* event) override;
    // What the student must be told about their kept progress, once the window shows.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    template <typename Control> Control* child(std::string_view name) const;
    void showTexts();
    void Form_Load(std::unique_ptr<RandomSource> random, std::function<QDate()> calendar);
    void Command1_Click();
    void Command2_Click();

    QtCatalogue m_catalogue;
    std::unique_ptr<Drill> m_drill;
    // After the drill, which counts in it: gone first, it writes what is still waiting.
    std::unique_ptr<StudentProgress> m_progress;
    int m_zoomPercent = 100;

    PictureBox* Picture1 = nullptr;
    WrappingButton* Command1 = nullptr;
    WrappingButton* Command2 = nullptr;
    AnswerBox* Text1 = nullptr;
    AnswerBox* Text2 = nullptr;
    AnswerBox* Text3 = nullptr;
};
