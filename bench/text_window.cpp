/*
 * Builds a main window from stock Qt widgets whose texts all come from Words(), which picks from a
 * fixed table of sixteen words, so every call yields the same window. NewTextWindow builds the
 * menu bar, the line above, a label grid beside a three-page tab widget, and the bottom row.
 * firstPage fills the first tab through textBox and addLabels. The window is returned unshown, and
 * the caller owns it.
 */
#include "text_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace tavrin::bench {
namespace {

constexpr std::array kWords{"morning", "river",  "lantern", "quiet",  "garden", "stone",   "window", "letter",
                            "harbour", "meadow", "candle",  "bridge", "orchard", "willow", "compass", "thread"};

// `count` words of the table from `first` on, as a sentence; a step prime
// to the table's size varies them.
QString Words(int first, int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QLatin1String(kWords[static_cast<std::size_t>(first + i * 7) % kWords.size()]));
    QString sentence = words.join(QLatin1Char(' '));
    sentence[0] = sentence[0].toUpper();
    return sentence + QLatin1Char('.');
}

// Short labels, `columns` to a row, from row `top` of `grid` on.
void addLabels(QGridLayout* grid, int top, int count, int columns, int seed)
{
    for (int i = 0; i < count; ++i)
        grid->addWidget(new QLabel(Words(seed + i, 2)), top + i / columns, i % columns);
}

QPlainTextEdit* textBox(int seed)
{
    auto* box = new QPlainTextEdit;
    box->setReadOnly(true);
    box->setPlainText(Words(seed, 12) + QLatin1Char(' ') + Words(seed + 1, 12) + QLatin1Char(' ') +
                      Words(seed + 2, 12) + QLatin1Char(' ') + Words(seed + 3, 12));
    box->setFixedHeight(50); // about three lines, as in a reading
    return box;
}

QWidget* firstPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (int block = 0; block < 2; ++block) {
        // Each box spans all three label columns. Each block takes nine rows, so the two blocks
        // give six boxes and thirty-six labels.
        grid->addWidget(textBox(block * 40), row++, 0, 1, 3);
        addLabels(grid, row, 18, 3, block * 20);
        row += 6;
        grid->addWidget(textBox(block * 40 + 10), row++, 0, 1, 3);
        grid->addWidget(textBox(block * 40 + 20), row++, 0, 1, 3);
    }
    return page;
}

} // namespace

QMainWindow* NewTextWindow()
{
    auto* window = new QMainWindow;
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Back"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    for (int i = 0; i < 4; ++i)
        help->addAction(Words(i, 3));

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addWidget(new QLabel(Words(0, 14)));
    column->addWidget(new QLabel(QStringLiteral("Baseline")));
    auto* middle = new QHBoxLayout;
    auto* diagram = new QGridLayout;
    // These are thirty-six labels in twelve rows of three. Seed 100 starts at table entry 100 mod
    // 16 = 4.
    addLabels(diagram, 0, 36, 3, 100);
    // The stretch factors 1 and 2 give the tab widget twice the label grid's share of spare width.
    middle->addLayout(diagram, 1);
    auto* tabs = new QTabWidget;
    tabs->addTab(firstPage(), Words(1, 6));
    // The second and third pages are empty; only their tab titles add words.
    tabs->addTab(new QWidget, Words(2, 6));
    tabs->addTab(new QWidget, Words(3, 6));
    middle->addWidget(tabs, 2);
    column->addLayout(middle);
    // The stretch takes the spare height, which keeps the bottom row at the window's foot.
    column->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(Words(4, 18)), 1);
    bottom->addWidget(new QPushButton(QStringLiteral("&Back")));
    bottom->addWidget(new QPushButton(QStringLiteral("&Exit")));
    column->addLayout(bottom);
    window->setCentralWidget(central);
    return window;
}

} // namespace tavrin::bench
