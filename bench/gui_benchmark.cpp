// Times what a person waits for, inside one process on the xcb platform,
// each beside bare Qt doing the least that shows as much:
//  - a reading: from the press of the reading button, a name and a date
//    entered, until the main window with the reading is painted; baselines:
//    creating and showing a maximized QMainWindow until painted, empty, and
//    holding about as much text as the reading shows (text_window.h);
//  - keeping it: from File > Save Reading as PDF... (the file dialog
//    answered at once) until the PDF file is complete, and from Copy
//    Reading until the clipboard holds it; beside the reading itself;
//  - the explorer: from Explore > The Tree of Life... until the explorer is
//    painted, the first time in the process; from asking for a page (as a
//    link or an entry of the index does) until it is painted, over every
//    page; from a key typed into its search until the filtered index is
//    painted; each beside the reading;
//  - a hover: from a pointer movement onto a sphere of the diagram until
//    both hover labels hold its texts; baseline: a movement onto a plain
//    widget whose handler sets two labels' texts. Once more with the
//    repaint that follows. The third tab, which shows the texts, is in view.
// Only reports. bench/run.sh gives it an X server, a window manager and a
// private home; bench/instructions.sh counts the instructions of a reading
// and of its baselines in it.
//   gui_benchmark [readings] [--readings-only]
#include "figures.h"
#include "paint_watch.h"
#include "text_window.h"

#include "display/tree_diagram.h"
#include "entry/entry_form.h"
#include "explore/explorer_window.h"
#include "keep/keep_dialogs.h"
#include "kit/message_box.h"
#include "shell/entry_commands.h"
#include "kit/window_icon.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using tavrin::bench::PrintComparison;
using tavrin::bench::Settle;
using tavrin::bench::WaitUntilPainted;

// Time for the window manager to finish with one window before the next.
constexpr int kQuietMs = 100;
constexpr int kHoverSamples = 20;
constexpr int kMovesPerSample = 500;
// Keter and Tiphereth, far enough apart that no move lands on both.
constexpr std::array kHoverSpheres = {0, 5};

double millis(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

const QLatin1String kMainWindow("frmMdi");
const QLatin1String kBaselineWindow("baselineWindow");

bool named(const QWidget* window, QLatin1String name)
{
    return window->objectName() == name;
}

QWidget* shownWindow(QLatin1String name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (named(window, name) && window->isVisible())
            return window;
    }
    return nullptr;
}

template <class Control = QWidget>
Control* child(const QWidget* parent, const char* name, int index = -1)
{
    for (Control* found : parent->findChildren<Control*>(QLatin1String(name))) {
        const QVariant element = found->property("index");
        if (index < 0 ? !element.isValid() : element.isValid() && element.toInt() == index)
            return found;
    }
    return nullptr;
}

// A maximized window spans the screen; a smaller one was painted before the
// window manager had placed it.
void checkMaximized(const std::optional<QSize>& painted, const char* what)
{
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    if (!painted)
        std::fprintf(stderr, "%s: never painted\n", what);
    else if (painted->width() != screenWidth)
        std::fprintf(stderr, "%s: painted %d px wide, not maximized\n", what, painted->width());
}

bool isMainWindow(const QWidget* window)
{
    return named(window, kMainWindow);
}

bool isBaselineWindow(const QWidget* window)
{
    return named(window, kBaselineWindow);
}

// The spans that are timed, out of line and with nothing else named after
// them, so that bench/instructions.sh can count the instructions inside.
[[gnu::noinline]] std::optional<QSize> pressForReading(tavrin::EntryForm& form)
{
    child<QAbstractButton>(&form, "cmdProceed")->click();
    return WaitUntilPainted(isMainWindow);
}

