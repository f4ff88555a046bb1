#include "StandInProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace torvane::test {

struct StandInProcess::Impl {
    pid_t child = -1;
    int toChild = -1;
    int fromChild = -1;
    std::uint32_t reportedPid = 0;
    std::string buffered;

    // One line from the child, waiting at most until the deadline.
    bool readLine(std::string& line, std::chrono::milliseconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            // The buffer is searched before reading, since one read may bring more than a line:
            // "ok\nre" gives "ok" and keeps "re" for the next call.
            const auto eol = buffered.find('\n');
            if (eol != std::string::npos) {
                line = buffered.substr(0, eol);
                buffered.erase(0, eol + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fromChild, POLLIN, 0};
            // A timeout or an interrupted poll goes round again, where the time left decides.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[512];
            const ssize_t n = ::read(fromChild, buf, sizeof buf);
            if (n <= 0) return false;
            buffered.append(buf, static_cast<std::size_t>(n));
        }
    }
};

StandInProcess::StandInProcess(const std::string& title, std::chrono::milliseconds deadline)
    : StandInProcess(Launch{}, title, deadline) {}

StandInProcess::StandInProcess(const Launch& launch, const std::string& title, std::chrono::milliseconds deadline)
    : impl_(std::make_unique<Impl>()) {
    ::signal(SIGPIPE, SIG_IGN);  // a stand-in that has gone must not end the test through its pipe
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The words of through come first, so argv[0] is the wrapper when there is one; posix_spawnp
    // finds a bare name such as setpriv on the PATH.
    std::vector<std::string> words = launch.through;
    words.push_back(launch.executable.empty() ? executable() : launch.executable);
    words.insert(words.end(), {"--title", title});
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    // argv points into these strings, so words must not change before the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    impl_->toChild = in[1];
    impl_->fromChild = out[0];
    if (rc != 0) return;
    impl_->child = pid;
    std::string line;
    // Without a "ready" line reportedPid stays 0 and running() is false, but child is set, so
    // stop() still ends the process.
    if (impl_->readLine(line, deadline) && line.rfind("ready ", 0) == 0)
        impl_->reportedPid = static_cast<std::uint32_t>(std::stoul(line.substr(6)));
}

StandInProcess::~StandInProcess() {
    stop();
    if (impl_->toChild >= 0) ::close(impl_->toChild);
    if (impl_->fromChild >= 0) ::close(impl_->fromChild);
}

bool StandInProcess::running() const { return impl_->child > 0 && impl_->reportedPid != 0; }

std::uint32_t StandInProcess::pid() const { return impl_->reportedPid; }

std::string StandInProcess::request(const std::string& line) {
    if (!running()) return {};
    const std::string text = line + "\n";
    if (::write(impl_->toChild, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
    std::string answer;
    return impl_->readLine(answer, std::chrono::seconds(10)) ? answer : std::string();
}

void StandInProcess::stop() {
    if (impl_->child <= 0) return;
    static constexpr char kQuit[] = "quit\n";
    bool ended = ::write(impl_->toChild, kQuit, sizeof kQuit - 1) == static_cast<ssize_t>(sizeof kQuit - 1);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // waitpid gives 0 while the child runs. After five seconds, or when the quit line could not be
    // written, the child is killed instead.
    while (ended && ::waitpid(impl_->child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) ended = false;
        else ::usleep(10000);
    }
    if (!ended) {
        ::kill(impl_->child, SIGKILL);
        ::waitpid(impl_->child, &status, 0);
    }
    // Makes a second stop(), such as the destructor's, do nothing.
    impl_->child = -1;
    impl_->reportedPid = 0;
}

}  // namespace torvane::test
