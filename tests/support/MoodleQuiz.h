#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// A Moodle XML question bank read back the way Moodle's importer reads it.

struct QuizQuestion {
    QString type;
    QString name; // or the category's path
    QString text; // HTML
    QString generalFeedback; // HTML
    QMap<QString, QByteArray> files; // decoded, by name
    QStringList fileAttributes; // "path encoding" of each file
};

struct QuizFile {
    QString error; // empty when the XML is well formed with <quiz> as its root
    QList<QuizQuestion> questions;
};

inline QuizFile readQuiz(const QByteArray& xml)
{
    QuizFile quiz;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("quiz"))
        return {QStringLiteral("no <quiz> root"), {}};
    QString path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            path.truncate(path.lastIndexOf('/'));
            continue;
        }
        if (!reader.isStartElement())
            continue;
        path += '/' + reader.name().toString();
        if (path == "/question") {
            quiz.questions.append(QuizQuestion{});
            quiz.questions.last().type = reader.attributes().value("type").toString();
        } else if (path == "/question/name/text" || path == "/question/category/text") {
            quiz.questions.last().name = reader.readElementText();
            path.truncate(path.lastIndexOf('/'));
        } else if (path == "/question/questiontext/text") {
            quiz.questions.last().text = reader.readElementText();
            path.truncate(path.lastIndexOf('/'));
        } else if (path == "/question/generalfeedback/text") {
            quiz.questions.last().generalFeedback = reader.readElementText();
            path.truncate(path.lastIndexOf('/'));
        } else if (path == "/question/questiontext/file") {
            const auto attributes = reader.attributes();
            const QString name = attributes.value("name").toString();
            quiz.questions.last().fileAttributes << attributes.value("path").toString() + ' '
                    + attributes.value("encoding").toString();
            quiz.questions.last().files[name] = QByteArray::fromBase64(
                reader.readElementText().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            path.truncate(path.lastIndexOf('/'));
        }
    }
    if (reader.hasError())
        quiz.error = reader.errorString();
    return quiz;
}

