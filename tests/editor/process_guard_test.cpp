// The process guard against faults the kernel raises for an instruction: the
// pending temporary file goes, then the fault reaches the handler the process
// started with (the sanitizer's, whose report names the fault) or ends the
// process by its signal. Each fault runs in a child of its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "files.h"
#include "pending_files.h"
#include "process_guard.h"
#include "sanitized.h"
#include "scratch_dir.h"

namespace {

// Faults of the instructions themselves, with no undefined behaviour that
// the sanitizer would stop first.
void write_to_a_protected_page(const std::string&) {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

void read_past_the_end_of_a_mapped_file(const std::string& dir) {
    const int fd = ::open((dir + "/empty").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
    static_cast<void>(*static_cast<volatile char*>(page));
}

#if defined(__x86_64__)
// Outside both canonical halves of the address space: a general protection
// fault, which the kernel reports with SI_KERNEL rather than an address.
void read_through_a_non_canonical_pointer(const std::string&) {
    static_cast<void>(*reinterpret_cast<volatile const char*>(std::uintptr_t{1} << 63));
}
#endif

void run_an_illegal_instruction(const std::string&) { __builtin_trap(); }

#if defined(__x86_64__) || defined(__i386__)
// A trap, not a fault: the instruction after it runs when a handler returns.
void stop_at_a_breakpoint(const std::string&) { asm volatile("int3"); }
#endif

unsigned deeper(unsigned n) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(n);
    return n == 0 ? 0 : deeper(n + 1) + static_cast<unsigned>(frame[0]);
}

void overflow_the_stack(const std::string&) { static_cast<void>(deeper(1)); }

struct Fault {
    const char* name;
    void (*run)(const std::string& dir);
    int sig;
    const char* sanitizer_report;  // null: the sanitizer leaves it alone
    // Where the report's first frame is: the faulting instruction, not the
    // handler that raised a signal again.
    const char* faulting_function;
};

const Fault faults[] = {
    {"protected page", write_to_a_protected_page, SIGSEGV, "AddressSanitizer: SEGV on unknown",
     "write_to_a_protected_page"},
    {"past a mapped end", read_past_the_end_of_a_mapped_file, SIGBUS, "AddressSanitizer: BUS",
     "read_past_the_end_of_a_mapped_file"},
#if defined(__x86_64__)
    {"non-canonical address", read_through_a_non_canonical_pointer, SIGSEGV,
     "AddressSanitizer: SEGV on unknown", "read_through_a_non_canonical_pointer"},
#endif
    {"illegal instruction", run_an_illegal_instruction, SIGILL, nullptr, nullptr},
#if defined(__x86_64__) || defined(__i386__)
    {"breakpoint", stop_at_a_breakpoint, SIGTRAP, nullptr, nullptr},
#endif
    // The sanitizer tells an overflow from any other SIGSEGV only by the
    // fault's own details, which a signal raised again would not carry.
    {"stack overflow", overflow_the_stack, SIGSEGV, "AddressSanitizer: stack-overflow", "deeper"},
};

// The first frame of the sanitizer's report: its line "#0 ...".
std::string first_frame(const std::string& report) {
    const std::size_t at = report.find("#0 ");
    return at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
}

TEST(ProcessGuard, FaultRemovesTheTemporaryFilesThenReachesTheFirstHandler) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ScratchDir d("velmor_guard_fault");
        const std::string pending = d.file("m.fig.tmp123456");
        d.write("m.fig.tmp123456", "half an export");
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_DUMPABLE, 0);  // no core file
            alarm(30);                  // a fault handled over and over ends too
            const int err = ::open(d.file("err").c_str(), O_WRONLY | O_CREAT, 0600);
            dup2(err, 2);
            velmor::guard_process();
            velmor::remember_pending_file(pending.c_str());
            fault.run(d.path());
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_FALSE(std::filesystem::exists(pending));
        const std::string err = read_file(d.file("err"));
        if (sanitized && fault.sanitizer_report) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            EXPECT_NE(err.find(fault.sanitizer_report), std::string::npos) << err;
            EXPECT_NE(first_frame(err).find(fault.faulting_function), std::string::npos) << err;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == fault.sig) << status;
        }
    }
}

}  // namespace