[[gnu::noinline]] std::optional<QSize> showBaseline(QMainWindow* (*make)())
{
    QMainWindow* window = make();
    window->setObjectName(kBaselineWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showMaximized();
    return WaitUntilPainted(isBaselineWindow);
}

// Milliseconds of the processor that this thread has used, in the program
// and in the kernel; the rest of a wait is for the X server and the window
// manager.
double processorMillis()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One timed span: its length and the processor time used in it.
struct Span {
    double ms;
    double processorMs;
};

// Runs `wait`, a timed span, and measures it.
template <class Wait>
Span measureSpan(Wait wait, const char* what)
{
    const double processorStart = processorMillis();
    const auto start = Clock::now();
    const auto painted = wait();
    const auto end = Clock::now();
    const double processorEnd = processorMillis();
    checkMaximized(painted, what);
    return {millis(end - start), processorEnd - processorStart};
}

// From the press of the reading button to the painted reading; then Back,
// to the entry form as it was.
Span timeReading(tavrin::EntryForm& form, bool goBack)
{
    const Span span = measureSpan([&form] { return pressForReading(form); }, "reading");
    if (goBack) {
        child<QAbstractButton>(shownWindow(kMainWindow), "cmdBack")->click();
        WaitUntilPainted([&form](const QWidget* window) { return window == &form; });
    }
    Settle(kQuietMs);
    return span;
}

QMainWindow* newEmptyWindow()
{
    return new QMainWindow;
}

// From creating a baseline window to its being painted maximized; then it
// is closed.
Span timeBaseline(QMainWindow* (*make)(), const char* what)
{
    const Span span = measureSpan([make] { return showBaseline(make); }, what);
    shownWindow(kBaselineWindow)->close();
    Settle(kQuietMs);
    return span;
}

// The lengths, or the processor times, of some spans.
std::vector<double> lengths(const std::vector<Span>& spans, double Span::*figure = &Span::ms)
{
    std::vector<double> result;
    for (const Span& span : spans)
        result.push_back(span.*figure);
    return result;
}

// Milliseconds from triggering the shown main window's command `name` until
// `done` holds, once for each of `runs`; `before` readies each run.
std::vector<double> timeCommand(const char* name, int runs, const std::function<void()>& before,
                                const std::function<bool()>& done)
{
    QAction* command = child<QAction>(shownWindow(kMainWindow), name);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        before();
        const auto start = Clock::now();
        command->trigger();
        const bool finished = done();
        samples.push_back(millis(Clock::now() - start));
        if (!finished)
            std::fprintf(stderr, "%s: not done when the command returned\n", name);
    }
    return samples;
}

const QLatin1String kExplorer("frmExplorer");

bool isExplorer(const QWidget* window)
{
    return named(window, kExplorer);
}

// From `step` until the explorer is painted: its length and the
// processor time in it.
template <class Step>
Span timeExplorer(Step step, const char* what)
{
    const double processorStart = processorMillis();
    const auto start = Clock::now();
    step();
    const auto painted = WaitUntilPainted(isExplorer);
    const Span span{millis(Clock::now() - start), processorMillis() - processorStart};
    if (!painted)
        std::fprintf(stderr, "%s: never painted\n", what);
    return span;
}

[[gnu::noinline]] Span openExplorer()
{
    QAction* tree = child<QAction>(shownWindow(kMainWindow), "mnuExploreTree");
    return timeExplorer([tree] { tree->trigger(); }, "explorer");
}

// Every page, each by a click on its entry in the index, which is scrolled
// into view first (untimed).
[[gnu::noinline]] std::vector<Span> turnPages(tavrin::explore::ExplorerWindow& explorer)
{
    auto* index = child<QTreeWidget>(&explorer, "tvwIndex");
    std::vector<Span> spans;
    for (int k = 0; k < index->topLevelItemCount(); ++k) {
        for (int i = 0; i < index->topLevelItem(k)->childCount(); ++i) {
            QTreeWidgetItem* entry = index->topLevelItem(k)->child(i);
            index->scrollToItem(entry);
            Settle(kQuietMs / 10);
            const QPoint spot = index->visualItemRect(entry).center();
            spans.push_back(timeExplorer(
                [index, spot] { QTest::mouseClick(index->viewport(), Qt::LeftButton, {}, spot); }, "page"));
        }
    }
    return spans;
}

// Each key of some queries typed into the search box, one at a time, the
// box emptied (untimed) before each query.
[[gnu::noinline]] std::vector<Span> typeSearches(tavrin::explore::ExplorerWindow& explorer)
{
    const std::array queries = {QStringLiteral("abysmal"), QStringLiteral("mars"), QStringLiteral("tiphereth"),
                                QStringLiteral("29"), QStringLiteral("aleph"), QStringLiteral("fire")};
    auto* box = child<QLineEdit>(&explorer, "txtSearch");
    std::vector<Span> spans;
    for (const QString& query : queries) {
        box->clear();
        Settle(kQuietMs);
        for (const QChar key : query)
            spans.push_back(timeExplorer([box, key] { QTest::keyClick(box, key.toLatin1()); }, "search"));
    }
    return spans;
}

// Where the pointer goes and what the hover display then shows.
struct HoverScene {
    QWidget* window;
    std::array<QPoint, 2> spots; // window coordinates, one per kHoverSpheres entry
    QLabel* name;
    QLabel* description;
};

