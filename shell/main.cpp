#include "shell/look.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(tavrin::kWindowCaption));
    window.resize(tavrin::Twips(7440), tavrin::Twips(5295));
    window.show();
    return app.exec();
}
