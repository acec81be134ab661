#include "shell/entry_commands.h"

#include "display/reading_window.h"
#include "entry/entry_form.h"
#include "reading/window_settings.h"
#include "shell/about_box.h"
#include "shell/main_window.h"

#include <QPointer>
#include <QtDebug>

#include <sstream>

namespace tavrin {
namespace {

// Shows the reading of the current sun sign. The main window of a shown
// reading is kept until Back destroys it; the next reading then builds a new
// one, so no mark of an earlier reading survives.
class ReadingCommand : public QObject {
public:
    explicit ReadingCommand(EntryForm& form)
        : QObject(&form)
        , form_(form)
    {
    }

    void run(std::optional<SunSign> sign)
    {
        if (!mainWindow_)
            mainWindow_ = new MainWindow(&form_);
        form_.hide();
        mainWindow_->showReading();
        // The reading goes in once the window is shown: a description box
        // lays its text out for the width it has then, where before it would
        // lay it out again for its first paint. Nothing is painted before the
        // event loop runs, so the first picture holds the reading. Every
        // accepted entry has a sign; should it have none, the window is
        // shown without a reading.
        if (sign)
            reportSkipped(mainWindow_->readingWindow()->applySettings(FillSettings(*sign)));
    }

private:
    // A setting that finds no control is a fault of the program, never of
    // the user: the reading goes on without it, and it is told to developers.
    static void reportSkipped(const std::vector<WindowSetting>& skipped)
    {
        for (const WindowSetting& setting : skipped) {
            std::ostringstream text;
            text << setting;
            qWarning("Reading setting found no control: %s", text.str().c_str());
        }
    }

    EntryForm& form_;
    QPointer<MainWindow> mainWindow_;
};

} // namespace

void ConnectEntryForm(EntryForm& form)
{
    auto* command = new ReadingCommand(form);
    QObject::connect(&form, &EntryForm::readingRequested, command, &ReadingCommand::run);
    QObject::connect(&form, &EntryForm::aboutRequested, &form, [&form] { ShowAboutBox(&form); });
}

} // namespace tavrin
