#include "ResultTexts.h"

#include "TextBox.h"

ResultTexts resultTextsOf(const ExampleState& solved, const TextFormat& format)
{
    ResultTexts texts;
    for (const Answer answer : allAnswers)
        texts[answer] = describe(answer).text(solved, format);
    return texts;
}

void buildResultTexts(
    const ExampleState& solved, const AnswerBoxes& boxes, const TextFormat& format)
{
    for (const Answer answer : allAnswers)
        boxes[answer]->setText(describe(answer).text(solved, format));
}
