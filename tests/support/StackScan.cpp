/*
 * Finds out what a piece of work leaves behind in its stack frames. The work runs on a thread
 * whose stack is memory mapped here, which stays readable after the thread has ended; its bytes
 * are then copied and searched for parts of the given texts. The order is fixed: join, copy,
 * unmap, search.
 */
#include "support/StackScan.h"

#include <pthread.h>
#include <sys/mman.h>

#include <stdexcept>

namespace sx::test {
namespace {

constexpr std::size_t stackSize = 8 << 20;  // room for the sanitizers' larger frames
// A text with fewer characters than this has no stretch to look for and yields no finding.
constexpr std::size_t shortestStretch = 4;

void* runWork(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

// The stack's bytes, read one by one past the sanitizer, which may still mark parts of it.
[[gnu::no_sanitize_address]] std::string stackBytes(const volatile char* stack) {
    std::string bytes(stackSize, '\0');
    for (std::size_t i = 0; i < stackSize; ++i) {
        bytes[i] = stack[i];
    }
    return bytes;
}

void findStretches(const std::string& stack, const std::string& text,
                   std::vector<std::string>& found) {
    // The stretches overlap, so "abcdef" is searched as "abcd", "bcde" and "cdef", and a partly
    // overwritten copy is still found. Adding on the left avoids an unsigned subtraction that
    // would wrap for short texts.
    for (std::size_t from = 0; from + shortestStretch <= text.size(); ++from) {
        std::string stretch = text.substr(from, shortestStretch);
        for (std::size_t at = stack.find(stretch); at != std::string::npos;
             at = stack.find(stretch, at + 1)) {
            found.push_back("\"" + stretch + "\" at " + std::to_string(at));
        }
    }
}

}  // namespace

std::vector<std::string> leftOnStack(const std::function<void()>& work,
                                     const std::vector<std::string>& texts) {
    // Anonymous pages start out as zeros, so text found later was put there during the thread's
    // life.
    void* stack =
        ::mmap(nullptr, stackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack == MAP_FAILED) {
        throw std::runtime_error("no memory for the scanned stack");
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, stackSize);
    pthread_t thread;
    // The thread gets a pointer to this copy, which lives until after the join.
    std::function<void()> copy = work;
    if (pthread_create(&thread, &attributes, runWork, &copy) != 0) {
        throw std::runtime_error("no thread for the scanned stack");
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    std::string bytes = stackBytes(static_cast<const volatile char*>(stack));
    ::munmap(stack, stackSize);
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        findStretches(bytes, text, found);
    }
    return found;
}

}  // namespace sx::test
