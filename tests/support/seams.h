#pragma once

// The program's seams, caught for one test: every message is recorded and
// answered with `answer`, pages are recorded instead of opened, ending the
// process is only counted, today can be fixed, the settings live in a
// private folder, and the save and print dialogs answer without appearing.
// Destroying it puts the real ones back.
#include "keep/keep_dialogs.h"
#include "kit/end_application.h"
#include "kit/message_box.h"
#include "kit/settings_store.h"
#include "kit/today.h"
#include "kit/web_page.h"

#include <QDate>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace tavrin::testing {

class Seams {
public:
    explicit Seams(std::optional<QDate> today = std::nullopt)
    {
        SetSettingsFolderForTesting(settingsFolder_.path());
        MessageBox::setHandler([this](const MessageBox::Message& message) {
            questions.push_back(message);
            messages.append(message.text);
            return answer;
        });
        SetPageOpener([this](const QString& address) { pages.append(address); });
        SetProcessEnder([this] { ++endings; });
        SetTodayForTesting(today);
        SetSavePathChooser([this](const QString& proposed) {
            proposedSavePaths.append(proposed);
            return proposed == savePath ? QString() : savePath;
        });
        SetPrintConfirmer([this](QPrinter& printer) {
            printers.push_back({printer.docName(), printer.pageLayout()});
            if (printFile.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printFile);
            return true;
        });
    }

    ~Seams()
    {
        MessageBox::setHandler({});
        SetPageOpener({});
        SetProcessEnder({});
        SetTodayForTesting(std::nullopt);
        SetSettingsFolderForTesting(std::nullopt);
        SetSavePathChooser({});
        SetPrintConfirmer({});
    }

    Seams(const Seams&) = delete;
    Seams& operator=(const Seams&) = delete;

    bool settingsFolderIsValid() const { return settingsFolder_.isValid(); }
    QString settingsFolder() const { return settingsFolder_.path(); }

    MessageBox::Answer answer = MessageBox::Answer::No;
    std::vector<MessageBox::Message> questions; // in full, buttons too
    QStringList messages;                       // their texts
    QStringList pages;
    int endings = 0;

    // The save dialog offers a path and answers `savePath` (empty: cancel);
    // opened again on `savePath` (after No to a question about it), it
    // cancels.
    QStringList proposedSavePaths;
    QString savePath;
    // The print dialog sees a printer; with a `printFile` the user prints,
    // into that PDF file, otherwise cancels.
    struct PrinterSeen {
        QString docName;
        QPageLayout layout;
    };
    std::vector<PrinterSeen> printers;
    QString printFile;

private:
    QTemporaryDir settingsFolder_;
};

} // namespace tavrin::testing
