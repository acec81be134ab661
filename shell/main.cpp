#include "entry/entry_form.h"
#include "kit/message_box.h"
#include "kit/window_icon.h"
#include "shell/entry_commands.h"
#include "shell/single_instance.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write that passes it, which the
    // program reports, instead of killing the process mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // The lock and the settings store are both named after the executable.
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());

    // Before anything is read or written: a second copy only says so and ends,
    // with nothing else shown and the running copy left alone.
    const tavrin::SingleInstance instance;
    if (instance.anotherIsRunning()) {
        tavrin::SayAnotherIsRunning();
        return 0;
    }
    // Nowhere to keep a lock: this copy runs, but not without saying that
    // it could not check.
    if (!instance.holdsLock())
        tavrin::MessageBox::inform(nullptr, tavrin::SingleInstance::noLockMessage());

    // The entry form is hidden while a reading is shown; the program ends
    // only through EndApplication.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tavrin::AppIcon());
    tavrin::EntryForm form;
    tavrin::ConnectEntryForm(form);
    // The update reminder's question, if it comes, is answered before the
    // form appears.
    form.Form_Load();
    form.show();
    return app.exec();
}