// The patterns of Moodle's cloze importer (question/type/multianswer/questiontype.php),
// alternatives named here instead of counted.
namespace moodle {

const QString fractionPattern = QStringLiteral(R"(=|%(-?[0-9]+(?:[.,][0-9]*)?)%)");
const QString answerPattern = QStringLiteral(R"(.+?(?<!\\|&|&amp;)(?=[~#}]|$))");
const QString feedbackPattern = QStringLiteral(R"(.*?(?<!\\)(?=[~}]|$))");
const QString alternativePattern
    = "(" + fractionPattern + ")?(" + answerPattern + ")(#(" + feedbackPattern + "))?";
const QString typePattern = QStringLiteral(
    "(NUMERICAL|NM)|(MULTICHOICE|MC)|(MULTICHOICE_V|MCV)|(MULTICHOICE_H|MCH)|"
    "(SHORTANSWER|SA|MW)|(SHORTANSWER_C|SAC|MWC)|(MULTICHOICE_S|MCS)|(MULTICHOICE_VS|MCVS)|"
    "(MULTICHOICE_HS|MCHS)|(MULTIRESPONSE|MR)|(MULTIRESPONSE_H|MRH)|(MULTIRESPONSE_S|MRS)|"
    "(MULTIRESPONSE_HS|MRHS)");
const QString blankPattern = R"(\{([0-9]*):()" + typePattern + "):(?<alternatives>"
    + alternativePattern + "(~" + alternativePattern + ")*)\\}";
const QString numberPattern
    = QStringLiteral(R"(-?(([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][-+]?[0-9]+)?))");
const QString numericalPattern = "^(" + numberPattern + ")(:" + numberPattern + ")?$";

// The grades Moodle offers for an answer, in percent.
const QStringList gradeFractions
    = {"100", "90", "83.33333", "80", "75", "70", "66.66667", "60", "50", "40", "33.33333", "30",
        "25", "20", "16.66667", "14.28571", "12.5", "11.11111", "10", "5", "0"};

struct Alternative {
    QString fraction; // "=" or the percentage
    QString answer;
    QString tolerance;
    QString feedback; // HTML, as the importer stores it
    bool isNumber = false;
};

struct Blank {
    QString weight;
    QString type;
    QList<Alternative> alternatives;
};

// HTML's character references decoded, as PHP's html_entity_decode does for those a quiz
// writes, and as a browser shows text.
inline QString decodedHtml(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&(lt|gt|quot|amp|#([0-9]+));"));
    QString decoded;
    qsizetype done = 0;
    for (const auto& match : reference.globalMatch(text)) {
        decoded += text.mid(done, match.capturedStart() - done);
        const QString name = match.captured(1);
        decoded += name == "lt" ? QString("<")
            : name == "gt"      ? QString(">")
            : name == "quot"    ? QString("\"")
            : name == "amp"     ? QString("&")
                                : QString(QChar(match.captured(2).toInt()));
        done = match.capturedEnd();
    }
    return decoded + text.mid(done);
}

inline QList<Blank> blanksOf(const QString& html)
{
    QList<Blank> blanks;
    const QRegularExpression blank(blankPattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression alternative(
        "~?" + alternativePattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression numerical(numericalPattern);
    for (const auto& match : blank.globalMatch(html)) {
        Blank found{match.captured(1), match.captured(2), {}};
        QString remaining = match.captured("alternatives");
        for (QRegularExpressionMatch a; (a = alternative.match(remaining)).hasMatch();) {
            Alternative alt;
            alt.fraction = a.captured(1) == "=" ? "=" : a.captured(2);
            const auto number = numerical.match(a.captured(3));
            alt.isNumber = number.hasMatch();
            alt.answer = alt.isNumber ? number.captured(1) : a.captured(3);
            alt.tolerance = number.captured(6);
            alt.feedback = decodedHtml(a.captured(5)).replace("\\}", "}").replace("\\#", "#");
            found.alternatives << alt;
            remaining = remaining.mid(a.capturedEnd());
            if (remaining.isEmpty())
                break;
        }
        blanks << found;
    }
    return blanks;
}

// What the student reads of an alternative's feedback: its stored HTML shown.
inline QString shownFeedback(const Alternative& alternative)
{
    return decodedHtml(alternative.feedback);
}

// The alternative Moodle grades a typed value with: the first whose value lies within its
// tolerance, widened as Moodle widens it against rounding; -1 for none.
inline int matchingAlternative(const Blank& blank, double typed)
{
    for (int i = 0; i < blank.alternatives.size(); ++i) {
        const double value = blank.alternatives[i].answer.toDouble();
        const double tolerance
            = blank.alternatives[i].tolerance.toDouble() + 1e-14 * std::max(1.0, std::abs(value));
        if (value - tolerance <= typed && typed <= value + tolerance)
            return i;
    }
    return -1;
}

// A blank as the quiz writes it: worth one mark; first, graded 100 %, the exact value
// numerator / denominator within 0.005, written in plain digits with '.', its feedback
// shown as `feedback`; then any number of wrong answers graded 0 %, numbers with a
// tolerance no wider than 0.005, none within 0.005 of the right value, each with a feedback.
inline QString blankMismatch(
    const Blank& blank, int numerator, int denominator, const QString& feedback)
{
    for (const Alternative& alternative : blank.alternatives)
        if (alternative.fraction != "=" && !gradeFractions.contains(alternative.fraction))
            return "a grade Moodle does not offer: " + alternative.fraction;
    if (blank.weight != "1" || blank.type != "NUMERICAL" || blank.alternatives.isEmpty())
        return "not a numerical answer worth 1";
    const Alternative& right = blank.alternatives.first();
    if (right.fraction != "=")
        return "not graded 100 %: " + right.fraction;
    if (!right.isNumber || right.tolerance != "0.005")
        return "not a number within 0.005: " + right.answer + " " + right.tolerance;
    bool isNumber = false;
    const double exact = double(numerator) / denominator;
    const double value = right.answer.toDouble(&isNumber); // C locale: '.' only
    if (!isNumber || std::abs(value - exact) > 1e-9)
        return "not the exact value: " + right.answer;
    if (shownFeedback(right) != feedback)
        return "feedback " + shownFeedback(right) + " instead of " + feedback;
    for (const Alternative& wrong : blank.alternatives.mid(1)) {
        const double wrongValue = wrong.answer.toDouble(&isNumber);
        const double tolerance = wrong.tolerance.toDouble();
        if (wrong.fraction != "0" || !wrong.isNumber || !isNumber || tolerance < 0
            || tolerance > 0.005 || wrong.feedback.isEmpty())
            return "not a wrong number with its feedback: " + wrong.answer + ":" + wrong.tolerance
                + "#" + wrong.feedback;
        if (std::abs(wrongValue - exact) <= 0.005)
            return "a wrong answer within 0.005 of the right one: " + wrong.answer;
    }
    return {};
}

} // namespace moodle
