#pragma once

// The program as main() puts it together, with a reading on screen, for the
// tests of the File menu's commands that keep it; the folder they save in.
#include "tests/keep/poppler.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrin {

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

class KeepCommands : public ProgramTest {
protected:
    // A reading of Aquarius for "ANN", born on January 25, 1980.
    void showReading()
    {
        enter(QStringLiteral("ann"), {Jan, 25}, 1980);
        askForReading();
        ASSERT_NE(mainWindow(), nullptr);
    }

    static void run(const char* command)
    {
        auto* action = mainChild<QAction>(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    // The messages that only inform, without the questions.
    QStringList told() const
    {
        QStringList out;
        for (const MessageBox::Message& message : seams.questions) {
            if (message.buttons == MessageBox::Buttons::Ok)
                out << message.text;
        }
        return out;
    }

    // The questions asked, without the messages that only inform.
    QStringList asked() const
    {
        QStringList out;
        for (const MessageBox::Message& message : seams.questions) {
            if (message.buttons == MessageBox::Buttons::YesNo)
                out << message.text;
        }
        return out;
    }

    QTemporaryDir folder;
};

} // namespace tavrin
