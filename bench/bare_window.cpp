// The baseline of the start-up and memory benchmarks: a Qt Widgets program
// that does nothing but show one empty top-level window of the entry form's
// size, the way Tavrin shows its entry form. With --text the window holds
// one line of text, so that it pays for the font system as every window
// with words does; with --reading it is instead a maximized window with
// about as much text as a reading shows (text_window.h).
#include "text_window.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--reading"))) {
        const std::unique_ptr<QMainWindow> window(tavrin::bench::NewTextWindow());
        window->setWindowTitle(QStringLiteral("Bare window"));
        window->showMaximized();
        return app.exec();
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(496, 376);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("One line of text"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
