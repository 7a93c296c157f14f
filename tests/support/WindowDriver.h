#pragma once

#include "Form1.h"
#include "ScriptedRandomSource.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The real window, driven as a student or a teacher drives it: its controls found by
// name, buttons clicked, answers typed, the graph's menu entries, and what the drawing
// area and the boxes show. Every example comes from numbers the test scripts. The
// student's progress is kept in Qt's test folder of the program's data, never the
// user's own, and starts afresh unless the test keeps what an earlier window, or the test
// itself, left there.
class WindowDriver {
public:
    enum class KeptProgress { Forgotten, AsLeft };

    // The day every window under test takes as today.
    static QDate today() { return {2026, 12, 13}; }

    explicit WindowDriver(Translations& translations, KeptProgress kept = KeptProgress::Forgotten)
    {
        if (kept == KeptProgress::Forgotten)
            forgetProgress();
        auto random = std::make_unique<ScriptedRandomSource>(numbersFor(4, 6, 10, 9, 14));
        m_random = random.get();
        // The window takes its progress file's place as it is made. Qt's test folders
        // stay on for that only: the language setting stays where each test puts it.
        QStandardPaths::setTestModeEnabled(true);
        m_form = std::make_unique<Form1>(translations, std::move(random), &WindowDriver::today);
        QStandardPaths::setTestModeEnabled(false);
    }

    // The folder the window keeps the student's progress in.
    static QString progressFolder()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QStandardPaths::setTestModeEnabled(false);
        return folder;
    }

    // Removes whatever is in the progress folder's place.
    static void forgetProgress()
    {
        const QString folder = progressFolder();
        if (QFileInfo(folder).isDir())
            QDir(folder).removeRecursively();
        else
            QFile::remove(folder);
    }

    Form1& form() const { return *m_form; }
    ScriptedRandomSource& random() const { return *m_random; }

    template <typename T> T* control(const char* name) const
    {
        auto* found = m_form->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    QPlainTextEdit* box(const char* name) const { return control<QPlainTextEdit>(name); }

    void click(const char* button) const
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    void newExample(int t1, int d1, int t2, int d2, int t3) const
    {
        m_random->numbers = numbersFor(t1, d1, t2, d2, t3);
        click("Command1");
    }

    // What the drawing area shows, one logical pixel per pixel.
    QImage drawingArea() const
    {
        QFrame* picture = control<QFrame>("Picture1");
        return picture->grab(picture->contentsRect())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QStringList boxTexts() const
    {
        return {
            box("Text1")->toPlainText(), box("Text2")->toPlainText(), box("Text3")->toPlainText()};
    }

    // Replaces a box's text by typing, as the student would.
    void type(const char* name, const QString& text) const
    {
        QPlainTextEdit* edit = box(name);
        edit->selectAll();
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
    }

    // The graph menu's entry of this text.
    QAction* menuAction(const QString& text) const
    {
        for (QAction* action : control<QWidget>("Picture1")->actions())
            if (action->text() == text)
                return action;
        qFatal("no menu entry %s", qPrintable(text));
    }

private:
    std::unique_ptr<Form1> m_form;
    ScriptedRandomSource* m_random = nullptr;
};

// Runs `answer` on the next modal dialog other than `after`, as soon as it is open.
inline void whenModal(const std::function<void(QWidget*)>& answer, QWidget* after = nullptr)
{
    QTimer::singleShot(0, qApp, [answer, after] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog != after)
            answer(dialog);
        else
            whenModal(answer, after);
    });
}

// Picks a file in an open file dialog and accepts it.
inline void chooseFile(QWidget* dialog, const QString& path)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (!files)
        qFatal("not a file dialog: %s", dialog->metaObject()->className());
    files->selectFile(path);
    static_cast<QDialog*>(files)->accept();
}