// Delivers a pointer movement the way the platform does, at once; unlike
// QTest::mouseMove it leaves the updates it causes waiting.
void movePointer(QWindow* window, QPoint spot)
{
    static int timestamp = 0;
    timestamp += 10; // far apart: no movement is merged into another
    qt_handleMouseEvent(window, spot, window->mapToGlobal(spot), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                        Qt::NoModifier, timestamp);
}

// Microseconds per movement, moving back and forth between the two spots;
// with `repaint`, each movement's repaint is done before the next.
std::vector<double> timeHover(const HoverScene& scene, bool repaint)
{
    QWindow* window = scene.window->windowHandle();
    std::vector<double> samples;
    for (int sample = 0; sample < kHoverSamples; ++sample) {
        const auto start = Clock::now();
        for (int move = 0; move < kMovesPerSample; ++move) {
            movePointer(window, scene.spots[move % 2]);
            if (repaint)
                QCoreApplication::processEvents();
        }
        samples.push_back(millis(Clock::now() - start) * 1000.0 / kMovesPerSample);
    }
    // The last movement went to the second spot.
    const int shown = kHoverSpheres[1];
    if (scene.name->text() != tavrin::SphereName(shown) ||
        scene.description->text() != tavrin::SphereDescription(shown)) {
        std::fprintf(stderr, "%s: the hover display does not show sphere %d\n",
                     qPrintable(scene.window->objectName()), shown);
    }
    return samples;
}

HoverScene readingScene()
{
    QWidget* main = shownWindow(kMainWindow);
    HoverScene scene{main, {}, child<QLabel>(main, "lblSphereName"), child<QLabel>(main, "lblSphereDesc")};
    for (std::size_t i = 0; i < kHoverSpheres.size(); ++i) {
        const QLabel* sphere = child<QLabel>(main, "lblClick", kHoverSpheres[i]);
        scene.spots[i] = sphere->mapTo(main, sphere->rect().center());
    }
    return scene;
}

// A plain widget that shows a sphere's texts in two labels while the
// pointer moves over it.
class SpherePad : public QWidget {
public:
    SpherePad(int index, QLabel* name, QLabel* description)
        : index_(index), name_(name), description_(description)
    {
        setMouseTracking(true);
        setFixedSize(65, 41); // a hover label's size
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        description_->setText(tavrin::SphereDescription(index_));
        name_->setText(tavrin::SphereName(index_));
    }

private:
    int index_;
    QLabel* name_;
    QLabel* description_;
};

class BaselineHoverWindow : public QWidget {
public:
    BaselineHoverWindow()
    {
        setObjectName(QStringLiteral("baselineHover"));
        setMouseTracking(true);
        auto* column = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        name_ = new QLabel;
        description_ = new QLabel;
        description_->setWordWrap(true);
        description_->setFixedWidth(545); // the hover description's width
        for (const int index : kHoverSpheres) {
            auto* pad = new SpherePad(index, name_, description_);
            pads_.push_back(pad);
            row->addWidget(pad);
        }
        column->addLayout(row);
        column->addWidget(name_);
        column->addWidget(description_);
        column->addStretch();
        resize(700, 500);
    }

