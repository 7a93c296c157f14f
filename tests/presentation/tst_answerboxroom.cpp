/*
 * Tests fittedInsertion and textCutNote. fittedInsertion takes a box's UTF-16 text, a selection
 * from start to end and the text to insert, and returns the part of the insertion that fits
 * together with whether any of it was cut. The rows show that line breaks become "\n", that the
 * first and last inserted lines share their room with the text around the insertion point, that
 * the whole text is also limited, and that a surrogate pair is never split. textCutNote builds the
 * note about the limits from a catalogue, and the rows cover number grouping and reordered
 * placeholders.
 */
#include "AnswerBoxRoom.h"
#include "TableCatalogue.h"

#include <QtTest>

namespace {

// Cast to qsizetype so they can size QStrings. The rows assume 500 characters per line, since
// after "ab" only 498 fit.
constexpr auto longestLine = static_cast<qsizetype>(longestAnswerLine);
constexpr auto longestText = static_cast<qsizetype>(longestAnswerText);

// `lines` lines of `width` characters each, ended by "\n" but for the last.
QString lines(qsizetype count, qsizetype width, char character = 'y')
{
    // Repeats width characters plus '\n' count times and chops the final break, so lines(2, 3) is
    // "yyy\nyyy".
    return QString(QString(width, character) + '\n').repeated(count).chopped(1);
}

// One character outside the Basic Multilingual Plane, which takes two UTF-16 units as a surrogate
// pair.
const QString grinning = QString::fromUtf8("\U0001F600");

} // namespace

