#include "Placeholders.h"

#include <QtTest>

class TestPlaceholders : public QObject {
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        QTest::addRow("in order") << "de %1 s a %2 s" << QStringList{"4", "10"} << "de 4 s a 10 s";
        QTest::addRow("reordered, as Basque puts them")
            << "%2 s-ra %1 s-tik" << QStringList{"4", "10"} << "10 s-ra 4 s-tik";
        QTest::addRow("repeated") << "%1 + %1" << QStringList{"6,00"} << "6,00 + 6,00";
        QTest::addRow("no placeholder")
            << "vuelve al origen." << QStringList{"4"} << "vuelve al origen.";
        QTest::addRow("empty sentence") << "" << QStringList{"4"} << "";
        QTest::addRow("ninth") << "%9" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                               << "9";
        QTest::addRow("number without a value stays")
            << "%1 y %3" << QStringList{"a", "b"} << "a y %3";
        QTest::addRow("a letter after it stays") << "%a %1" << QStringList{"t"} << "%a t";
        QTest::newRow("%0 is no placeholder") << "%0%1" << QStringList{"x"} << "%0x";
        QTest::addRow("a lone percent sign stays")
            << "50 % de %1" << QStringList{"t"} << "50 % de t";
        QTest::addRow("percent at the end") << "%1 %" << QStringList{"t"} << "t %";
        QTest::newRow("%% stays doubled") << "%%1" << QStringList{"t"} << "%t";
        QTest::addRow("a value is not filled again") << "%1 %2" << QStringList{"%2", "b"} << "%2 b";
        QTest::addRow("multibyte text around") << "á%1ñ" << QStringList{"€"} << "á€ñ";
    }

    void fill()
    {
        QFETCH(QString, sentence);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        std::vector<std::string> held;
        for (const QString& value : values)
            held.push_back(value.toStdString());
        const std::vector<std::string_view> views(held.begin(), held.end());
        const std::string filled = fillPlaceholders(sentence.toStdString(), views);
        QCOMPARE(QString::fromStdString(filled), expected);
    }
};

QTEST_APPLESS_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