    HoverScene scene()
    {
        return {this, {pads_[0]->geometry().center(), pads_[1]->geometry().center()}, name_, description_};
    }

private:
    std::vector<QWidget*> pads_;
    QLabel* name_;
    QLabel* description_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "gui_benchmark: run it on xcb (bench/run.sh does)\n");
        return 2;
    }
    const int readings = argc > 1 ? std::atoi(argv[1]) : 20;
    const bool readingsOnly = argc > 2 && argv[2] == std::string_view("--readings-only");
    // Nothing here should ask; should something, it is answered at once.
    tavrin::MessageBox::setHandler([](const tavrin::MessageBox::Message& message) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        return tavrin::MessageBox::Answer::No;
    });

    // Every window, the baseline's too, carries the program's icon, as in main().
    QApplication::setWindowIcon(tavrin::AppIcon());
    tavrin::EntryForm form;
    tavrin::ConnectEntryForm(form);
    // As in main(): the lists are filled before the form is shown. Without
    // them no date has a sign, and the main window opened without a reading.
    form.Form_Load();
    form.show();
    WaitUntilPainted([&form](const QWidget* window) { return window == &form; });
    child<QLineEdit>(&form, "txtName")->setText(QStringLiteral("ANNA"));
    child<QComboBox>(&form, "cboDate")->setCurrentIndex(20);
    child<QComboBox>(&form, "cboMonth")->setCurrentIndex(2); // March 21: Aries
    Settle(kQuietMs);

    // The first of each in this process, before anything was made twice.
    const Span firstEmpty = timeBaseline(newEmptyWindow, "empty window");
    const Span firstText = timeBaseline(tavrin::bench::NewTextWindow, "window with text");
    const Span firstReading = timeReading(form, true);
    std::vector<Span> readingSpans;
    std::vector<Span> emptySpans;
    std::vector<Span> textSpans;
    for (int run = 0; run < readings; ++run) {
        readingSpans.push_back(timeReading(form, run + 1 < readings));
        emptySpans.push_back(timeBaseline(newEmptyWindow, "empty window"));
        textSpans.push_back(timeBaseline(tavrin::bench::NewTextWindow, "window with text"));
    }

    tavrin::bench::PrintHeading("A reading, in one process (baseline: maximized QMainWindow, empty / with text)");
    PrintComparison("reading: first in the process", "ms", {firstReading.ms}, {firstEmpty.ms});
    PrintComparison("  beside a window with text", "ms", {firstReading.ms}, {firstText.ms});
    PrintComparison("reading: press to painted", "ms", lengths(readingSpans), lengths(emptySpans));
    PrintComparison("  beside a window with text", "ms", lengths(readingSpans), lengths(textSpans));
    const auto processor = [](const std::vector<Span>& spans) { return lengths(spans, &Span::processorMs); };
    PrintComparison("  processor time in it, this thread", "ms", processor(readingSpans), processor(emptySpans));
    PrintComparison("    beside a window with text", "ms", processor(readingSpans), processor(textSpans));
    if (readingsOnly)
        return 0;

    // The last reading is still shown. The save dialog answers a fresh path.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("reading.pdf"));
    tavrin::SetSavePathChooser([&pdf](const QString&) { return pdf; });
    const auto saveTimes = timeCommand(
        "mnuSavePdf", readings, [&pdf] { QFile::remove(pdf); }, [&pdf] { return QFileInfo(pdf).size() > 0; });
    const auto copyTimes = timeCommand(
        "mnuCopy", readings, [] { QGuiApplication::clipboard()->clear(); },
        [] { return !QGuiApplication::clipboard()->text().isEmpty(); });
    tavrin::bench::PrintHeading("Keeping the reading (beside: the reading, press to painted)");
    PrintComparison("save as PDF: command to file", "ms", saveTimes, lengths(readingSpans));
    PrintComparison("copy: command to clipboard", "ms", copyTimes, lengths(readingSpans));

    const Span firstExplorer = openExplorer();
    auto* explorer = static_cast<tavrin::explore::ExplorerWindow*>(shownWindow(kExplorer));
    Settle(kQuietMs);
    const std::vector<Span> pageSpans = turnPages(*explorer);
    const std::vector<Span> searchSpans = typeSearches(*explorer);
    tavrin::bench::PrintHeading("The explorer (beside: the reading, press to painted)");
    PrintComparison("explorer: first opening to painted", "ms", {firstExplorer.ms}, lengths(readingSpans));
    PrintComparison("  processor time in it, this thread", "ms", {firstExplorer.processorMs},
                    lengths(readingSpans, &Span::processorMs));
    PrintComparison("a page turned to painted, every page", "ms", lengths(pageSpans), lengths(readingSpans));
    PrintComparison("  processor time in it, this thread", "ms", lengths(pageSpans, &Span::processorMs),
                    lengths(readingSpans, &Span::processorMs));
    PrintComparison("a key of search to painted index", "ms", lengths(searchSpans), lengths(readingSpans));
    PrintComparison("  processor time in it, this thread", "ms", lengths(searchSpans, &Span::processorMs),
                    lengths(readingSpans, &Span::processorMs));
    explorer->close();
    Settle(kQuietMs);

    const HoverScene reading = readingScene();
    BaselineHoverWindow baselineWindow;
    baselineWindow.show();
    WaitUntilPainted([&baselineWindow](const QWidget* window) { return window == &baselineWindow; });
    const HoverScene baseline = baselineWindow.scene();

    // The third tab, where the texts are shown, is in view.
    child<QTabWidget>(reading.window, "SSTab1")->setCurrentIndex(2);
    Settle(kQuietMs);
    tavrin::bench::PrintHeading("A hover over a sphere (baseline: plain widget setting two labels)");
    PrintComparison("hover: texts set", "us", timeHover(reading, false), timeHover(baseline, false));
    PrintComparison("hover: texts set and repainted", "us", timeHover(reading, true), timeHover(baseline, true));
    return 0;
}