class TestAnswerBoxRoom : public QObject {
    Q_OBJECT

private slots:
    void fittedInsertion_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("fits");
        QTest::addColumn<bool>("cut");
        const QString line(longestLine, 'x');
        // Enough full lines, cut to exactly longestText characters. With 500 and 10000, 20 lines
        // make 20 × 501 − 1 = 10019 characters, and left keeps 10000.
        const QString fullBox
            = lines(longestText / (longestLine + 1) + 1, longestLine).left(longestText);
        QTest::addRow("nothing into nothing") << "" << 0 << 0 << ""
                                              << "" << false;
        // CR LF counts as one break, and a lone CR and U+2029 each become "\n" too.
        QTest::addRow("CR LF, CR and U+2029 end a line once") << "" << 0 << 0
                                                              << QString("1,5\r\n0,5\r2\u2029"
                                                                         "3")
                                                              << "1,5\n0,5\n2\n3" << false;
        QTest::addRow("a line just fits") << "" << 0 << 0 << line << line << false;
        QTest::addRow("one long line")
            << "" << 0 << 0 << QString(1 << 20, '7') << QString(longestLine, '7') << true;
        // "ab" already uses 2 of the line's 500 characters, so 498 of the inserted line fit.
        QTest::addRow("onto the end of a line") << "ab" << 2 << 2 << line << line.left(498) << true;
        QTest::addRow("between characters of a line")
            << "ab\ncd" << 4 << 4 << line << line.left(498) << true;
        // Replacing a whole 500-character line with 500 z's fits, because the selected characters
        // give their room back.
        QTest::addRow("the selection's room is given back")
            << QString(line) << 0 << longestLine << QString(longestLine, 'z')
            << QString(longestLine, 'z') << false;
        // Removing positions 1 to 5 of "aaa\nbbb" leaves "a" and "bb" on one line. Those 3
        // characters leave room for 497.
        QTest::addRow("a selection over two lines joins what is left of them")
            << "aaa\nbbb" << 1 << 5 << line << line.left(497) << true;
        // At position 1 of "ab\ncd", the first inserted line joins "a" and the last joins "b". 499
        // + 1 fits, but 500 + 1 does not, so the last line keeps 499.
        QTest::addRow("first line shares with the text before, last with the text after")
            << "ab\ncd" << 1 << 1 << QString(499, 'x') + '\n' + QString(500, 'z')
            << QString(499, 'x') + '\n' + QString(499, 'z') << true;
        QTest::addRow("lines between stand alone") << "ab" << 1 << 1 << "\n" + line + "\n"
                                                   << "\n" + line + "\n"
                                                   << false;
        // 499 x's plus the pair would need 501 units, so the pair is dropped whole instead of
        // split.
        QTest::addRow("a pair kept whole at a line's end")
            << "" << 0 << 0 << QString(499, 'x') + grinning << QString(499, 'x') << true;
        QTest::addRow("a pair that fits is kept") << "" << 0 << 0 << QString(498, 'x') + grinning
                                                  << QString(498, 'x') + grinning << false;
        // 498 + 2 = 500 units fit exactly, and only the trailing y is cut.
        QTest::addRow("a pair right before the cut is kept")
            << "" << 0 << 0 << QString(498, 'x') + grinning + "y" << QString(498, 'x') + grinning
            << true;
        // 16384 lines of 59 characters are cut at the text limit. 167 such lines give 167 × 60 − 1
        // = 10019 characters, and left keeps 10000.
        QTest::addRow("many lines, cut at the text's end")
            << "" << 0 << 0 << lines(1 << 14, 59, '7') << lines(167, 59, '7').left(longestText)
            << true;
        // The box holds 9998 characters, so "a" takes the 9999th place and the two-unit pair no
        // longer fits.
        QTest::addRow("a pair kept whole at the text's end")
            << fullBox.left(longestText - 2) << longestText - 2 << longestText - 2 << "a" + grinning
            << "a" << true;
        QTest::addRow("a full box takes nothing") << fullBox << 0 << 0 << "1"
                                                  << "" << true;
        // Replacing the first three characters frees three places, so only "123" of "1234" fits.
        QTest::addRow("a full box takes in place of its selection") << fullBox << 0 << 3 << "1234"
                                                                    << "123" << true;
        // A start and end past the text's length act as its end, so "d" is appended whole.
        QTest::addRow("a selection beyond the text is held to its end") << "abc" << 10 << 20 << "d"
                                                                        << "d" << false;
    }

    void fittedInsertion()
    {
        QFETCH(QString, box);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, fits);
        QFETCH(bool, cut);
        const FittedInsertion fitted
            = ::fittedInsertion(box.toStdU16String(), static_cast<std::size_t>(start),
                static_cast<std::size_t>(end), inserted.toStdU16String());
        QCOMPARE(QString::fromStdU16String(fitted.text), fits);
        QCOMPARE(fitted.cut, cut);
    }

    void textCutNote_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("note");
        // An empty sentence leaves the catalogue empty, so the note is the Spanish source with the
        // thousands split by a no-break space, U+00A0.
        QTest::addRow("Spanish, as written")
            << QString() << QString()
            << "No cabe más: cada cuadro admite hasta 10\u00a0000 caracteres, y 500 por línea.";
        QTest::addRow("English groups with a comma")
            << "Nothing more fits: each box takes up to %1 characters, and %2 per line."
            << "%1,%2"
            << "Nothing more fits: each box takes up to 10,000 characters, and 500 per line.";
        // The translation puts %2 before %1, and its thousands pattern joins 10 and 000 with a
        // point.
        QTest::addRow("a translation may put the numbers in another order")
            << "%2 lerroko, %1 guztira."
            << "%1.%2"
            << "500 lerroko, 10.000 guztira.";
    }

    void textCutNote()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, thousands);
        QFETCH(QString, note);
        // std::less<> makes the map's comparison transparent, so a lookup can use a key that is
        // not a std::string.
        std::map<std::string, std::string, std::less<>> texts;
        // For the first row the table stays empty.
        if (!sentence.isEmpty()) {
            texts.emplace("No cabe más: cada cuadro admite hasta %1 caracteres, y %2 por línea.",
                sentence.toStdString());
            texts.emplace("%1\u00a0%2", thousands.toStdString());
        }
        QCOMPARE(QString::fromStdString(::textCutNote(TableCatalogue(std::move(texts)))), note);
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestAnswerBoxRoom)
#include "tst_answerboxroom.moc"
