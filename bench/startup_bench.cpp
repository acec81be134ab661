// Starts Tavrin and a bare Qt program in turn, and times from outside, the
// same way for both, how long each takes from the start of its process until
// its first window is mapped on the X server and its pixels are painted.
// Then reads each one's peak resident memory: the bare program's once its
// window is shown, Tavrin's once it has shown a reading, which xdotool asks
// for as a person would. Only reports.
// The bare program runs three times over: empty, with one line of text, and
// as a maximized window with about as much text as a reading shows. Another
// build of Tavrin, if given, runs interleaved too and is compared with the
// first (bench/compare.sh).
//   startup_bench TAVRIN BARE_WINDOW [runs] [OTHER_TAVRIN]
// Needs $DISPLAY with a window manager, and xdotool.
#include "figures.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC
using namespace std::chrono_literals;

// A window counts as painted once its pixels have stopped changing: from one
// grab to the next no more than this share of them differs, for kSettled. A
// blinking text cursor changes far fewer.
constexpr double kSameShare = 0.005;
constexpr auto kSettled = 400ms;
constexpr auto kGrabPause = 500us;
constexpr auto kTimeout = 20s;

double millis(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// Windows vanish and change size while they are watched; a request about
// one that is gone simply finds nothing.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

class ScreenWatch {
public:
    ScreenWatch() : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            return;
        XSetErrorHandler(ignoreErrors);
        root_ = DefaultRootWindow(display_);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        // New top-level windows are announced here; each is then watched for
        // its own mapping, which reaches us wherever the window manager puts it.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~ScreenWatch()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    bool ok() const { return display_ != nullptr; }

    // The next window of process `pid` that is mapped and was not before.
    std::optional<Window> waitForNewWindow(pid_t pid)
    {
        const auto deadline = Clock::now() + kTimeout;
        while (waitForEvent(deadline)) {
            XEvent event;
            XNextEvent(display_, &event);
            Window mapped = 0;
            if (event.type == CreateNotify) {
                const Window created = event.xcreatewindow.window;
                XSelectInput(display_, created, StructureNotifyMask);
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display_, created, &attributes) && attributes.map_state != IsUnmapped)
                    mapped = created; // mapped before we could listen
            } else if (event.type == MapNotify) {
                mapped = event.xmap.window;
            }
            if (mapped && processOf(mapped) == pid && shown_.insert(mapped).second)
                return mapped;
        }
        return std::nullopt;
    }

    // Grabs `window` until its pixels settle; returns when they first showed
    // what they settled on, the middle of the span in which that happened.
    std::optional<Clock::time_point> waitUntilPainted(Window window)
    {
        std::vector<std::uint32_t> previous;
        Clock::time_point previousStart{};
        Clock::time_point since{};
        const auto deadline = Clock::now() + kTimeout;
        while (Clock::now() < deadline) {
            const auto start = Clock::now();
            std::vector<std::uint32_t> pixels = grab(window);
            const auto end = Clock::now();
            if (pixels.empty()) { // not viewable yet
                previous.clear();
                continue;
            }
            if (previous.empty())
                since = end;
            else if (!nearlySame(previous, pixels))
                since = previousStart + (end - previousStart) / 2;
            else if (end - since >= kSettled)
                return since;
            previous = std::move(pixels);
            previousStart = start;
            std::this_thread::sleep_for(kGrabPause);
        }
        return std::nullopt;
    }

    void forgetWindows() { shown_.clear(); }

private:
    bool waitForEvent(Clock::time_point deadline)
    {
        while (!XPending(display_)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return false;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
        return true;
    }

    pid_t processOf(Window window)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    std::vector<std::uint32_t> grab(Window window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable)
            return {};
        XImage* image =
            XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image)
            return {};
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(image->width) * image->height + 1);
        pixels.push_back(static_cast<std::uint32_t>(image->width)); // a change of size is a change
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
        }
        XDestroyImage(image);
        return pixels;
    }

    static bool nearlySame(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
    {
        if (a.size() != b.size() || a.front() != b.front())
            return false;
        std::size_t differing = 0;
        for (std::size_t i = 1; i < a.size(); ++i)
            differing += a[i] != b[i];
        return static_cast<double>(differing) <= kSameShare * static_cast<double>(a.size());
    }

    Display* display_;
    Window root_ = 0;
    Atom pidAtom_ = 0;
    std::set<Window> shown_;
};

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry)
        result.emplace_back(*entry);
    return result;
}

