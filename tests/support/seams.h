#pragma once

// The program's seams, caught for one test: every message is recorded and
// answered with `answer`, pages are recorded instead of opened, ending the
// process is only counted, today can be fixed, and the settings live in a
// private folder. Destroying it puts the real ones back.
#include "kit/end_application.h"
#include "kit/message_box.h"
#include "kit/today.h"
#include "kit/web_page.h"

#include <QDate>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace tavrin::testing {

class Seams {
public:
    explicit Seams(std::optional<QDate> today = std::nullopt)
    {
        for (const auto format : {QSettings::IniFormat, QSettings::NativeFormat})
            QSettings::setPath(format, QSettings::UserScope, settingsFolder_.path());
        MessageBox::setHandler([this](const MessageBox::Message& message) {
            questions.push_back(message);
            messages.append(message.text);
            return answer;
        });
        SetPageOpener([this](const QString& address) { pages.append(address); });
        SetProcessEnder([this] { ++endings; });
        SetTodayForTesting(today);
    }

    ~Seams()
    {
        MessageBox::setHandler({});
        SetPageOpener({});
        SetProcessEnder({});
        SetTodayForTesting(std::nullopt);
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

private:
    QTemporaryDir settingsFolder_;
};

} // namespace tavrin::testing
