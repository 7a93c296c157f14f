#include "LanguageSetting.h"
#include "SpokenLanguages.h"
#include "Translations.h"
#include "WindowDriver.h"
#include "WrappingButton.h"
#include "ZoomActions.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include <optional>

// The window in each language, chosen from the environment as at start-up, with locales
// that are not generated on the machine: its texts, and every text fitting its control
// at every zoom step.
class TestLanguages : public QObject {
    Q_OBJECT

private:
    // The window's one setting, the language last chosen, goes here.
    QTemporaryDir m_settings;
    std::optional<Translations> m_translations;
    std::optional<WindowDriver> m_window;

    template <typename T> T* control(const char* name) const { return m_window->control<T>(name); }

    QString text(const char* name) const
    {
        if (auto* label = m_window->form().findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        if (auto* button = m_window->form().findChild<QPushButton*>(QLatin1String(name)))
            return button->text();
        return m_window->box(name)->toPlainText();
    }

    // Starts the window under these variables, the rest of the locale's unset.
    void startUnder(const QStringList& environment)
    {
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(variable);
        for (const QString& assignment : environment)
            qputenv(qPrintable(assignment.section('=', 0, 0)),
                assignment.section('=', 1).toLocal8Bit());
        m_translations.emplace(chooseLanguage());
        m_window.emplace(*m_translations);
        m_window->form().show();
        // Solved, the example with the longest answer texts.
        m_window->newExample(17, 4, 26, 14, 28);
        m_window->click("Command2");
    }

    // The settings file where README says the choice is kept: its one key, "language".
    QString keptSettings() const
    {
        QFile file(m_settings.filePath("distancia-tiempo/distancia-tiempo.conf"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // The "Idioma" submenu as it opens: its entries fill in then.
    QMenu* openLanguages() const
    {
        QMenu* languages = m_window->menuAction("&Idioma")->menu();
        languages->popup(QPoint());
        languages->close();
        return languages;
    }

    // Chooses an entry of "Idioma"; the window hears of it as Qt tells every widget.
    void pickLanguage(int entry)
    {
        openLanguages()->actions()[entry]->trigger();
        QCoreApplication::sendPostedEvents();
    }

    // The environments that give Spanish, and those of the other languages.
    // With each, the words of a right and of a wrong verdict.
    static void addSpanishRows()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("verdicts");
        const QStringList spanish{"correcta", "incorrecta"};
        QTest::addRow("C") << QStringList{"LC_ALL=C", "LANGUAGE=ca"} << spanish;
        QTest::addRow("es") << QStringList{"LANG=es_ES.UTF-8"} << spanish;
        QTest::addRow("unknown") << QStringList{"LANG=fr_FR.UTF-8"} << spanish;
    }

    static void addLanguageRows()
    {
        addSpanishRows();
        QTest::addRow("ca") << QStringList{"LANGUAGE=ca", "LANG=ca_ES.UTF-8"}
                            << QStringList{"correcta", "incorrecta"};
        QTest::addRow("gl") << QStringList{"LANG=gl_ES.UTF-8"}
                            << QStringList{"correcta", "incorrecta"};
        QTest::addRow("eu") << QStringList{"LANGUAGE=eu", "LANG=eu_ES.UTF-8"}
                            << QStringList{"zuzena", "okerra"};
        QTest::addRow("en") << QStringList{"LANGUAGE=en_GB:en", "LANG=en_GB.UTF-8"}
                            << QStringList{"correct", "incorrect"};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    }

    void init() { QLocale::setDefault(QLocale::c()); }

    void cleanup()
    {
        m_window.reset();
        m_translations.reset();
    }

    void texts_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("texts"); // title, Command1, Command2, Label2, Text1
        QTest::addColumn<QString>("description");
        const QStringList spanish{"M.U.(r) Distancia/ Tiempo", "Nuevo Ejemplo", "Calcula",
            "Velocidad en cada tramo", "recorrido total= 28.0 m"};
        const QString spanishDescription
            = "Tramo 1: de 0 s a 17 s, se aleja del origen hasta 4.00 m. "
              "Tramo 2: de 17 s a 26 s, se aleja de 4.00 m a 14.00 m. "
              "Tramo 3: de 26 s a 28 s, vuelve al origen.";
        QTest::newRow("C") << QStringList{"LC_ALL=C", "LANGUAGE=ca"} << spanish
                           << spanishDescription;
        QTest::newRow("es") << QStringList{"LANG=es_ES.UTF-8"} << spanish << spanishDescription;
        QTest::newRow("unknown") << QStringList{"LANG=fr_FR.UTF-8"} << spanish
                                 << spanishDescription;
        QTest::newRow("ca") << QStringList{"LANGUAGE=ca", "LANG=ca_ES.UTF-8"}
                            << QStringList{"M.U.(r) Distància/ Temps", "Nou exemple", "Calcula",
                                   "Velocitat de cada tram", "recorregut total= 28.0 m"}
                            << "Tram 1: entre 0 s i 17 s, s'allunya de l'origen fins a 4.00 m. "
                               "Tram 2: entre 17 s i 26 s, s'allunya de 4.00 m a 14.00 m. "
                               "Tram 3: entre 26 s i 28 s, torna a l'origen.";
        QTest::newRow("gl") << QStringList{"LANG=gl_ES.UTF-8"}
                            << QStringList{"M.U.(r) Distancia/ Tempo", "Novo exemplo", "Calcula",
                                   "Velocidade en cada tramo", "percorrido total= 28.0 m"}
                            << "Tramo 1: de 0 s a 17 s, afástase da orixe ata 4.00 m. "
                               "Tramo 2: de 17 s a 26 s, afástase de 4.00 m a 14.00 m. "
                               "Tramo 3: de 26 s a 28 s, volve á orixe.";
        QTest::newRow("eu") << QStringList{"LANGUAGE=eu", "LANG=eu_ES.UTF-8"}
                            << QStringList{"M.U.(z) Distantzia/ Denbora", "Adibide berria",
                                   "Kalkulatu", "Abiadura tarte bakoitzean",
                                   "distantzia osoa= 28.0 m"}
                            << "1. tartea: 0 s-tik 17 s-ra, jatorritik urruntzen da 4.00 m-ra "
                               "arte. 2. tartea: 17 s-tik 26 s-ra, 4.00 m-tik 14.00 m-ra "
                               "urruntzen da. 3. tartea: 26 s-tik 28 s-ra, jatorrira itzultzen da.";
        QTest::newRow("en") << QStringList{"LANGUAGE=en_GB:en", "LANG=en_GB.UTF-8"}
                            << QStringList{"U.M.(r) Distance/ Time", "New example", "Solve",
                                   "Velocity in each stage", "total distance= 28.0 m"}
                            << "Stage 1: from 0 s to 17 s, moves away from the origin to 4.00 m. "
                               "Stage 2: from 17 s to 26 s, moves away from 4.00 m to 14.00 m. "
                               "Stage 3: from 26 s to 28 s, returns to the origin.";
    }

    void texts()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, texts);
        QFETCH(QString, description);
        startUnder(environment);
        QCOMPARE(m_window->form().windowTitle(), texts[0]);
        QCOMPARE(text("Command1"), texts[1]);
        QCOMPARE(text("Command2"), texts[2]);
        QCOMPARE(text("Label2"), texts[3]);
        QCOMPARE(text("Text1"), texts[4]);
        QCOMPARE(m_window->control<QWidget>("Text2")->accessibleName(), texts[3]);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window->control<QWidget>("Picture1"))
                     ->text(QAccessible::Description),
            description);
    }

    // "Idioma" writes every text of the window again at once, in the language chosen,
    // keeps what the student typed, and is remembered for the next start over the
    // environment's language.
    void languageMenuSwitchesAtOnceAndIsRemembered()
    {
        startUnder({"LC_ALL=C"});
        auto* text3 = m_window->control<QPlainTextEdit>("Text3");
        text3->setFocus();
        QTest::keyClicks(text3, " mis datos");
        const QString typed = text3->toPlainText();

        QStringList names;
        for (const QAction* action : openLanguages()->actions())
            names << action->text() + (action->isChecked() ? " *" : "");
        QCOMPARE(names, QStringList({"Español *", "Català", "Galego", "Euskara", "English"}));

        pickLanguage(1);
        QCOMPARE(m_window->form().windowTitle(), "M.U.(r) Distància/ Temps");
        QCOMPARE(text("Command1"), "Nou exemple");
        QCOMPARE(text("Label2"), "Velocitat de cada tram");
        QCOMPARE(m_window->control<QWidget>("Text2")->accessibleName(), "Velocitat de cada tram");
        QCOMPARE(text("Text1"), "recorregut total= 28.0 m");
        QVERIFY(text("Text2").startsWith("veloc 1 = 0.24 m/s"));
        QCOMPARE(text("Text3"), typed);
        QVERIFY(QAccessible::queryAccessibleInterface(m_window->control<QWidget>("Picture1"))
                    ->text(QAccessible::Description)
                    .startsWith("Tram 1: entre 0 s i 17 s, s'allunya de l'origen"));
        QCOMPARE(
            m_window->control<QWidget>("Picture1")->actions().first()->text(), "Com &es resol");
        QMenu* languages = openLanguages();
        QVERIFY(languages->actions()[1]->isChecked());
        QVERIFY(!languages->actions()[0]->isChecked());
        QCOMPARE(rememberedLanguage(), "ca");
        QCOMPARE(keptSettings(), "[General]\nlanguage=ca\n");
        QProcessEnvironment english;
        english.insert("LANG", "en_GB.UTF-8");
        QCOMPARE(chooseLanguage(rememberedLanguage(), english), "ca");

        // Back to Spanish: every text as it always was.
        pickLanguage(0);
        QCOMPARE(m_window->form().windowTitle(), "M.U.(r) Distancia/ Tiempo");
        QCOMPARE(text("Text1"), "recorrido total= 28.0 m");
        QCOMPARE(
            m_window->control<QWidget>("Picture1")->actions().first()->text(), "Cómo &se resuelve");
        QCOMPARE(rememberedLanguage(), "es");
    }

    // The menu offers exactly the languages of po/LINGUAS and Spanish, in that order.
    void languageMenuListsTheCatalogues()
    {
        startUnder({"LC_ALL=C"});
        QStringList languages;
        for (const QAction* action : openLanguages()->actions())
            languages << action->data().toString();
        QCOMPARE(languages, spokenLanguages());
    }

    // Spanish is the window as it always was, every text byte for byte.
    void spanishUnchanged_data() { addSpanishRows(); }

    void spanishUnchanged()
    {
        QFETCH(QStringList, environment);
        startUnder(environment);
        QCOMPARE(text("Label1"), "Gráfica distancia/tiempo");
        QCOMPARE(
            m_window->control<QWidget>("Picture1")->accessibleName(), "Gráfica distancia/tiempo");
        QCOMPARE(text("Label3"), "Cinemática: movimiento rectilíneo uniforme");
        QCOMPARE(text("Label4"), "Distancia al origen y  tiempo");
        QCOMPARE(text("Label5"), "Distancia total recorrida");
        QCOMPARE(text("Label6"), "La gráfica corresponde a un M.R.U realizado en varias etapas");
        QCOMPARE(text("Label7"),
            "Pulsa en\"Nuevo Ejemplo\" para obtener una gráfica. A partir de ella  calcula los "
            "datos que correponden a  las ventanas de la derecha. Pulsando \"Calcula\" tendrás "
            "los resultados correctos y podrás ver si coinciden con los obtenidos por ti.");
        QCOMPARE(text("Text2"), "veloc 1 = 0.24 m/s\nveloc 2 = 1.11\nveloc 3 = -7.00");
        QCOMPARE(text("Text3"),
            "distan 1= 4.00 m ; t= 17 s\ndistan 2= 14.00 m ; t= 26\ndistan 3= 0.00 m ; t= 28");
    }

    // The answer texts of each language, typed back as a student copies them, read as
    // right answers: the reader knows every language's labels and units.
    void ownAnswersTypedBackAreRight_data() { addLanguageRows(); }

    void ownAnswersTypedBackAreRight()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, verdicts);
        startUnder(environment);
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            auto* box = m_window->control<QPlainTextEdit>(name);
            const QStringList lines = box->toPlainText().split('\n');
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClicks(box, lines[i]);
            }
        }
        m_window->click("Command2");
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            const qsizetype lines = text(name).count('\n') + 1;
            const QString summary = m_window->control<QWidget>(name)->accessibleDescription();
            QVERIFY2(!summary.contains(verdicts[1]), qPrintable(summary));
            QCOMPARE(summary.count(verdicts[0]), lines);
        }
    }

    // Measured with the window's own font, Liberation Sans at its pixel size.
    void everyTextFits_data() { addLanguageRows(); }

    void everyTextFits()
    {
        QFETCH(QStringList, environment);
        startUnder(environment);
        for (const int percent : ZoomActions::zoomSteps) {
            m_window->form().setZoom(percent);
            const QString zoom = QString::number(percent) + " %: ";
            for (const QLabel* label : m_window->form().findChildren<QLabel*>()) {
                const QRect room = label->contentsRect();
                const QRect needed
                    = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
                QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                    qPrintable(zoom + label->text()));
            }
            for (const WrappingButton* button : m_window->form().findChildren<WrappingButton*>()) {
                const QRect room = button->captionRect();
                const QFontMetrics metrics = button->fontMetrics();
                for (const QString& word : button->text().split(' '))
                    QVERIFY2(
                        metrics.horizontalAdvance(word) <= room.width(), qPrintable(zoom + word));
                const QRect needed = metrics.boundingRect(
                    room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
                QVERIFY2(room.contains(needed), qPrintable(zoom + button->text()));
            }
            for (QPlainTextEdit* edit : m_window->form().findChildren<QPlainTextEdit*>()) {
                QTextDocument* document = edit->document();
                for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                    document->documentLayout()->blockBoundingRect(block);
                    QVERIFY2(block.layout()->lineCount() == 1, qPrintable(zoom + block.text()));
                }
                QTextCursor end(document);
                end.movePosition(QTextCursor::End);
                QVERIFY2(edit->cursorRect(end).bottom() < edit->viewport()->height(),
                    qPrintable(zoom + edit->toPlainText()));
            }
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
