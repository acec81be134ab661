#include "shell/entry_commands.h"

#include "display/reading_window.h"
#include "entry/entry_form.h"
#include "reading/window_settings.h"
#include "shell/about_box.h"
#include "shell/explorer_command.h"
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
    ReadingCommand(EntryForm& form, ExplorerCommand& explorer)
        : QObject(&form)
        , form_(form)
        , explorer_(explorer)
    {
    }

    void run(std::optional<SunSign> sign)
    {
        if (!mainWindow_)
            mainWindow_ = newMainWindow();
        // Every accepted entry has a sign; should it have none, the window
        // is shown without a reading.
        if (sign) {
            reportSkipped(mainWindow_->readingWindow()->applySettings(FillSettings(*sign)));
            mainWindow_->setReading(*sign, form_.acceptedEntry());
        }
        form_.hide();
        mainWindow_->showReading();
    }

private:
    MainWindow* newMainWindow()
    {
        auto* window = new MainWindow(&form_);
        connect(window, &MainWindow::exploreRequested, &explorer_, &ExplorerCommand::openIndex);
        connect(window->readingWindow(), &ReadingWindow::pageAsked, &explorer_, &ExplorerCommand::openPage);
        return window;
    }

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
    ExplorerCommand& explorer_;
    QPointer<MainWindow> mainWindow_;
};

} // namespace

void ConnectEntryForm(EntryForm& form)
{
    auto* explorer = new ExplorerCommand(&form);
    QObject::connect(&form, &EntryForm::exploreRequested, explorer, &ExplorerCommand::openIndex);
    auto* command = new ReadingCommand(form, *explorer);
    QObject::connect(&form, &EntryForm::readingRequested, command, &ReadingCommand::run);
    QObject::connect(&form, &EntryForm::aboutRequested, &form, [&form] { ShowAboutBox(&form); });
}

} // namespace tavrin
