#pragma once

#include "ResultTexts.h"
#include "TextBox.h"

#include <string>
#include <vector>

// Appends "name: text" to a log shared by several boxes, so the order of writes shows.
class RecordingTextBox final : public TextBox {
public:
    RecordingTextBox(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    void setText(std::string_view text) override
    {
        this->text = text;
        m_log.push_back(m_name + ": " + this->text);
    }

    std::string typedText() const override { return typed; }

    void markLines(const std::vector<LineMark>& lineMarks, std::string_view lineSummary) override
    {
        marks = lineMarks;
        summary = lineSummary;
        m_log.push_back(m_name + ": marked");
    }

    std::string text;
    std::string typed;
    std::vector<LineMark> marks;
    std::string summary;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// The window's three answer boxes, writing to one log.
struct RecordingBoxes {
    std::vector<std::string> log;
    RecordingTextBox text1{"Text1", log};
    RecordingTextBox text2{"Text2", log};
    RecordingTextBox text3{"Text3", log};

    AnswerBoxes all()
    {
        AnswerBoxes boxes;
        boxes[Answer::TotalDistance] = &text1;
        boxes[Answer::Velocities] = &text2;
        boxes[Answer::DistancesAndTimes] = &text3;
        return boxes;
    }
};