fs::path makeTemporaryDir(const fs::path& in)
{
    std::string pattern = (in / "tavrin-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A private home for one start: HOME, XDG_CONFIG_HOME (a copy of the seeded
// settings, so no reminder question is asked) and XDG_RUNTIME_DIR. The
// runtime folder lies in memory where it can, as /run/user/<uid> does on a
// desktop: the single-instance lock is synced to its disk.
class PrivateHome {
public:
    explicit PrivateHome(const fs::path& seededConfig)
        : dir_(makeTemporaryDir(fs::temp_directory_path()))
        , runtime_(makeTemporaryDir(fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : dir_))
    {
        fs::create_directories(dir_ / "home");
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
        if (fs::exists(seededConfig))
            fs::copy(seededConfig, config(), fs::copy_options::recursive);
        else
            fs::create_directories(config());
    }
    ~PrivateHome()
    {
        fs::remove_all(runtime_);
        fs::remove_all(dir_);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    fs::path config() const { return dir_ / "config"; }

    std::vector<std::string> environment() const
    {
        std::vector<std::string> result;
        for (const std::string& entry : currentEnvironment()) {
            const bool replaced = entry.starts_with("HOME=") || entry.starts_with("XDG_CONFIG_HOME=") ||
                                  entry.starts_with("XDG_RUNTIME_DIR=") || entry.starts_with("QT_QPA_PLATFORM=");
            if (!replaced)
                result.push_back(entry);
        }
        result.push_back("HOME=" + (dir_ / "home").string());
        result.push_back("XDG_CONFIG_HOME=" + config().string());
        result.push_back("XDG_RUNTIME_DIR=" + runtime_.string());
        result.push_back("QT_QPA_PLATFORM=xcb");
        return result;
    }

private:
    fs::path dir_;
    fs::path runtime_;
};

pid_t start(const std::vector<std::string>& command, const std::vector<std::string>& environment, bool quiet)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// VmHWM of a running process, in MB.
double peakResidentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Types a name into the entry form and presses Alt+K for the reading.
bool askForReading(Window form)
{
    const pid_t xdotool = start({"xdotool", "windowactivate", "--sync", std::to_string(form), "key", "--delay",
                                 "20", "a", "n", "n", "alt+k"},
                                currentEnvironment(), true);
    int status = 0;
    return xdotool && waitpid(xdotool, &status, 0) == xdotool && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Figures {
    std::vector<double> mapped;         // ms from start until the window is mapped
    std::vector<double> painted;        // ms from start until its pixels are painted
    std::vector<double> peakShown;      // MB once the first window is shown
    std::vector<double> peakReading;    // MB once a reading is shown (Tavrin)
    int failures = 0;
};

struct Program {
    std::vector<std::string> command;
    bool showsReading;
    Figures figures;
};

void measure(ScreenWatch& screen, Program& program, const fs::path& seededConfig, bool keep)
{
    const PrivateHome home(seededConfig);
    screen.forgetWindows();
    const auto started = Clock::now();
    const pid_t pid = start(program.command, home.environment(), true);
    const auto fail = [&](const char* what) {
        std::fprintf(stderr, "%s: %s\n", program.command.back().c_str(), what);
        ++program.figures.failures;
        if (pid)
            stop(pid);
    };
    if (!pid)
        return fail("does not start");
    const std::optional<Window> window = screen.waitForNewWindow(pid);
    const auto mapped = Clock::now();
    if (!window)
        return fail("shows no window");
    const std::optional<Clock::time_point> painted = screen.waitUntilPainted(*window);
    if (!painted)
        return fail("its window does not settle");
    const double peakShown = peakResidentMb(pid);

    double peakReading = 0;
    if (program.showsReading) {
        if (!askForReading(*window))
            return fail("xdotool could not ask for the reading");
        const std::optional<Window> main = screen.waitForNewWindow(pid);
        if (!main || !screen.waitUntilPainted(*main))
            return fail("shows no reading");
        peakReading = peakResidentMb(pid);
    }
    stop(pid);
    if (!keep)
        return;
    program.figures.mapped.push_back(millis(mapped - started));
    program.figures.painted.push_back(millis(*painted - started));
    program.figures.peakShown.push_back(peakShown);
    if (program.showsReading)
        program.figures.peakReading.push_back(peakReading);
}

// One start in a home of its own writes today's date as the reminder's;
// every measured start gets a copy, as a user who started Tavrin today has.
fs::path seedSettings(ScreenWatch& screen, const std::string& tavrin, const fs::path& keepIn)
{
    const PrivateHome home(keepIn / "none");
    const pid_t pid = start({tavrin}, home.environment(), true);
    if (pid) {
        if (const auto window = screen.waitForNewWindow(pid))
            screen.waitUntilPainted(*window);
        stop(pid);
    }
    fs::copy(home.config(), keepIn / "config", fs::copy_options::recursive);
    return keepIn / "config";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench TAVRIN BARE_WINDOW [runs] [OTHER_TAVRIN]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    ScreenWatch screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 2;
    }
    const std::string barePath = fs::absolute(argv[2]).string();
    Program tavrin{{fs::absolute(argv[1]).string()}, true, {}};
    Program bare{{barePath}, false, {}};
    Program bareText{{barePath, "--text"}, false, {}};
    Program bareReading{{barePath, "--reading"}, false, {}};
    const bool comparing = argc > 4;
    Program other{{comparing ? fs::absolute(argv[4]).string() : std::string()}, true, {}};

    const fs::path seedDir = makeTemporaryDir(fs::temp_directory_path());
    const fs::path seeded = seedSettings(screen, tavrin.command.front(), seedDir);

    // A first start of each fills the file cache; it is not counted.
    std::vector<Program*> programs = {&tavrin, &bare, &bareText, &bareReading};
    if (comparing)
        programs.push_back(&other);
    for (Program* program : programs)
        measure(screen, *program, seeded, false);
    for (int run = 0; run < runs; ++run) {
        // Interleaved, each program first in turn.
        for (std::size_t i = 0; i < programs.size(); ++i)
            measure(screen, *programs[(static_cast<std::size_t>(run) + i) % programs.size()], seeded, true);
    }
    fs::remove_all(seedDir);

    using tavrin::bench::PrintComparison;
    tavrin::bench::PrintHeading("Start-up of the real programs, from process start (baseline: bare Qt window)");
    PrintComparison("start-up: window mapped", "ms", tavrin.figures.mapped, bare.figures.mapped);
    PrintComparison("start-up: window painted", "ms", tavrin.figures.painted, bare.figures.painted);
    PrintComparison("  beside a bare window with text", "ms", tavrin.figures.painted, bareText.figures.painted);
    tavrin::bench::PrintHeading("Peak resident memory, VmHWM (baseline: bare Qt window shown)");
    PrintComparison("memory: entry form shown", "MB", tavrin.figures.peakShown, bare.figures.peakShown);
    PrintComparison("memory: after a reading", "MB", tavrin.figures.peakReading, bare.figures.peakShown);
    PrintComparison("  beside a bare window with text", "MB", tavrin.figures.peakReading, bareText.figures.peakShown);
    PrintComparison("  beside a maximized one with text", "MB", tavrin.figures.peakReading,
                    bareReading.figures.peakShown);
    if (comparing) {
        tavrin::bench::PrintHeading("The other build, " + other.command.front() + " (baseline: the first)");
        PrintComparison("start-up: window painted", "ms", other.figures.painted, tavrin.figures.painted);
        PrintComparison("memory: after a reading", "MB", other.figures.peakReading, tavrin.figures.peakReading);
    }
    for (const Program* program : programs) {
        if (program->figures.failures)
            std::printf("(%s: %d runs failed and are left out)\n", program->command.back().c_str(),
                        program->figures.failures);
    }
    return 0;
}
