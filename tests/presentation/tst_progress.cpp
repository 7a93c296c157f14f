#include "Examples.h"
#include "Progress.h"
#include "ProgressKeeper.h"
#include "ProgressStore.h"
#include "TableCatalogue.h"
#include "TextFormats.h"

#include <QtTest>

namespace {

// A store in memory, whose reading and writing a test can make fail.
class MemoryStore final : public ProgressStore {
public:
    Contents read() override { return kept; }
    bool write(std::string_view text) override
    {
        ++writes;
        if (!writable)
            return false;
        kept = {Contents::State::Read, std::string(text)};
        return true;
    }
    void setAside() override
    {
        setAsideText = kept.text;
        kept = {};
    }

    Contents kept;
    bool writable = true;
    int writes = 0;
    std::optional<std::string> setAsideText;
};

// An attempt as a line of a table: answer (t total, v velocities, d distances and times),
// line, R or W, then any mistakes by their number in the table of mistakes.
std::vector<JudgedLine> attempt(const QString& text)
{
    std::vector<JudgedLine> lines;
    for (const QString& item : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(':');
        JudgedLine line{parts[0] == "t" ? Answer::TotalDistance
                : parts[0] == "v"       ? Answer::Velocities
                                        : Answer::DistancesAndTimes,
            parts[1].toULongLong(), parts[2] == "R", {}};
        for (qsizetype mistake = 3; mistake < parts.size(); ++mistake)
            line.mistakes.push_back(static_cast<Mistake>(parts[mistake].toInt()));
        lines.push_back(line);
    }
    return lines;
}

// A skill's figures as "right/wrong recent level", e.g. "2/1 110 almost".
QString figures(const SkillRecord& skill)
{
    QString recent;
    for (const bool right : skill.recent)
        recent += right ? '1' : '0';
    const char* levels[] = {"none", "starting", "almost", "mastered"};
    return QStringLiteral("%1/%2 %3 %4")
        .arg(skill.right)
        .arg(skill.wrong)
        .arg(recent, levels[static_cast<int>(levelOf(skill))]);
}

const ExampleState goingOn = exampleOf(7, 8, 18, 13, 22);
const ExampleState atRest = exampleOf(3, 4, 6, 4, 8, 3);

} // namespace

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    // Attempts, each on the example going on or the one at rest, and the figures each skill
    // shows after them, in the skills' order: ends, away, at rest, back, total.
    void attemptSequences_data()
    {
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("restExample");
        QTest::addColumn<QStringList>("skills");
        QTest::addColumn<QList<int>>("mostMade");
        const QString none = "0/0  none";
        QTest::addRow("nothing typed") << QStringList{""} << false
                                       << QStringList{none, none, none, none, none} << QList<int>{};
        QTest::addRow("each skill once, going on")
            << QStringList{"t:0:R v:0:R v:1:W:0 v:2:W:3 d:0:R d:1:W:7"} << false
            << QStringList{"1/1 10 almost", "1/1 10 almost", none, "0/1 0 starting", "1/0 1 almost"}
            << QList<int>{0, 3, 7};
        QTest::addRow("stage 2 at rest")
            << QStringList{"v:1:R", "v:1:W:0"} << true
            << QStringList{none, none, "1/1 10 almost", none, none} << QList<int>{0};
        QTest::addRow("five right in a row masters")
            << QStringList{"t:0:W:9", "t:0:R", "t:0:R", "t:0:R", "t:0:R", "t:0:R"} << false
            << QStringList{none, none, none, none, "5/1 011111 mastered"} << QList<int>{9};
        QTest::addRow("a wrong one after: almost again")
            << QStringList{"t:0:R", "t:0:R", "t:0:R", "t:0:R", "t:0:R", "t:0:W:10"} << false
            << QStringList{none, none, none, none, "5/1 111110 almost"} << QList<int>{10};
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << (i < 2 ? "d:2:W:6" : "d:2:R");
        QTest::addRow("only the last ten kept")
            << twelve << false << QStringList{"10/2 1111111111 mastered", none, none, none, none}
            << QList<int>{6};
        QTest::addRow("most made first, three at most")
            << QStringList{"v:0:W:1", "v:0:W:2", "v:0:W:2", "v:0:W:4", "v:0:W:4:2"} << false
            << QStringList{none, "0/5 00000 starting", none, none, none} << QList<int>{2, 4, 1};
    }

    void attemptSequences()
    {
        QFETCH(QStringList, attempts);
        QFETCH(bool, restExample);
        QFETCH(QStringList, skills);
        QFETCH(QList<int>, mostMade);
        Progress progress;
        for (const QString& text : attempts)
            countJudgedLines(progress, restExample ? atRest : goingOn, attempt(text));
        QStringList shown;
        for (const SkillRecord& skill : progress.skills)
            shown << figures(skill);
        QCOMPARE(shown, skills);
        QList<int> made;
        for (const Mistake mistake : mostMadeMistakes(progress, 3))
            made << static_cast<int>(mistake);
        QCOMPARE(made, mostMade);
    }

    // A mistake's sentence quotes the example where it was last made, at rest or not.
    void mistakeSentenceFromItsExample()
    {
        Progress progress;
        countJudgedLines(progress, goingOn, attempt("v:1:W:0"));
        QCOMPARE(lastMistakeSentence(progress, Mistake::DistanceOverEndTime, spanishText(",")),
            "Has dividido la distancia al origen entre el tiempo final (13 m / 18 s).");
        countJudgedLines(progress, atRest, attempt("t:0:W:10"));
        QCOMPARE(lastMistakeSentence(progress, Mistake::FarthestPointForTotal, spanishText(",")),
            "Has contado solo la ida hasta el punto más lejano (4 m): falta la vuelta.");
    }

    void storeRoundTrip()
    {
        Progress progress;
        progress.since = "2026-12-13";
        countJudgedLines(progress, goingOn, attempt("t:0:R v:1:W:0:2 d:2:W:6"));
        countJudgedLines(progress, atRest, attempt("v:1:R t:0:W:10"));
        const StoredProgressReading reading = readStoredProgress(storedProgress(progress));
        QCOMPARE(int(reading.problem), int(StoredProgressReading::Problem::None));
        QCOMPARE(storedProgress(reading.progress), storedProgress(progress));
    }

    void unreadableStores_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        const int unreadable = int(StoredProgressReading::Problem::Unreadable);
        const int newer = int(StoredProgressReading::Problem::Newer);
        const QString good = "distancia-tiempo progreso 1\ndesde 2026-12-13\n";
        QTest::addRow("empty") << "" << unreadable;
        QTest::addRow("another file") << "<html>" << unreadable;
        QTest::addRow("heading alone, no line end") << "distancia-tiempo progreso 1" << unreadable;
        QTest::addRow("version 0") << "distancia-tiempo progreso 0\n" << unreadable;
        QTest::addRow("version not a number") << "distancia-tiempo progreso uno\n" << unreadable;
        QTest::addRow("from a newer version") << "distancia-tiempo progreso 2\nnuevo 1\n" << newer;
        QTest::addRow("unknown line") << good + "color azul\n" << unreadable;
        QTest::addRow("skill out of range") << good + "habilidad 5 1 1 10\n" << unreadable;
        QTest::addRow("count too large") << good + "habilidad 0 4294967296 0 \n" << unreadable;
        QTest::addRow("negative count") << good + "habilidad 0 -1 0 \n" << unreadable;
        QTest::addRow("count with letters") << good + "habilidad 0 1x 0 \n" << unreadable;
        QTest::addRow("wrong count bad") << good + "habilidad 0 1 x \n" << unreadable;
        QTest::addRow("skill line too short") << good + "habilidad 0 1\n" << unreadable;
        QTest::addRow("day line too long") << good + "desde 2026-12-13 hoy\n" << unreadable;
        QTest::addRow("day with slashes") << "distancia-tiempo progreso 1\ndesde 2026/12/13\n"
                                          << unreadable;
        QTest::addRow("day with a sign") << "distancia-tiempo progreso 1\ndesde 2026-1+-13\n"
                                         << unreadable;
        QTest::addRow("day with a letter") << "distancia-tiempo progreso 1\ndesde 2026-1a-13\n"
                                           << unreadable;
        QTest::addRow("mistake line too short") << good + "error 0 1 1 1 7 8 18 13 22\n"
                                                << unreadable;
        QTest::addRow("mistake's count bad") << good + "error 0 x 1 1 7 8 18 13 22 0\n"
                                             << unreadable;
        QTest::addRow("mistake's answer out of range") << good + "error 0 1 3 1 7 8 18 13 22 0\n"
                                                       << unreadable;
        QTest::addRow("mistake's rest flag not 0 or 1") << good + "error 0 1 1 1 7 8 18 13 22 2\n"
                                                        << unreadable;
        QTest::addRow("last time not after the second") << good + "error 0 1 1 1 7 8 18 13 18 0\n"
                                                        << unreadable;
        QTest::addRow("attempts not 0 or 1") << good + "habilidad 0 1 0 2\n" << unreadable;
        QTest::addRow("eleven attempts") << good + "habilidad 0 11 0 11111111111\n" << unreadable;
        QTest::addRow("odd day") << "distancia-tiempo progreso 1\ndesde ayer\n" << unreadable;
        QTest::addRow("mistake out of range") << good + "error 12 1 1 0 7 8 18 13 22 0\n"
                                              << unreadable;
        QTest::addRow("mistake's line out of range") << good + "error 0 1 1 3 7 8 18 13 22 0\n"
                                                     << unreadable;
        QTest::addRow("times out of order, a stage of no time") << good
                + "error 0 1 1 1 7 8 7 13 22 0\n" << unreadable;
        QTest::addRow("first time zero") << good + "error 0 1 1 1 0 8 7 13 22 0\n" << unreadable;
        QTest::addRow("a value beyond any example") << good + "error 0 1 1 1 7 8 18 13 2200 0\n"
                                                    << unreadable;
        QTest::addRow("Windows line ends") << good + "habilidad 0 1 0 1\r\n" << unreadable;
        QTest::addRow("huge") << good + QString(70000, 'x') << unreadable;
    }

    // Lines a store may hold as written by hand: a skill without its attempts, no day.
    void readableByHand()
    {
        const StoredProgressReading reading
            = readStoredProgress("distancia-tiempo progreso 1\ndesde \nhabilidad 4 3 1\n");
        QCOMPARE(int(reading.problem), int(StoredProgressReading::Problem::None));
        QCOMPARE(reading.progress.skills[4].right, 3u);
        QVERIFY(reading.progress.skills[4].recent.empty());
        MemoryStore store;
        store.kept = {ProgressStore::Contents::State::Read,
            "distancia-tiempo progreso 1\ndesde \nhabilidad 4 3 1\n"};
        // A store without its day counts from today.
        QCOMPARE(ProgressKeeper(store, "2026-12-13").progress().since, "2026-12-13");
    }

    void unreadableStores()
    {
        QFETCH(QString, text);
        QFETCH(int, problem);
        QCOMPARE(int(readStoredProgress(text.toStdString()).problem), problem);
    }

    void keeperReadsCountsAndKeeps()
    {
        MemoryStore store;
        {
            ProgressKeeper keeper(store, "2026-12-01");
            keeper.count(goingOn, attempt(""));
            QCOMPARE(store.writes, 0);
            keeper.count(goingOn, attempt("t:0:R v:0:W:1"));
            QCOMPARE(store.writes, 1);
            QVERIFY(!keeper.takeNotice());
        }
        ProgressKeeper again(store, "2026-12-13");
        QCOMPARE(again.progress().since, "2026-12-01");
        QCOMPARE(figures(again.progress().skills[4]), "1/0 1 almost");
        again.startAgain("2026-12-13");
        QCOMPARE(storedProgress(ProgressKeeper(store, "2026-12-14").progress()),
            storedProgress(Progress{"2026-12-13", {}, {}}));
    }

    void keeperSetsAsideWhatItCannotRead_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("notice");
        const int read = int(ProgressStore::Contents::State::Read);
        QTest::addRow("corrupt") << read << "basura" << int(ProgressKeeper::Notice::SetAside);
        QTest::addRow("newer") << read << "distancia-tiempo progreso 9\n"
                               << int(ProgressKeeper::Notice::FromNewerVersion);
        QTest::addRow("no permission") << int(ProgressStore::Contents::State::Unreadable) << ""
                                       << int(ProgressKeeper::Notice::SetAside);
    }

    void keeperSetsAsideWhatItCannotRead()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(int, notice);
        MemoryStore store;
        store.kept = {static_cast<ProgressStore::Contents::State>(state), text.toStdString()};
        ProgressKeeper keeper(store, "2026-12-13");
        QCOMPARE(store.setAsideText, text.toStdString());
        QCOMPARE(storedProgress(keeper.progress()), storedProgress(Progress{"2026-12-13", {}, {}}));
        QCOMPARE(int(keeper.takeNotice().value()), notice);
        QVERIFY(!keeper.takeNotice());
    }

    // A store that cannot be written says so once; the counting goes on for this run.
    void keeperSaysOnceItCannotWrite()
    {
        MemoryStore store;
        store.writable = false;
        ProgressKeeper keeper(store, "2026-12-13");
        keeper.count(goingOn, attempt("t:0:R"));
        QCOMPARE(int(keeper.takeNotice().value()), int(ProgressKeeper::Notice::CannotWrite));
        keeper.count(goingOn, attempt("t:0:R"));
        QVERIFY(!keeper.takeNotice());
        QCOMPARE(keeper.progress().skills[4].right, 2u);
        QCOMPARE(store.writes, 2);
    }

    // However long the student practises, the store holds counts and the last attempts.
    void storeStaysBounded()
    {
        MemoryStore store;
        ProgressKeeper keeper(store, "2026-12-13");
        keeper.count(goingOn, attempt("t:0:R"));
        const std::size_t first = store.kept.text.size();
        for (int i = 0; i < 10000; ++i)
            keeper.count(i % 3 ? goingOn : atRest,
                attempt("t:0:W:9:10:11 v:0:W:0:1:2:4 v:1:R v:2:W:3 d:0:W:5:6:7:8 d:1:R d:2:R"));
        QVERIFY2(store.kept.text.size() < first + 600,
            qPrintable(QString::number(store.kept.text.size())));
        QCOMPARE(keeper.progress().skills[4].wrong, 10000u);
        QCOMPARE(keeper.progress().mistakes[0].count, 10000u);
    }

    void noticesInWords()
    {
        QVERIFY(noticeText(ProgressKeeper::Notice::SetAside, spanishText())
                    .starts_with("No se pudo leer"));
        QVERIFY(noticeText(ProgressKeeper::Notice::FromNewerVersion, spanishText())
                    .starts_with("Tu progreso"));
        QVERIFY(noticeText(ProgressKeeper::Notice::CannotWrite, spanishText())
                    .starts_with("No se puede guardar"));
    }

    // The view both front ends show: rows in the skills' order, shares rounded half up, the
    // three mistakes made most in their sentences.
    void view()
    {
        Progress progress;
        progress.since = "2026-12-13";
        for (const char* text :
            {"v:0:W:1", "v:0:R", "v:0:R", "v:0:W:2", "v:0:W:2", "v:0:W:4", "v:0:W:4:2", "v:2:W:3"})
            countJudgedLines(progress, goingOn, attempt(text));
        const ProgressView view = progressView(progress, spanishText(","));
        QCOMPARE(view.since, "2026-12-13");
        QCOMPARE(view.rows.size(), skillCount);
        const ProgressRow& away = view.rows[1];
        QCOMPARE(away.name, "Velocidad al alejarse");
        QCOMPARE(away.recentAttempts, 7u);
        QCOMPARE(away.recentRight, 2u);
        QCOMPARE(away.percent, std::optional<int>(29));
        QCOMPARE(away.levelName, "empezando");
        QVERIFY(!view.rows[0].percent);
        QCOMPARE(view.mostMade.size(), 3u);
        QCOMPARE(view.mostMade[0],
            lastMistakeSentence(progress, Mistake::TimeOverDistance, spanishText(",")));
    }

    void csv()
    {
        Progress progress;
        countJudgedLines(progress, goingOn, attempt("t:0:R"));
        countJudgedLines(progress, goingOn, attempt("t:0:W d:0:R"));
        countJudgedLines(progress, goingOn, attempt("t:0:R"));
        QCOMPARE(progressCsv(progress, spanishText()),
            "Habilidad,Bien,Mal,Últimos intentos,Últimos bien,Porcentaje,Nivel\r\n"
            "Leer los extremos de cada tramo,1,0,1,1,100,casi\r\n"
            "Velocidad al alejarse,0,0,0,0,,sin practicar\r\n"
            "Velocidad parado,0,0,0,0,,sin practicar\r\n"
            "Velocidad de vuelta,0,0,0,0,,sin practicar\r\n"
            "Distancia total,2,1,3,2,67,casi\r\n");
        const TableCatalogue quoting(
            {{"Distancia total", "Distance, \"total\""}, {"casi", "almost"}});
        QVERIFY(progressCsv(progress, {quoting, "."})
                    .find("\"Distance, \"\"total\"\"\",2,1,3,2,67,almost\r\n")
            != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
