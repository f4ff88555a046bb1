// Linux: the parts of reaching the game's memory that need no game: where the program looks for
// the helper, the request the helper and the launcher take, the translation of a sandboxed
// window's pid, and the causes and fixes named when the memory can't be opened or written.
#include "gamelink/AccessDiagnosis.h"
#include "gamelink/AccessProtocol.h"
#include "gamelink/HostPid.h"
#include "gamelink/ProcMemOpener.h"
#include "gamelink/ProcStatus.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

namespace torvane {
namespace {

// A request is a decimal pid from 1 to 4194304 with no sign, blank or leading zero, then one
// newline and the end of the bytes. Anything else gives no pid, so 4194305 is refused although it
// is well formed.
TEST(AccessRequest, OnlyAPlainPidAndOneNewlineIsARequest) {
    struct Case {
        std::string bytes;
        std::optional<ProcessId> pid;
    };
    // The text with the zero byte passes its length of 4, since building it from the literal alone
    // would stop at 42 and lose both the zero and the newline. The thousand sevens are far more
    // digits than an integer type holds, so a parser that let the number wrap could end up with a
    // pid in range.
    const Case cases[] = {
        {"4242\n", 4242},
        {"1\n", 1},
        {"4194304\n", 4194304},  // the kernel's highest pid
        {"4194305\n", std::nullopt},
        {"99999999\n", std::nullopt},
        {"0\n", std::nullopt},
        {"04242\n", std::nullopt},
        {"4242", std::nullopt},
        {"4242\n\n", std::nullopt},
        {"\n", std::nullopt},
        {"", std::nullopt},
        {"-1\n", std::nullopt},
        {"+42\n", std::nullopt},
        {" 42\n", std::nullopt},
        {"42 \n", std::nullopt},
        {"0x2a\n", std::nullopt},
        {"abc\n", std::nullopt},
        {std::string("42\0\n", 4), std::nullopt},
        {std::string(1000, '7') + "\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(access::parseRequest(c.bytes), c.pid) << '"' << c.bytes << '"';
    EXPECT_EQ(access::parseRequest(access::formatRequest(4242)), 4242u);
}

// A status file as the kernel writes it.
struct Status {
    std::uint32_t uid = 1000, gid = 1000;
    // Ordered from the outermost pid namespace to the innermost, so {7005, 50} is 7005 outside the
    // sandbox and 50 inside it.
    std::vector<ProcessId> nspid;  // empty: no NSpid line (older kernels)
    ProcessId tracer = 0;
    bool memory = true;            // false: a kernel thread or a zombie
    std::uint64_t capPrm = 0;

    // Builds the text from the fields, with other lines such as Umask and FDSize between them.
    // Some lines come and go with the fields, so a parser has to find its lines by key rather than
    // by position.
    std::string text() const {
        std::ostringstream s;
        s << "Name:\tstandin\nUmask:\t0022\nState:\tS (sleeping)\n";
        if (!nspid.empty()) {
            s << "Tgid:\t" << nspid.front() << "\nNgid:\t0\nPid:\t" << nspid.front() << "\nPPid:\t1\n";
        } else {
            s << "PPid:\t1\n";
        }
        s << "TracerPid:\t" << tracer << "\n";
        s << "Uid:\t" << uid << '\t' << uid << '\t' << uid << '\t' << uid << "\n";
        s << "Gid:\t" << gid << '\t' << gid << '\t' << gid << '\t' << gid << "\n";
        s << "FDSize:\t64\nGroups:\t" << gid << " \n";
        if (!nspid.empty()) {
            for (const char* key : {"NStgid", "NSpid", "NSpgid", "NSsid"}) {
                s << key << ':';
                for (ProcessId p : nspid) s << '\t' << p;
                s << "\n";
            }
        }
        // The memory flag changes nothing but these lines, so they alone tell a parser whether the
        // process has an address space.
        if (memory) s << "VmPeak:\t   12000 kB\nVmSize:\t   11876 kB\n";
        // The width of 16 applies to the next value alone while hex and the zero fill stay set, so
        // 0x80000 comes out as 0000000000080000 and the stream is put back to decimal afterwards.
        s << "Threads:\t1\nCapInh:\t0000000000000000\nCapPrm:\t" << std::hex << std::setw(16) << std::setfill('0')
          << capPrm << "\nCapEff:\t0000000000000000\n" << std::dec;
        return s.str();
    }
};

// Uid and gid get different values so that mixing up the two lines would show. The innermost pid
// is the last of the NSpid numbers, here 50, and the first is the one the outer system uses.
TEST(ProcStatus, ReadsWhoMayReachTheProcess) {
    Status s;
    s.uid = 1000;
    s.gid = 100;
    s.nspid = {7005, 50};
    s.tracer = 777;
    // Bit 19, the number of CAP_SYS_PTRACE in the kernel's list of capabilities.
    s.capPrm = 0x80000;
    const auto parsed = parseProcStatus(s.text());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->uids, (std::array<std::uint32_t, 4>{1000, 1000, 1000, 1000}));
    EXPECT_EQ(parsed->gids, (std::array<std::uint32_t, 4>{100, 100, 100, 100}));
    EXPECT_EQ(parsed->namespacePids, (std::vector<ProcessId>{7005, 50}));
    EXPECT_EQ(parsed->innermostPid(), 50u);
    EXPECT_EQ(parsed->tracer, 777u);
    EXPECT_EQ(parsed->permittedCaps, 0x80000u);
    EXPECT_TRUE(parsed->hasMemory);

    // A status that does not say whose process it is, or says it badly, is no status.
    for (const char* bad : {"Name:\tx\nGid:\t0\t0\t0\t0\n", "Uid:\t1000\t1000\t1000\nGid:\t0\t0\t0\t0\n",
                            "Uid:\t1000\t1000\t1000\t10x0\nGid:\t0\t0\t0\t0\n",
                            "Uid:\t1\t1\t1\t1\nGid:\t1\t1\t1\t1\nNSpid:\t12 abc\n",
                            "Uid:\t1\t1\t1\t1\nGid:\t1\t1\t1\t1\nCapPrm:\tzz\n"})
        EXPECT_FALSE(parseProcStatus(bad)) << bad;
}

// Each process is matched by its innermost pid against the pid the window reports, and the answer
// is the pid under which our /proc lists it. For window pid 50, process 7005 with the NSpid
// numbers 7005 and 50 matches, so 7005 comes back. Processes without memory are passed over. Among
// the rest a match owned by uid 1000 is preferred, though one of another user is taken when it
// stands alone. No match, or two of the same user, gives 0.
TEST(HostPid, TranslatesAWindowPidOutOfItsSandbox) {
    struct Case {
        const char* what;
        ProcessId windowPid;
        std::vector<std::pair<ProcessId, Status>> processes;  // pid as our /proc numbers it
        ProcessId expected;
    };
    const auto user = [](std::vector<ProcessId> nspid) {
        Status s;
        s.nspid = std::move(nspid);
        return s;
    };
    const auto root = [](std::vector<ProcessId> nspid) {
        Status s;
        s.uid = s.gid = 0;
        s.nspid = std::move(nspid);
        return s;
    };
    // Its innermost pid is 50 as well, and the process 7005 in the same case is root's too, so the
    // missing memory is what tells them apart.
    Status kernelThread = root({50});
    kernelThread.memory = false;
    // Its NSpid list is empty, so the number in /proc has to stand in for the innermost pid.
    Status oldKernel;  // no NSpid line
    const Case cases[] = {
        {"no sandbox: the window's own pid", 31337, {{31337, user({31337})}, {31338, user({31338})}}, 31337},
        {"an old kernel without NSpid: the /proc number", 31337, {{31337, oldKernel}}, 31337},
        {"Flatpak: the game's number inside the sandbox", 50,
         {{1, root({1})}, {7001, user({7001, 1})}, {7002, user({7002, 2})}, {7005, user({7005, 50})}}, 7005},
        {"the same number on the host is a system process of another user", 50,
         {{50, root({50})}, {7001, user({7001, 1})}, {7005, user({7005, 50})}}, 7005},
        {"kernel threads and zombies are no game", 50, {{50, kernelThread}, {7005, root({7005, 50})}}, 7005},
        {"only the innermost number counts", 60, {{7010, user({7010, 60, 3})}}, 0},
        {"nested sandboxes", 3, {{7010, user({7010, 60, 3})}}, 7010},
        {"two sandboxes of the user with that number: neither", 50,
         {{7005, user({7005, 50})}, {8005, user({8005, 50})}}, 0},
        {"the game has gone", 50, {{7001, user({7001, 1})}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<ProcessStatusText> statuses;
        for (const auto& [pid, status] : c.processes) statuses.push_back({pid, status.text()});
        // Added to every case: a status that can't be parsed must be skipped without spoiling the
        // answer.
        statuses.push_back({9999, "garbage"});
        EXPECT_EQ(hostPidFromStatuses(c.windowPid, statuses, 1000), c.expected) << c.what;
    }
}

// The program finds the helper beside itself (a build folder) or where an installed program's
// helper lies (bin/ -> libexec/torvane/); an empty file or one nobody may run is no helper.
// Found nowhere, the installed place is named, for the message that says it is missing.
TEST(AccessRoutes, FindTheHelperBesideTheProgramOrInstalled) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::filesystem::perms>> files;  // under the prefix
        // The installed place keeps its unresolved bin/.. form, because the paths are compared as
        // text.
        const char* helper;                                                 // expected, under the prefix
    };
    // 0755 lets everybody run the file; the 0644 in one case below lets nobody, so a helper that
    // exists but can't be run is passed over.
    const auto exec = std::filesystem::perms(0755);
    const Case cases[] = {
        {"a build folder: beside the program", {{"bin/torvane-access", exec}}, "bin/torvane-access"},
        {"installed", {{"libexec/torvane/torvane-access", exec}}, "bin/../libexec/torvane/torvane-access"},
        {"both: the one beside the program",
         {{"bin/torvane-access", exec}, {"libexec/torvane/torvane-access", exec}},
         "bin/torvane-access"},
        {"beside it but nobody may run it",
         {{"bin/torvane-access", std::filesystem::perms(0644)}, {"libexec/torvane/torvane-access", exec}},
         "bin/../libexec/torvane/torvane-access"},
        {"nowhere: the installed place", {}, "bin/../libexec/torvane/torvane-access"},
    };
    for (const Case& c : cases) {
        const test::TempFolder prefix;
        // Needed even when no file goes there: a path through bin/.. resolves only if bin itself
        // exists.
        std::filesystem::create_directories(prefix / "bin");
        for (const auto& [file, perms] : c.files) {
            std::filesystem::create_directories((prefix / file).parent_path());
            std::ofstream(prefix / file) << "#!/bin/sh\n";
            std::filesystem::permissions(prefix / file, perms);
        }
        const AccessRoutes routes = AccessRoutes::ofProgramIn((prefix / "bin").string());
        EXPECT_EQ(routes.helper, (prefix / c.helper).string()) << c.what;
        // No case creates a launcher, so its path is named without checking that the file exists.
        EXPECT_EQ(routes.launcher, (prefix / "bin/torvane-launch").string()) << c.what;
    }
}

using Cause = AccessCause;
using Fix = AccessFix;

// The system as a diagnosis sees it: files, owners, names; alice (1000) runs Torvane.
struct FakeSystem {
    std::map<std::string, std::string> files;
    std::map<std::string, std::uint32_t> owners;
    bool ptraceRight = false;
    // Three states: true or false for a helper that is there, with or without the capability, and
    // empty for one that wasn't found.
    std::optional<bool> helperHasCapability = false;
    std::string helper = "/opt/torvane/torvane-access";

    // The two file lookups keep a pointer to this object and read the maps when called, so the
    // object must outlive the sources. The capability flags and the helper path are copied here,
    // so a case has to finish its changes before this is called.
    AccessSources sources() const {
        AccessSources s;
        s.readFile = [this](const std::string& path) -> std::optional<std::string> {
            const auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        s.ownerOf = [this](const std::string& path) -> std::optional<std::uint32_t> {
            const auto it = owners.find(path);
            if (it == owners.end()) return std::nullopt;
            return it->second;
        };
        s.userName = [](std::uint32_t uid) {
            return uid == 1000 ? std::string("alice") : uid == 1001 ? std::string("bob") : std::to_string(uid);
        };
        s.ownUid = 1000;
        s.ownPid = 4000;
        s.ownPtraceRight = ptraceRight;
        s.helperHasCapability = helperHasCapability;
        s.routes = {helper, "/opt/torvane/torvane-launch", "/run/user/1000"};
        return s;
    }
};

// The diagnosis for pid 4242 must give exactly the listed causes and fixes in the listed order. A
// failed open is explained from the process's owner, its tracer and the Yama scope; a refused
// write from the boot line and the kernel's build options. A game of another user is reported
// without Yama, since lowering the scope wouldn't help there, while a tracer and Yama are reported
// together, the tracer first.
TEST(AccessDiagnosis, NamesTheCausesFoundAndTheFixesThatApply) {
    struct Case {
        const char* what;
        AccessFailure failure;
        std::function<void(FakeSystem&)> setUp;
        std::vector<Cause> causes;
        std::vector<Fix> fixes;
        std::vector<std::string> says;  // exact phrases of the text
    };
    // The owner of the /proc folder is given apart from the Uid in the status, because the two
    // differ for a non-dumpable process: root owns the folder while the status still names uid
    // 1000.
    const auto game = [](FakeSystem& s, Status status, std::uint32_t dirOwner) {
        s.files["/proc/4242/status"] = status.text();
        s.owners["/proc/4242"] = dirOwner;
    };
    const auto mine = [&](FakeSystem& s) { game(s, Status{}, 1000); };
    const auto yama = [](FakeSystem& s, const char* scope) { s.files["/proc/sys/kernel/yama/ptrace_scope"] = scope; };
    Status bobs;
    bobs.uid = bobs.gid = 1001;
    Status traced;
    traced.tracer = 777;
    const std::string launcher = "/opt/torvane/torvane-launch";

    // The helper path with a blank and an apostrophe must come out ready to paste into a shell: it
    // is put in single quotes, and its apostrophe closes them, adds an escaped one and opens them
    // again. Scope 2 drops the launcher, since being an ancestor no longer gives the right to
    // trace, and scope 3 leaves no fix because it can't be lowered while the system runs.
    const Case cases[] = {
        {"Yama 1: the launcher, the helper's capability, the sysctl", AccessFailure::Open,
         [&](FakeSystem& s) { mine(s), yama(s, "1\n"); }, {Cause::PtraceScope},
         {Fix::Launcher, Fix::HelperCapability, Fix::ScopeZero},
         {"kernel.yama.ptrace_scope 为 1", launcher + " wine \"State of War.exe\"", launcher + " %command%",
          "sudo setcap cap_sys_ptrace+ep /opt/torvane/torvane-access", "sudo sysctl kernel.yama.ptrace_scope=0"}},
        {"Yama 1, the helper already has its capability", AccessFailure::Open,
         [&](FakeSystem& s) { mine(s), yama(s, "1\n"), s.helperHasCapability = true; }, {Cause::PtraceScope},
         {Fix::Launcher, Fix::ScopeZero}, {}},
        {"Yama 1, no helper installed: where it was looked for", AccessFailure::Open,
         [&](FakeSystem& s) { mine(s), yama(s, "1\n"), s.helperHasCapability = std::nullopt; }, {Cause::PtraceScope},
         {Fix::Launcher, Fix::InstallHelper, Fix::ScopeZero}, {"没有找到访问助手 /opt/torvane/torvane-access"}},
        {"Yama 1, a helper path a shell must quote", AccessFailure::Open,
         [&](FakeSystem& s) { mine(s), yama(s, "1\n"), s.helper = "/home/al ice/it's/torvane-access"; },
         {Cause::PtraceScope}, {Fix::Launcher, Fix::HelperCapability, Fix::ScopeZero},
         {"sudo setcap cap_sys_ptrace+ep '/home/al ice/it'\\''s/torvane-access'"}},
        {"Yama 2: descendants are no longer enough", AccessFailure::Open,
         [&](FakeSystem& s) { mine(s), yama(s, "2\n"); }, {Cause::PtraceScope},
         {Fix::HelperCapability, Fix::ScopeZero}, {"kernel.yama.ptrace_scope 为 2"}},
        {"Yama 3: nothing until the next boot", AccessFailure::Open, [&](FakeSystem& s) { mine(s), yama(s, "3\n"); },
         {Cause::PtraceScope}, {}, {"kernel.yama.ptrace_scope 为 3"}},
        {"Yama 0 is no cause", AccessFailure::Open, [&](FakeSystem& s) { mine(s), yama(s, "0\n"); }, {}, {}, {}},
        {"root or CAP_SYS_PTRACE: Yama is no cause", AccessFailure::Open,
         [&](FakeSystem& s) { mine(s), yama(s, "1\n"), s.ptraceRight = true; }, {}, {}, {}},
        {"a game of another user", AccessFailure::Open, [&](FakeSystem& s) { game(s, bobs, 1001); },
         {Cause::OtherUser}, {Fix::SameUser}, {"另一个用户（bob）", "用户 alice"}},
        {"another user's game under Yama: the user is what keeps it out", AccessFailure::Open,
         [&](FakeSystem& s) { game(s, bobs, 1001), yama(s, "1\n"); }, {Cause::OtherUser}, {Fix::SameUser}, {}},
        {"a non-dumpable game: /proc/<pid> is root's", AccessFailure::Open,
         [&](FakeSystem& s) { game(s, Status{}, 0), yama(s, "1\n"); }, {Cause::NotDumpable}, {}, {"不可转储"}},
        {"traced by another program", AccessFailure::Open,
         [&](FakeSystem& s) { game(s, traced, 1000), s.files["/proc/777/comm"] = "gdb\n"; }, {Cause::Traced},
         {Fix::EndTracer}, {"gdb（进程号 777）"}},
        {"traced, and Yama 1", AccessFailure::Open,
         [&](FakeSystem& s) { game(s, traced, 1000), yama(s, "1\n"); }, {Cause::Traced, Cause::PtraceScope},
         {Fix::EndTracer, Fix::Launcher, Fix::HelperCapability, Fix::ScopeZero}, {}},
        {"the game has gone meanwhile", AccessFailure::Open, [&](FakeSystem& s) { yama(s, "1\n"); }, {}, {}, {}},
        {"writes into code refused on the boot line", AccessFailure::Write,
         [](FakeSystem& s) { s.files["/proc/cmdline"] = "BOOT_IMAGE=/vmlinuz ro proc_mem.force_override=never quiet\n"; },
         {Cause::ForceOverride}, {Fix::BootParameter},
         {"proc_mem.force_override=never", "proc_mem.force_override=always"}},
        {"writes into code left to ptrace tracers", AccessFailure::Write,
         [](FakeSystem& s) { s.files["/proc/cmdline"] = "ro proc_mem.force_override=ptrace\n"; },
         {Cause::ForceOverride}, {Fix::BootParameter}, {}},
        {"the boot line allows them", AccessFailure::Write,
         [](FakeSystem& s) {
             // The build option would refuse the writes, but the boot line has the last word over
             // it, so no cause is named.
             s.files["/proc/cmdline"] = "ro proc_mem.force_override=always\n";
             s.files["/proc/sys/kernel/osrelease"] = "6.12.0\n";
             s.files["/boot/config-6.12.0"] = "CONFIG_PROC_MEM_NO_FORCE=y\n";
         },
         {}, {}, {}},
        {"a word after -- belongs to init", AccessFailure::Write,
         [](FakeSystem& s) { s.files["/proc/cmdline"] = "ro -- proc_mem.force_override=never\n"; }, {}, {}, {}},
        {"refused by the kernel's build", AccessFailure::Write,
         [](FakeSystem& s) {
             // The boot line doesn't mention the setting here, so the answer comes from the build.
             // The release 6.12.0, without its newline, completes the name /boot/config-6.12.0.
             s.files["/proc/cmdline"] = "ro quiet\n";
             s.files["/proc/sys/kernel/osrelease"] = "6.12.0\n";
             s.files["/boot/config-6.12.0"] = "CONFIG_X=y\nCONFIG_PROC_MEM_NO_FORCE=y\n";
         },
         {Cause::ForceOverride}, {Fix::BootParameter}, {"CONFIG_PROC_MEM_NO_FORCE"}},
        {"a build that allows them", AccessFailure::Write,
         [](FakeSystem& s) {
             s.files["/proc/sys/kernel/osrelease"] = "6.12.0\n";
             // The second line names the refusing option inside a comment, so searching the file
             // for the bare name would report a cause that isn't there.
             s.files["/boot/config-6.12.0"] = "CONFIG_PROC_MEM_ALWAYS_FORCE=y\n# CONFIG_PROC_MEM_NO_FORCE is not set\n";
         },
         {}, {}, {}},
    };
    for (const Case& c : cases) {
        FakeSystem system;
        c.setUp(system);
        const AccessDiagnosis d = diagnoseAccess(4242, c.failure, system.sources());
        EXPECT_EQ(d.causes, c.causes) << c.what;
        EXPECT_EQ(d.fixes, c.fixes) << c.what;
        for (const std::string& phrase : c.says)
            EXPECT_NE(d.text.find(phrase), std::string::npos) << c.what << ": no \"" << phrase << "\" in\n" << d.text;
        // A diagnosis without a cause must say so in words rather than leave the user with no
        // explanation.
        if (c.causes.empty()) {
            EXPECT_NE(d.text.find("没有找到具体的原因"), std::string::npos) << c.what;
        }
    }
}

}  // namespace
}  // namespace torvane
