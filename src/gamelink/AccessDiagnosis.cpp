/*
 * Works out why a game's memory could not be opened or its code not written, and words the causes
 * and remedies as one Chinese text. diagnoseAccess() sends an Open failure to diagnoseOpen() and
 * any other to diagnoseWrite(). Both read the system only through AccessSources, whose functions
 * system() fills with the real ones, and hand their findings to a Builder. The remedies are only
 * described to the user; no setting is changed here.
 */
#include "gamelink/AccessDiagnosis.h"

#include "gamelink/ProcStatus.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

namespace torvane {
namespace {

// The capability's bit number in the kernel's masks, used on the process's own effective set and
// on the helper's permitted set.
constexpr std::uint32_t kCapSysPtrace = 19;

std::string trimmed(std::string s) {
    // Takes unsigned char because std::isspace is undefined for negative values, which the bytes
    // of non-ASCII text can be as plain char.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// A path as a shell takes it: in single quotes when it holds anything but the plainest signs.
std::string shellWord(const std::string& path) {
    // An empty path is quoted as well, since a shell would drop an empty bare word.
    if (!path.empty() && path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+") ==
                             std::string::npos)
        return path;
    std::string out = "'";
    // A single quote cannot stand inside single quotes, so each one closes them, adds an escaped
    // quote and opens them again: it's becomes 'it'\''s'.
    for (char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The value of the last "name=value" word of the kernel's command line.
std::optional<std::string> bootParameter(const std::string& cmdline, std::string_view name) {
    std::optional<std::string> value;
    std::size_t pos = 0;
    while (pos < cmdline.size()) {
        const std::size_t start = cmdline.find_first_not_of(" \t\n", pos);
        if (start == std::string::npos) break;
        std::size_t end = cmdline.find_first_of(" \t\n", start);
        if (end == std::string::npos) end = cmdline.size();
        const std::string_view word(cmdline.data() + start, end - start);
        if (word == "--") break;  // what follows is the init program's
        // The size test keeps word[name.size()] inside the word, and the '=' keeps a longer name
        // with the same beginning from matching. Later words overwrite earlier ones: a=1 a=2 gives
        // 2.
        if (word.size() > name.size() && word.starts_with(name) && word[name.size()] == '=')
            value = std::string(word.substr(name.size() + 1));
        pos = end;
    }
    return value;
}

// Finds `line` only as a complete line, so "# CONFIG_X=y" or "CONFIG_X=yes" does not count as
// "CONFIG_X=y".
bool hasLine(const std::string& text, std::string_view line) {
    std::size_t pos = 0;
    while ((pos = text.find(line, pos)) != std::string::npos) {
        const bool starts = pos == 0 || text[pos - 1] == '\n';
        const std::size_t end = pos + line.size();
        if (starts && (end == text.size() || text[end] == '\n')) return true;
        pos = end;
    }
    return false;
}

// Takes each finding twice: the enum goes straight into the caller's AccessDiagnosis, while the
// sentence waits here until diagnoseAccess() joins the text. It keeps a reference, so the
// diagnosis must outlive it.
struct Builder {
    AccessDiagnosis& d;
    std::vector<std::string> causeLines, fixLines;
    void cause(AccessCause c, std::string line) {
        d.causes.push_back(c);
        causeLines.push_back(std::move(line));
    }
    void fix(AccessFix f, std::string line) {
        d.fixes.push_back(f);
        fixLines.push_back(std::move(line));
    }
};

// Checks the users, then a tracer, then Yama. A cause that sets `decided` ends the search before
// Yama; a tracer alone does not, so both can be reported together.
void diagnoseOpen(ProcessId pid, const AccessSources& src, Builder& b) {
    const std::string procDir = "/proc/" + std::to_string(pid);
    const auto statusText = src.readFile(procDir + "/status");
    const auto status = statusText ? parseProcStatus(*statusText) : std::nullopt;
    if (!status) return;  // gone meanwhile: nothing to say about it
    bool decided = false;  // a cause that no setting of the system's lifts
    if (!src.ownPtraceRight) {
        // The kernel wants the caller to match the target's real, effective and saved uid, so a
        // single one that differs is enough.
        const auto other = std::find_if(status->uids.begin(), status->uids.end(),
                                        [&](std::uint32_t u) { return u != src.ownUid; });
        const auto owner = src.ownerOf(procDir);
        if (other != status->uids.end()) {
            b.cause(AccessCause::OtherUser, "游戏由另一个用户（" + src.userName(*other) + "）运行，而 Torvane 由用户 " +
                                                src.userName(src.ownUid) + " 运行。");
            b.fix(AccessFix::SameUser, "以运行游戏的那个用户启动 Torvane。");
            decided = true;
        } else if (owner && *owner != src.ownUid) {
            b.cause(AccessCause::NotDumpable,
                    "游戏进程禁止别的程序读写它的内存（不可转储），只有 root 才能打开它。");
            decided = true;
        }
    }
    // Zero means that nobody traces the game, and our own process is not reported as a foreign
    // tracer.
    if (status->tracer != 0 && status->tracer != src.ownPid) {
        // The tracer can end before its name is read; the empty name is then replaced by a general
        // word.
        std::string name = trimmed(src.readFile("/proc/" + std::to_string(status->tracer) + "/comm").value_or(""));
        if (name.empty()) name = "未知程序";
        b.cause(AccessCause::Traced,
                "游戏正被另一个程序跟踪：" + name + "（进程号 " + std::to_string(status->tracer) + "）。");
        b.fix(AccessFix::EndTracer, "关闭正在跟踪游戏的程序（例如调试器）后再试。");
    }
    // Loosening Yama would not lift a cause found above, so no such remedy is offered for it.
    if (decided || src.ownPtraceRight) return;
    const auto scopeText = src.readFile("/proc/sys/kernel/yama/ptrace_scope");
    int scope = 0;
    if (!scopeText) return;  // no Yama
    const std::string t = trimmed(*scopeText);
    // Text that is not a number ends here without a cause, and so does 0, where Yama adds no limit
    // of its own.
    if (std::from_chars(t.data(), t.data() + t.size(), scope).ec != std::errc() || scope < 1) return;
    const std::string setting = "内核的 Yama 设置 kernel.yama.ptrace_scope 为 " + std::to_string(scope) + "：";
    if (scope == 1)
        b.cause(AccessCause::PtraceScope, setting + "普通程序只能打开它自己启动的进程的内存。");
    else if (scope == 2)
        b.cause(AccessCause::PtraceScope, setting + "只有拥有 CAP_SYS_PTRACE 能力的程序才能打开别的进程的内存。");
    else
        b.cause(AccessCause::PtraceScope, setting + "在下次重启之前，任何程序都不能打开别的进程的内存。");
    // Once at 3 the value cannot be lowered before a restart, so the cause stands without a
    // remedy.
    if (scope >= 3) return;
    const std::string launcher = shellWord(src.routes.launcher.empty() ? "torvane-launch" : src.routes.launcher);
    // At 2 only the capability counts, so the launcher, which needs no rights, is offered at 1
    // alone.
    if (scope == 1)
        b.fix(AccessFix::Launcher, "通过启动器启动游戏（不需要任何权限）：" + launcher +
                                       " wine \"State of War.exe\"；Steam 用户在游戏的“启动选项”里填写：" +
                                       launcher + " %command%");
    // Three states: false is a helper without the capability, empty is one that was not found, and
    // true adds no line because nothing is left to set up.
    if (src.helperHasCapability == false)
        b.fix(AccessFix::HelperCapability,
              "给访问助手授权（只需一次，要用 root）：sudo setcap cap_sys_ptrace+ep " + shellWord(src.routes.helper));
    else if (!src.helperHasCapability && !src.routes.helper.empty())
        b.fix(AccessFix::InstallHelper, "没有找到访问助手 " + src.routes.helper +
                                            "：安装 Torvane 的软件包，它会装好访问助手并给它授权。");
    b.fix(AccessFix::ScopeZero, "放开限制，直到下次重启：sudo sysctl kernel.yama.ptrace_scope=0");
}

// The boot parameter outranks the kernel's built-in choice, so the build options are read only
// when the parameter is absent. With proc_mem.force_override=always no cause is given, even on a
// kernel built with CONFIG_PROC_MEM_NO_FORCE=y.
void diagnoseWrite(const AccessSources& src, Builder& b) {
    const std::string cmdline = src.readFile("/proc/cmdline").value_or("");
    std::string origin;
    if (const auto value = bootParameter(cmdline, "proc_mem.force_override")) {
        if (*value == "never" || *value == "ptrace") origin = "内核启动参数 proc_mem.force_override=" + *value;
    } else if (const auto release = src.readFile("/proc/sys/kernel/osrelease")) {
        // Without a readable config file the text is empty, neither option matches and no cause is
        // named.
        const std::string config = src.readFile("/boot/config-" + trimmed(*release)).value_or("");
        if (hasLine(config, "CONFIG_PROC_MEM_NO_FORCE=y")) origin = "内核的编译选项 CONFIG_PROC_MEM_NO_FORCE";
        else if (hasLine(config, "CONFIG_PROC_MEM_FORCE_PTRACE=y"))
            origin = "内核的编译选项 CONFIG_PROC_MEM_FORCE_PTRACE";
    }
    if (origin.empty()) return;
    b.cause(AccessCause::ForceOverride,
            origin + " 禁止通过 /proc/<pid>/mem 写入只读的内存页，而游戏代码就在这样的页里。");
    b.fix(AccessFix::BootParameter,
          "在内核启动参数里加上 proc_mem.force_override=always（例如加进 /etc/default/grub 的 "
          "GRUB_CMDLINE_LINUX，再运行 sudo update-grub），然后重启。");
}

std::string bullets(const std::vector<std::string>& lines) {
    std::string out;
    // Each entry brings its own leading newline, so the list can follow its heading directly.
    for (const std::string& line : lines) out += "\n· " + line;
    return out;
}

}  // namespace

AccessDiagnosis diagnoseAccess(ProcessId pid, AccessFailure failure, const AccessSources& sources) {
    AccessDiagnosis d;
    Builder b{d, {}, {}};
    std::string text;
    if (failure == AccessFailure::Open) {
        text = "找到了游戏窗口，但无法打开游戏进程（进程号 " + std::to_string(pid) + "）的内存，修改不会生效。";
        diagnoseOpen(pid, sources, b);
        // Also reached when the process ended meanwhile. Only the text gets this line; d.causes
        // stays empty, which tells a caller that nothing definite was found.
        if (b.causeLines.empty())
            b.causeLines.push_back("没有找到具体的原因（也许是 SELinux、AppArmor 之类的安全策略拒绝了访问）。");
    } else {
        text = "内核拒绝了对游戏代码的写入，改动游戏代码的修改不会生效。";
        diagnoseWrite(sources, b);
        if (b.causeLines.empty()) b.causeLines.push_back("没有找到具体的原因。");
    }
    text += "\n\n原因：" + bullets(b.causeLines);
    // The heading offers a choice only when there are several remedies; with none, as at
    // ptrace_scope 3 alone, the section is left out.
    if (!b.fixLines.empty())
        text += std::string("\n\n") + (b.fixLines.size() > 1 ? "解决办法（任选其一）：" : "解决办法：") + bullets(b.fixLines);
    d.text = std::move(text);
    return d;
}

// Root passes at once. Otherwise the effective set decides, so a capability that is permitted but
// not raised does not count, nor does a status that cannot be parsed.
bool ownPtraceRight() {
    if (::geteuid() == 0) return true;
    std::ifstream in("/proc/self/status");
    const auto status = parseProcStatus(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    return status && ((status->effectiveCaps >> kCapSysPtrace) & 1);
}

AccessSources AccessSources::system(const AccessRoutes& routes) {
    AccessSources s;
    s.readFile = [](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::string text;
        char buf[4096];
        // The last, short read fails, but gcount() still tells how much arrived: 5000 bytes come
        // as 4096 and then 904.
        while (in.read(buf, sizeof buf) || in.gcount() > 0) {
            text.append(buf, static_cast<std::size_t>(in.gcount()));
            // Stops once the text is past 1 MiB, so a longer file is returned cut short.
            if (text.size() > (1u << 20)) break;
        }
        return text;
    };
    s.ownerOf = [](const std::string& path) -> std::optional<std::uint32_t> {
        struct stat st{};
        if (::stat(path.c_str(), &st) != 0) return std::nullopt;
        return st.st_uid;
    };
    s.userName = [](std::uint32_t uid) -> std::string {
        passwd entry{}, *found = nullptr;
        char buf[1024];
        // A uid without an entry gives 0 with `found` null, so both are tested. The number serves
        // as the name then, and also when the buffer is too small.
        if (::getpwuid_r(uid, &entry, buf, sizeof buf, &found) == 0 && found) return found->pw_name;
        return std::to_string(uid);
    };
    s.ownUid = ::geteuid();
    s.ownPid = static_cast<ProcessId>(::getpid());
    s.ownPtraceRight = torvane::ownPtraceRight();
    s.routes = routes;
    // helperHasCapability is set only for a helper that can be executed; otherwise diagnoseOpen()
    // treats it as not found.
    if (!routes.helper.empty() && ::access(routes.helper.c_str(), X_OK) == 0) {
        // security.capability: revision and effective flag, then the permitted bits.
        unsigned char cap[24] = {};
        // Revision 2 of the attribute takes 20 bytes and revision 3 takes 24. A missing attribute
        // gives -1, which fails the n >= 20 test below.
        const ssize_t n = ::getxattr(routes.helper.c_str(), "security.capability", cap, sizeof cap);
        const auto word = [&](int at) {
            // The attribute is little-endian on every machine, so the word is put together byte by
            // byte.
            return static_cast<std::uint32_t>(cap[at]) | static_cast<std::uint32_t>(cap[at + 1]) << 8 |
                   static_cast<std::uint32_t>(cap[at + 2]) << 16 | static_cast<std::uint32_t>(cap[at + 3]) << 24;
        };
        // The top byte holds the revision and the lowest bit the effective flag, without which the
        // helper would start with the capability not raised.
        const std::uint32_t revision = word(0) & 0xFF000000u;
        s.helperHasCapability = n >= 20 && (revision == 0x02000000u || revision == 0x03000000u) && (word(0) & 1) &&
                                ((word(4) >> kCapSysPtrace) & 1);
    }
    return s;
}

}  // namespace torvane
