/*
 * Runs the Linux platform code against real processes and a real X server. The window tests start
 * a private Xvfb, point DISPLAY at it and create windows through a separate client connection,
 * then compare the process id a lookup returns with that of this process or its parent. One test
 * repeats lookups after a change to the windows, to see that cached answers are renewed when
 * needed and cost no requests otherwise. Another shares one platform between two threads. The
 * client must sync before a lookup, since the two connections are not ordered with each other.
 */
#include "GTestSkip.h"
#include "gamelink/LinuxPlatform.h"
#include "gamelink/X11WindowLookup.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this; the X server is spawned with it as its
// environment.
extern char** environ;

namespace torvane {
namespace {

// Restores DISPLAY when the test ends.
class DisplayOverride {
public:
    explicit DisplayOverride(const char* value) {
        // The value is copied before setenv runs, as the pointer from getenv may not survive a
        // change to the variable.
        if (const char* old = std::getenv("DISPLAY")) saved_ = old;
        if (value) setenv("DISPLAY", value, 1);
        else unsetenv("DISPLAY");
    }
    ~DisplayOverride() {
        // A DISPLAY that was set but empty is not told apart from an unset one; both end up unset.
        if (saved_.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

TEST(LinuxPlatform, NoDisplayMeansNoGame) {
    // A null entry stands for DISPLAY unset. The cast gives both list entries the same type,
    // without which the list's type could not be deduced.
    for (const char* display : {static_cast<const char*>(nullptr), ":4711"}) {
        DisplayOverride override(display);
        LinuxPlatform platform;
        EXPECT_EQ(platform.windowProcess(std::nullopt, "State of War"), 0u);
        EXPECT_EQ(platform.windowProcess(std::nullopt, "State of War"), 0u) << "asking twice stays quiet";
    }
}

TEST(LinuxPlatform, OpeningAMissingProcessFails) {
    LinuxPlatform platform;
    EXPECT_EQ(platform.openProcess(0), nullptr);
    // Far above the highest process id Linux hands out, so no running process can have it.
    EXPECT_EQ(platform.openProcess(0x7FFFFFF0), nullptr);
}

// An X server of the test's own (Xvfb), so that no other client of the test run's display
// changes anything between two lookups. It picks a free display number and says it once ready.
class PrivateXServer {
public:
    // Spawns the server with a pipe as its descriptor 3 and reads the display number from the
    // other end. Any failure on the way leaves name_ empty, which the fixture checks.
    PrivateXServer() {
        int ready[2];
        // Close-on-exec keeps the pipe's own descriptors out of the server. The duplicate made as
        // descriptor 3 does not inherit the flag, so that one stays open for it.
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-screen", "0", "320x240x24",
                              nullptr};
        // posix_spawnp returns an error number and may leave the pid unspecified, so -1 is stored
        // to mark that there is no child.
        if (::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        // With this process's write end closed, a server that dies early gives end of file here
        // instead of a wait for the timeout.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        // Holds the last byte read. The loop below ends at a newline, at end of file, or when 20
        // seconds pass without a byte.
        char c = 0;
        while (pid_ > 0 && ::poll(&wait, 1, 20000) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        // Only a number ended by its newline is taken: "12" and a newline give ":12". Digits cut
        // off halfway could name some other display.
        if (c == '\n' && !number.empty()) name_ = ":" + number;
    }
    ~PrivateXServer() {
        // Without this check, kill with -1 would signal every process this user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would stop and wait for the same child a second time.
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& name() const { return name_; }  // empty when it did not start

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The test's own client of the display: it makes windows as the game and other programs do.
class TestClient {
public:
    // XOpenDisplay gives null on failure. The other methods use the connection unchecked, so
    // connected() has to be asked first.
    explicit TestClient(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
    ~TestClient() {
        if (d_) XCloseDisplay(d_);
    }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    bool connected() const { return d_ != nullptr; }
    Window root() const { return DefaultRootWindow(d_); }

    // A parent of 0 means the root window. Like the other requests here, creation and mapping may
    // sit in Xlib's buffer until sync().
    Window make(Window parent = 0) {
        const Window w = XCreateSimpleWindow(d_, parent ? parent : root(), 0, 0, 40, 30, 0, 0, 0);
        XMapWindow(d_, w);
        return w;
    }
    void setNetName(Window w, const std::string& title) {
        XChangeProperty(d_, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    }
    void setWmName(Window w, const std::string& title) { XStoreName(d_, w, title.c_str()); }
    void setPid(Window w, pid_t pid) {
        // Xlib takes 32-bit property items as an array of long, even where long has 64 bits.
        // Passing the address of a pid_t would make it read past the value.
        const long value = pid;
        XChangeProperty(d_, w, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&value), 1);
    }
    void removePid(Window w) { XDeleteProperty(d_, w, atom("_NET_WM_PID")); }
    void setClass(Window w, const std::string& cls) {
        // The class is the second field, after the instance name. The casts are there because Xlib
        // declares both fields as non-const.
        XClassHint hint{const_cast<char*>("torvane-test"), const_cast<char*>(cls.c_str())};
        XSetClassHint(d_, w, &hint);
    }
    void setClientList(const std::vector<Window>& windows) {
        // Converted to long for the same reason as in setPid: format 32 items are read as longs.
        std::vector<long> items(windows.begin(), windows.end());
        XChangeProperty(d_, root(), atom("_NET_CLIENT_LIST"), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
    }
    void removeClientList() { XDeleteProperty(d_, root(), atom("_NET_CLIENT_LIST")); }
    void reparent(Window w, Window parent) { XReparentWindow(d_, w, parent, 0, 0); }
    void raise(Window w) { XRaiseWindow(d_, w); }
    void destroy(Window w) { XDestroyWindow(d_, w); }
    // Returns once the server has carried out every request made so far.
    void sync() { XSync(d_, False); }

private:
    // False means the atom is created if the server does not know it yet, as on a freshly started
    // one.
    Atom atom(const char* name) { return XInternAtom(d_, name, False); }
    Display* d_;
};

constexpr const char* kTitle = "Torvane Lookup Test";
constexpr const char* kClass = "TorvaneTest";

// Windows of the test's display, with DISPLAY naming it while the test runs.
class WindowLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (server_.name().empty()) TORVANE_GTEST_CANNOT_RUN("display", "Xvfb could not be started");
        // The lookup is given no display name and finds the server through DISPLAY, so this has to
        // be set before a test makes its lookup or platform.
        display_.emplace(server_.name().c_str());
        client_.emplace(server_.name());
        ASSERT_TRUE(client_->connected());
    }

    // Declared first so that it is destroyed last. The client must close its connection while the
    // server still runs, because Xlib by default ends the whole program when a connection breaks.
    PrivateXServer server_;
    std::optional<DisplayOverride> display_;
    std::optional<TestClient> client_;
};

// Two real processes (a window's pid is translated through /proc): this one and its parent.
enum class Owner { Nobody, Self, Parent };
// Nobody gives 0, the same value a lookup returns when it finds no window, so results can be
// compared with it directly.
ProcessId pidOf(Owner owner) {
    switch (owner) {
    case Owner::Self: return static_cast<ProcessId>(::getpid());
    case Owner::Parent: return static_cast<ProcessId>(::getppid());
    case Owner::Nobody: break;
    }
    return 0;
}

// A window titled and owned as the game's.
Window gameWindow(TestClient& x, Owner owner, Window parent = 0) {
    const Window w = x.make(parent);
    // Both titles are set. A case that changes only _NET_WM_NAME leaves the wanted title in
    // WM_NAME and still expects no match, which shows that _NET_WM_NAME takes precedence.
    x.setNetName(w, kTitle);
    x.setWmName(w, kTitle);
    x.setPid(w, static_cast<pid_t>(pidOf(owner)));
    x.setClass(w, kClass);
    return w;
}

TEST_F(WindowLookupTest, CachedAnswersFollowEveryChangeThatReachedTheServer) {
    TestClient& x = *client_;
    struct Case {
        const char* what;
        std::optional<std::string_view> className;
        // Parents go into the list before their children, since the clean-up destroys the windows
        // from the back.
        std::function<void(std::vector<Window>&)> setUp;  // fills in the windows it made
        Owner before;
        std::function<void(std::vector<Window>&)> change;
        Owner after;
    };
    const std::vector<Case> cases = {
        {"a window given the title", std::nullopt,
         [&](auto& w) {
             w = {x.make()};
             x.setWmName(w[0], "Other");
             x.setPid(w[0], ::getpid());
         },
         Owner::Nobody, [&](auto& w) { x.setNetName(w[0], kTitle); }, Owner::Self},
        {"the game's window retitled", std::nullopt, [&](auto& w) { w = {gameWindow(x, Owner::Self)}; }, Owner::Self,
         [&](auto& w) { x.setNetName(w[0], "Other"); }, Owner::Nobody},
        {"the game's title only in WM_NAME, changed", std::nullopt,
         [&](auto& w) {
             // No _NET_WM_NAME is set here, so the lookup has to fall back to WM_NAME.
             w = {x.make()};
             x.setWmName(w[0], kTitle);
             x.setPid(w[0], ::getpid());
         },
         Owner::Self, [&](auto& w) { x.setWmName(w[0], "Other"); }, Owner::Nobody},
        {"a new window with the title", std::nullopt, [&](auto& w) { w = {x.make()}; }, Owner::Nobody,
         [&](auto& w) { w.push_back(gameWindow(x, Owner::Parent)); }, Owner::Parent},
        {"the game's window destroyed, another process's made", std::nullopt,
         [&](auto& w) { w = {gameWindow(x, Owner::Self)}; }, Owner::Self,
         [&](auto& w) {
             x.destroy(w[0]);
             // The new window takes the old one's place in the list, so the clean-up does not
             // destroy a window that is already gone.
             w[0] = gameWindow(x, Owner::Parent);
         },
         Owner::Parent},
        {"_NET_WM_PID changed", std::nullopt, [&](auto& w) { w = {gameWindow(x, Owner::Self)}; }, Owner::Self,
         [&](auto& w) { x.setPid(w[0], ::getppid()); }, Owner::Parent},
        {"_NET_WM_PID removed", std::nullopt, [&](auto& w) { w = {gameWindow(x, Owner::Self)}; }, Owner::Self,
         [&](auto& w) { x.removePid(w[0]); }, Owner::Nobody},
        {"the class no longer the one asked for", kClass, [&](auto& w) { w = {gameWindow(x, Owner::Self)}; },
         Owner::Self, [&](auto& w) { x.setClass(w[0], "Other"); }, Owner::Nobody},
        {"the class becomes the one asked for", kClass,
         [&](auto& w) {
             w = {gameWindow(x, Owner::Self)};
             x.setClass(w[0], "Other");
         },
         Owner::Nobody, [&](auto& w) { x.setClass(w[0], kClass); }, Owner::Self},
        {"the game's window moved out of its frame onto the root", std::nullopt,
         [&](auto& w) {
             // The titled window lies inside an untitled one, and no client list names it. It is
             // not found until it becomes a child of the root.
             w = {x.make()};
             w.push_back(gameWindow(x, Owner::Self, w[0]));
         },
         Owner::Nobody, [&](auto& w) { x.reparent(w[1], x.root()); }, Owner::Self},
        {"the window manager lists the game's window", std::nullopt,
         [&](auto& w) {
             w = {x.make()};
             w.push_back(gameWindow(x, Owner::Self, w[0]));
         },
         Owner::Nobody, [&](auto& w) { x.setClientList({w[1]}); }, Owner::Self},
        // The windows below the found one are looked at bottom first, in their new order.
        {"restacked while the found window is retitled", std::nullopt,
         [&](auto& w) { w = {gameWindow(x, Owner::Self), gameWindow(x, Owner::Self), gameWindow(x, Owner::Parent)}; },
         Owner::Self,
         [&](auto& w) {
             // From bottom to top the windows are 0, 1, 2, and window 0 is found first. Raising 1
             // gives 0, 2, 1, and with 0 retitled the next match is 2, owned by the parent. A
             // lookup that kept the old order would give window 1 and this process.
             x.raise(w[1]);
             x.setNetName(w[0], "Other");
         },
         Owner::Parent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Window> windows;
        c.setUp(windows);
        x.sync();
        // A new lookup for each case, so nothing is cached from the one before. The first call
        // fills the cache that the change then has to make stale.
        X11WindowLookup lookup;
        EXPECT_EQ(lookup.windowProcess(c.className, kTitle), pidOf(c.before));
        c.change(windows);
        x.sync();
        EXPECT_EQ(lookup.windowProcess(c.className, kTitle), pidOf(c.after));
        // The number the connection's next request will carry. If it is the same after another
        // lookup, that lookup was answered without sending a request.
        const unsigned long next = lookup.nextRequest();
        EXPECT_EQ(lookup.windowProcess(c.className, kTitle), pidOf(c.after));
        EXPECT_EQ(lookup.nextRequest(), next) << "asking again with nothing changed sends the server nothing";
        // Destroying a parent also destroys its children, and destroying a child after that would
        // raise an X error, which by default ends the program.
        for (auto w = windows.rbegin(); w != windows.rend(); ++w) x.destroy(*w);  // children first
        // Otherwise the next case would start with a list naming a destroyed window.
        x.removeClientList();
        x.sync();
    }
}

TEST_F(WindowLookupTest, TwoThreadsLookUpAndOpenAtOnce) {
    TestClient& x = *client_;
    gameWindow(x, Owner::Self);
    x.sync();
    LinuxPlatform platform;
    const ProcessId self = pidOf(Owner::Self);
    std::atomic<int> finished{0};
    // Runs in both threads on the one shared platform. Each thread counts into its own int, so the
    // counts need no lock and are read only after the joins.
    const auto work = [&](int& wrong) {
        for (int i = 0; i < 300; ++i) {
            wrong += platform.windowProcess(std::nullopt, kTitle) != self;
            // A second, failing question between the successful ones makes the threads ask for
            // different things at the same time.
            wrong += platform.windowProcess(kClass, "No such window") != 0;
            const auto memory = platform.openProcess(self);
            // The null test comes first, so a failed open counts as one error and is not
            // dereferenced.
            wrong += !memory || !memory->running();
        }
        // Atomic because the main thread polls it while the workers run.
        ++finished;
    };
    int wrongA = 0, wrongB = 0;
    // std::thread copies its arguments, so std::ref is needed for the worker to count in the
    // variable declared here.
    std::thread a(work, std::ref(wrongA));
    std::thread b(work, std::ref(wrongB));
    // Meanwhile other windows come and go, so the lookups list the windows anew.
    while (finished < 2) {
        // Only the main thread uses this client; the workers reach the server through the
        // platform.
        const Window other = x.make();
        x.sync();
        x.destroy(other);
        x.sync();
    }
    a.join();
    b.join();
    EXPECT_EQ(wrongA, 0);
    EXPECT_EQ(wrongB, 0);
}

}  // namespace
}  // namespace torvane
