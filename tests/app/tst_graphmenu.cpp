#include "MoodleQuiz.h"
#include "ToolOutput.h"
#include "Translations.h"
#include "WindowDriver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The teacher's tools in the graph's context menu, driven on the real window: the menu
// itself, copying and saving the graph, the worksheet and the quiz, and the zoom's
// entries and shortcuts. The language menu is tst_languages'.
class TestGraphMenu : public QObject {
    Q_OBJECT

private:
    Translations m_spanish{QStringLiteral("es")};
    std::optional<WindowDriver> m_window;

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        m_window.emplace(m_spanish);
    }

    void cleanup() { m_window.reset(); }

    void zoomShortcuts_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("percent");
        const int ctrl = int(Qt::ControlModifier);
        const int keypad = int(Qt::ControlModifier | Qt::KeypadModifier);
        for (const char* focus : {"Picture1", "Text2", "Command1"}) {
            QTest::addRow("Ctrl++ in %s", focus) << focus << int(Qt::Key_Plus) << ctrl << 150;
            QTest::addRow("Ctrl+= in %s", focus) << focus << int(Qt::Key_Equal) << ctrl << 150;
            QTest::addRow("keypad + in %s", focus) << focus << int(Qt::Key_Plus) << keypad << 150;
            QTest::addRow("Ctrl+- in %s", focus) << focus << int(Qt::Key_Minus) << ctrl << 100;
            QTest::addRow("keypad - in %s", focus) << focus << int(Qt::Key_Minus) << keypad << 100;
            QTest::addRow("Ctrl+0 in %s", focus) << focus << int(Qt::Key_0) << ctrl << 100;
        }
    }

    void zoomShortcuts()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, percent);
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        m_window->form().setZoom(125);
        QWidget* target = m_window->control<QWidget>(qPrintable(focus));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_window->form().zoomPercent(), percent);
    }

    void zoomStopsAtItsEnds()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&m_window->form(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m_window->form().zoomPercent(), 300);
        QVERIFY(!m_window->menuAction("&Ampliar")->isEnabled());
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(&m_window->form(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->form().zoomPercent(), 100);
        QVERIFY(!m_window->menuAction("&Reducir")->isEnabled());
    }

    // On a screen of 800 by 600 the window grows to 125 % (738 by 434) and no further:
    // at 150 % it would be 885 pixels wide.
    void zoomStaysWithinTheScreen()
    {
        QScreen* small = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == "small")
                small = screen;
        QVERIFY2(small, "the tests' screens are not set up");
        m_window->form().setScreen(small);
        m_window->form().move(small->geometry().topLeft());
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QCOMPARE(m_window->form().screen(), small);
        QVERIFY(m_window->menuAction("&Ampliar")->isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&m_window->form(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m_window->form().zoomPercent(), 125);
        QVERIFY(!m_window->menuAction("&Ampliar")->isEnabled());
        QVERIFY(m_window->menuAction("&Reducir")->isEnabled());
        const QSize available = small->availableGeometry().size();
        QVERIFY(m_window->form().frameGeometry().width() <= available.width());
        QVERIFY(m_window->form().frameGeometry().height() <= available.height());
        QTest::keyClick(&m_window->form(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->form().zoomPercent(), 100);
        QVERIFY(m_window->menuAction("&Ampliar")->isEnabled());
    }

    void menuEntries()
    {
        QStringList texts;
        for (const QAction* action : m_window->control<QWidget>("Picture1")->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts,
            QStringList(
                {"Cómo &se resuelve", "Mi &progreso", "&Copiar gráfica", "&Guardar gráfica como…",
                    "&Hoja de ejercicios…", "Cuestionario para el aula &virtual…", "&Ampliar",
                    "&Reducir", "&Tamaño original", "&Idioma"}));
        QCOMPARE(
            m_window->control<QWidget>("Picture1")->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(!m_window->menuAction("&Copiar gráfica")->isEnabled());
        QVERIFY(!m_window->menuAction("&Guardar gráfica como…")->isEnabled());
        QVERIFY(m_window->menuAction("&Hoja de ejercicios…")->isEnabled());
        QVERIFY(m_window->menuAction("Cuestionario para el aula &virtual…")->isEnabled());
        m_window->click("Command1");
        QVERIFY(m_window->menuAction("&Copiar gráfica")->isEnabled());
        QVERIFY(m_window->menuAction("&Guardar gráfica como…")->isEnabled());
    }

    void contextMenuOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("right click") << "mouse";
        QTest::addRow("Menu key") << "menu";
        QTest::addRow("Shift+F10") << "shift+f10";
    }

    void contextMenuOpens()
    {
        QFETCH(QString, how);
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QWidget* picture = m_window->control<QWidget>("Picture1");
        picture->setFocus();
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) {
                for (const QAction* action : menu->actions())
                    if (!action->isSeparator())
                        shown << action->text();
                menu->close();
            }
        });
        if (how == "mouse") {
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, QPoint(20, 20), picture->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(picture, &event);
        } else if (how == "menu") {
            QTest::keyClick(picture, Qt::Key_Menu);
        } else {
            QTest::keyClick(picture, Qt::Key_F10, Qt::ShiftModifier);
        }
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown.first(), "Cómo &se resuelve");
    }

    void copyGraphToTheClipboard()
    {
        m_window->form().show();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        m_window->newExample(4, 6, 10, 9, 14);
        QGuiApplication::clipboard()->clear();
        QWidget* picture = m_window->control<QWidget>("Picture1");
        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
        const QImage copied
            = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(301, 189));
        QCOMPARE(copied, m_window->drawingArea());

        // In an answer box, Ctrl+C copies its text as usual.
        m_window->click("Command2");
        m_window->box("Text1")->setFocus();
        m_window->box("Text1")->selectAll();
        QTest::keyClick(m_window->box("Text1"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "recorrido total= 18.0 m");
    }
    void saveGraph_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        const QString png = "Imagen PNG (*.png)";
        const QString pdf = "Documento PDF, en vectores (*.pdf)";
        QTest::addRow("PNG") << "grafica.png" << png << "grafica.png";
        QTest::addRow("PDF") << "grafica.pdf" << pdf << "grafica.pdf";
        QTest::addRow("the name's type over the filter") << "grafica.PNG" << pdf << "grafica.PNG";
        // The folder's dot is not the name's.
        QTest::addRow("no extension, PDF chosen")
            << "tema.3/grafica" << pdf << "tema.3/grafica.pdf";
        QTest::addRow("no extension, PNG chosen")
            << "tema.3/grafica" << png << "tema.3/grafica.png";
        QTest::addRow("another extension") << "grafica.v2" << pdf << "grafica.v2.pdf";
    }

    // The graph saved from the menu: the picture as shown, or a vector drawing of the
    // picture box's size that holds the graph's texts in the window's type size.
    void saveGraph()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("tema.3"));
        const QString path = folder.filePath(saved);
        m_window->form().show();
        m_window->newExample(4, 6, 10, 9, 14);
        whenModal([&](QWidget* dialog) {
            qobject_cast<QFileDialog*>(dialog)->selectNameFilter(filter);
            chooseFile(dialog, folder.filePath(chosen));
        });
        m_window->menuAction("&Guardar gráfica como…")->trigger();

        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
        const QByteArray start = file.read(8);
        if (saved.endsWith(".png", Qt::CaseInsensitive)) {
            QVERIFY(start.startsWith("\x89PNG"));
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), m_window->drawingArea());
            return;
        }
        QVERIFY(start.startsWith("%PDF-"));
        // 4575 by 2895 twips, to whole points, named after the graph.
        const QString info = toolOutput("pdfinfo", {path});
        QVERIFY(info.contains("Page size:       229 x 145 pts"));
        QVERIFY(info.contains("Title:           Gráfica distancia/tiempo\n"));
        const QString text = toolOutput("pdftotext", {"-raw", path, "-"});
        for (const char* shown : {"4", "10", "14", "6.00", "9.00", "t (s)", "d (m)"})
            QVERIFY2(text.contains(shown), shown);

        // The labels' type, in points, as large on paper as the window's at 96 dots an inch.
        // pdftohtml gives sizes in whole units; at a zoom of 2 one point is 2 of them.
        const qreal windowPoints = m_window->form().font().pixelSize() * 72.0 / 96.0;
        const QString xml = toolOutput("pdftohtml", {"-xml", "-stdout", "-i", "-zoom", "2", path});
        const auto label
            = QRegularExpression(R"re(<text [^>]*font="(\d+)"[^>]*>t \(s\)</text>)re").match(xml);
        QVERIFY2(label.hasMatch(), qPrintable(xml));
        const auto font = QRegularExpression(
            QStringLiteral(R"re(<fontspec id="%1" size="(\d+)")re").arg(label.captured(1)))
                              .match(xml);
        QVERIFY2(font.hasMatch(), qPrintable(xml));
        QCOMPARE(font.captured(1).toInt(), qRound(windowPoints * 2));
    }

    void worksheetFromTheMenu()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("hoja.pdf");
        m_window->form().show();
        whenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "Hoja de ejercicios");
            dialog->findChild<QSpinBox*>("count")->setValue(4);
            dialog->findChild<QSpinBox*>("seed")->setValue(42);
            whenModal([&](QWidget* files) { chooseFile(files, path); }, dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        m_window->menuAction("&Hoja de ejercicios…")->trigger();
        const QString info = toolOutput("pdfinfo", {path});
        QVERIFY(info.contains("Pages:           3\n"));
        QVERIFY(info.contains("Title:           Hoja de ejercicios, semilla 42\n"));
        QVERIFY(
            toolOutput("pdftotext", {"-raw", path, "-"}).contains("semilla 42 · página 3 de 3"));
    }

    // Each kind's dialog speaks of what it makes; each access key is its own, the
    // seed's label's leads to the seed, and the file offered is named after the seed.
    void exportDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("seedLabel");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("solutionsBox");
        QTest::addRow("worksheet") << "&Hoja de ejercicios…"
                                   << "Hoja de ejercicios"
                                   << "&Número de ejercicios:"
                                   << "&Semilla (la misma semilla da la misma hoja):"
                                   << "hoja-42.pdf"
                                   << "Con cada ejercicio resuelto &paso a paso";
        QTest::addRow("quiz") << "Cuestionario para el aula &virtual…"
                              << "Cuestionario para el aula virtual"
                              << "&Número de preguntas:"
                              << "&Semilla (la misma semilla da el mismo cuestionario):"
                              << "cuestionario-42.xml" << QString();
    }

    void exportDialog()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, countLabel);
        QFETCH(QString, seedLabel);
        QFETCH(QString, file);
        QFETCH(QString, solutionsBox);
        m_window->form().show();
        QString box;
        QStringList shown;
        QStringList keys;
        bool seedIsBuddy = false;
        bool altSFocusesSeed = false;
        QString offered;
        whenModal([&](QWidget* dialog) {
            shown << dialog->windowTitle() << dialog->findChild<QLabel*>("countLabel")->text()
                  << dialog->findChild<QLabel*>("seedLabel")->text();
            auto* seed = dialog->findChild<QSpinBox*>("seed");
            seedIsBuddy = dialog->findChild<QLabel*>("seedLabel")->buddy() == seed;
            if (const auto* solutions = dialog->findChild<QCheckBox*>("solutions"))
                box = solutions->text();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy())
                    keys << label->text().section('&', 1).left(1).toLower();
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->text().contains('&'))
                    keys << button->text().section('&', 1).left(1).toLower();
            if (QTest::qWaitForWindowActive(dialog)) {
                QTest::keyClick(dialog, Qt::Key_S, Qt::AltModifier);
                const QWidget* focused = QApplication::focusWidget();
                altSFocusesSeed = focused == seed || (focused && focused->parentWidget() == seed);
            }
            seed->setValue(42);
            whenModal(
                [&](QWidget* files) {
                    offered = qobject_cast<QFileDialog*>(files)->selectedFiles().value(0).section(
                        '/', -1);
                    qobject_cast<QDialog*>(files)->reject();
                },
                dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        m_window->menuAction(entry)->trigger();
        QCOMPARE(shown, QStringList({title, countLabel, seedLabel}));
        QCOMPARE(box, solutionsBox);
        // The two labels, a new seed, save, and the worksheet's box.
        QCOMPARE(keys.size(), solutionsBox.isEmpty() ? 4 : 5);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QVERIFY(seedIsBuddy);
        QVERIFY(altSFocusesSeed);
        QCOMPARE(offered, file);
    }

    // The quiz's own title on the worksheet's dialog, then the file, ".xml" added.
    void quizFromTheMenu()
    {
        QTemporaryDir folder;
        m_window->form().show();
        whenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "Cuestionario para el aula virtual");
            dialog->findChild<QSpinBox*>("count")->setValue(3);
            dialog->findChild<QSpinBox*>("seed")->setValue(42);
            whenModal(
                [&](QWidget* files) {
                    QCOMPARE(qobject_cast<QFileDialog*>(files)->selectedFiles().value(0).section(
                                 '/', -1),
                        "cuestionario-42.xml");
                    chooseFile(files, folder.filePath("tema3"));
                },
                dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        m_window->menuAction("Cuestionario para el aula &virtual…")->trigger();
        QFile file(folder.filePath("tema3.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QuizFile quiz = readQuiz(file.readAll());
        QCOMPARE(quiz.error, QString());
        QCOMPARE(quiz.questions.size(), 4);
        QCOMPARE(quiz.questions[0].name, "$course$/top/Gráficas distancia-tiempo, semilla 42");
    }

    void longFileCancelledLeavesNone_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::addRow("worksheet") << "&Hoja de ejercicios…"
                                   << "hoja.pdf";
        QTest::addRow("quiz") << "Cuestionario para el aula &virtual…"
                              << "cuestionario.xml";
    }

    void longFileCancelledLeavesNone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        m_window->form().show();
        whenModal([&](QWidget* dialog) {
            dialog->findChild<QSpinBox*>("count")->setValue(1000);
            whenModal(
                [&](QWidget* files) {
                    QTimer* cancel = new QTimer(files->parent());
                    connect(cancel, &QTimer::timeout, cancel, [this, cancel] {
                        if (auto* progress = m_window->form().findChild<QProgressDialog*>()) {
                            progress->cancel();
                            cancel->deleteLater();
                        }
                    });
                    cancel->start(0);
                    chooseFile(files, path);
                },
                dialog);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        m_window->menuAction(entry)->trigger();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }
};

QTEST_MAIN(TestGraphMenu)
#include "tst_graphmenu.moc"
