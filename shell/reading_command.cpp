#include "shell/reading_command.h"

#include "display/reading_window.h"
#include "entry/entry_form.h"
#include "reading/sun_sign.h"
#include "reading/window_settings.h"
#include "shell/main_window.h"

#include <QPointer>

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

    void run()
    {
        if (!mainWindow_)
            mainWindow_ = new MainWindow(&form_);
        // The current sun sign names a reading after every accepted entry;
        // should it not, the window is shown without one.
        if (const auto sign = SignNamed(CurrentSunSign()))
            mainWindow_->readingWindow()->applySettings(FillSettings(*sign));
        form_.hide();
        mainWindow_->showReading();
    }

private:
    EntryForm& form_;
    QPointer<MainWindow> mainWindow_;
};

} // namespace

void ConnectReadingCommand(EntryForm& form)
{
    auto* command = new ReadingCommand(form);
    QObject::connect(&form, &EntryForm::readingRequested, command, &ReadingCommand::run);
}

} // namespace tavrin
