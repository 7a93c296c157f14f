#include "ExampleGenerator.h"
#include "ExampleState.h"
#include "ExpectedAnswers.h"
#include "MoodleQuiz.h"
#include "ProgramRun.h"
#include "SeededRandomSource.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

bool hasColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// The real program writing quizzes on the command line; its XML read back as Moodle's
// importer reads it and its pictures decoded.
class TestQuizCommand : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    ProgramRun run(const QStringList& arguments, const QString& locale = "es_ES.UTF-8")
    {
        return runProgram(QStringLiteral(PROGRAM), arguments, m_folder->path(), locale);
    }

    QStringList filesLeft() const
    {
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    // The report alone on standard error, and the category named after the seed.
    void seedFromTheClockNamesTheFile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("report");
        QTest::addRow("one") << 1 << "Cuestionario de 1 pregunta, semilla %1, escrito en %2\n";
        QTest::addRow("two") << 2 << "Cuestionario de 2 preguntas, semilla %1, escrito en %2\n";
    }

    void seedFromTheClockNamesTheFile()
    {
        QFETCH(int, count);
        QFETCH(QString, report);
        const ProgramRun result = run({"--quiz", QString::number(count)});
        QCOMPARE(result.exitCode, 0);
        const QStringList files = filesLeft();
        QCOMPARE(files.size(), 1);
        const auto match = QRegularExpression("^cuestionario-([0-9]+)\\.xml$").match(files.first());
        QVERIFY2(match.hasMatch(), qPrintable(files.first()));
        QCOMPARE(result.err, report.arg(match.captured(1), files.first()));
        QCOMPARE(result.out, "");
        const QuizFile quiz = readQuiz(contentsOf(m_folder->filePath(files.first())));
        QCOMPARE(quiz.questions.size(), count + 1);
        QCOMPARE(quiz.questions[0].name,
            "$course$/top/Gráficas distancia-tiempo, semilla " + match.captured(1));
    }

    void existingFileIsReplacedWhole()
    {
        const QString path = m_folder->filePath("c.xml");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("el cuestionario de ayer");
        old.close();
        QCOMPARE(run({"--quiz", "1", "--seed", "3", "--output", path}).exitCode, 0);
        QCOMPARE(readQuiz(contentsOf(path)).questions.size(), 2);
        QCOMPARE(filesLeft(), QStringList{"c.xml"});
    }

    // The same seed gives the same bytes, pictures included, run after run.
    void sameSeedSameBytes()
    {
        QCOMPARE(run({"--quiz", "3", "--seed", "77", "--output", "a.xml"}).exitCode, 0);
        QCOMPARE(run({"--quiz", "3", "--seed", "77", "--output", "b.xml"}).exitCode, 0);
        const QByteArray first = contentsOf(m_folder->filePath("a.xml"));
        QVERIFY(first.size() > 10000);
        QCOMPARE(contentsOf(m_folder->filePath("b.xml")), first);
    }

    void quizReadsBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("language"); // what the command line adds
        QTest::addColumn<QString>("separator");
        // The category, the instructions' start, a question's name and the first heading,
        // the velocities' label in the answer texts, and the first velocity worked out.
        QTest::addColumn<QStringList>("texts");
        const QStringList spanish{"Gráficas distancia-tiempo, semilla %1",
            "<p>Lee la gráfica y calcula", "Ejercicio 1 · semilla %1",
            "<strong>Velocidad en cada tramo</strong>", "veloc ",
            "La velocidad del tramo 1 es lo que cambia la distancia entre lo que dura el tramo: "
            "(%1 − 0) m / (%2 − 0) s = %3 m/s."};
        const QStringList basque{"Distantzia-denbora grafikoak, hazia: %1",
            "<p>Irakurri grafikoa eta kalkulatu", "1. ariketa · hazia: %1",
            "<strong>Abiadura tarte bakoitzean</strong>", "abiad ",
            "1. tartearen abiadura distantziaren aldaketa zati tartearen iraupena da: "
            "(%1 − 0) m / (%2 − 0) s = %3 m/s."};
        QTest::addRow("Spanish") << "es_ES.UTF-8" << QStringList() << "," << spanish;
        QTest::addRow("US numbers, Spanish words")
            << "en_US.UTF-8" << QStringList{"--lang", "es"} << "." << spanish;
        // Neither locale is generated on the test machines.
        QTest::addRow("Basque environment") << "eu_ES.UTF-8" << QStringList() << "," << basque;
        QTest::addRow("--lang eu, US numbers")
            << "en_US.UTF-8" << QStringList{"--lang", "eu"} << "." << basque;
    }

    // Each question's picture decodes to the window's graph at twice its size, and each
    // blank holds the answer worked out in whole numbers; the values always use '.',
    // what the student reads uses the regional decimal separator, in the words of the
    // language of the texts.
    void quizReadsBack()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, language);
        QFETCH(QString, separator);
        QFETCH(QStringList, texts);
        constexpr int questions = 4;
        constexpr std::uint32_t seed = 20261213;
        const ProgramRun result = run(QStringList{"--quiz", QString::number(questions), "--seed",
                                          QString::number(seed), "--output", "c.xml"}
                + language,
            locale);
        QCOMPARE(result.exitCode, 0);
        const QuizFile quiz = readQuiz(contentsOf(m_folder->filePath("c.xml")));
        QCOMPARE(quiz.error, QString());
        QCOMPARE(quiz.questions.size(), questions + 1);
        QCOMPARE(quiz.questions[0].name, "$course$/top/" + texts[0].arg(seed));
        QVERIFY(quiz.questions[1].text.startsWith(texts[1]));
        QCOMPARE(quiz.questions[1].name, texts[2].arg(seed));
        QVERIFY(quiz.questions[1].text.contains(texts[3]));

        SeededRandomSource random(seed);
        ExampleState e;
        e.originX = 250;
        e.unitTwips = 120;
        for (int n = 1; n <= questions; ++n) {
            generateExample(e, random);
            const QuizQuestion& question = quiz.questions[n];
            QCOMPARE(question.files.size(), 1);
            QImage picture;
            QVERIFY(picture.loadFromData(question.files.first(), "PNG"));
            // The picture box's drawing area, 301 x 189 pixels, twice over, shown at its size.
            QCOMPARE(picture.size(), QSize(602, 378));
            QVERIFY(question.text.contains("width=\"301\" height=\"189\""));
            QCOMPARE(picture.pixelColor(5, 5), QColor(255, 255, 192));
            // The time axis at y = 2000 twips, the distance axis at x = 250 twips.
            for (const QPoint blue :
                {QPoint(300, 266), QPoint(300, 267), QPoint(32, 100), QPoint(33, 100)})
                QCOMPARE(picture.pixelColor(blue), QColor(0, 0, 255));
            QVERIFY(hasColour(picture, QColor(255, 0, 0)));

            const QList<moodle::Blank> blanks = moodle::blanksOf(question.text);
            const auto answers = expectedBlanks(e.t1, e.d1, e.t2, e.d2, e.t3);
            QCOMPARE(blanks.size(), int(answers.size()));
            for (int b = 0; b < blanks.size(); ++b) {
                const ExpectedBlank& answer = answers[std::size_t(b)];
                const QString mismatch
                    = moodle::blankMismatch(blanks[b], answer.numerator, answer.denominator,
                        QString::fromStdString(answer.shown).replace('.', separator));
                QVERIFY2(mismatch.isEmpty(),
                    qPrintable(QStringLiteral("exercise %1, blank %2: %3")
                                   .arg(n)
                                   .arg(b + 1)
                                   .arg(mismatch)));
            }
            const ExpectedAnswers boxes = expectedAnswers(e.t1, e.d1, e.t2, e.d2, e.t3, "<br>");
            QVERIFY(question.generalFeedback.contains(QString::fromStdString(boxes.text2)
                                                          .replace('.', separator)
                                                          .replace("veloc ", texts[4])));
            // The velocities worked out under their box.
            const QString velocity
                = QString::fromStdString(twoDecimals(e.d1, e.t1)).replace('.', separator);
            QVERIFY(question.generalFeedback.contains(
                "</p>\n<p>" + texts[5].arg(e.d1).arg(e.t1).arg(velocity) + "<br>\n"));
        }
    }
};

QTEST_APPLESS_MAIN(TestQuizCommand)
#include "tst_quizcommand.moc"
