/*
 * Has a separate loader program lay out a web page and collects the result through a pipe. The
 * constructor starts the loader with its standard output tied to the pipe, and poll() gathers
 * bytes until takeLines() finds the closing line. No value means that the page is still on its
 * way; an empty page means failure. The destructor kills the loader, finished or not.
 */
#include "engine/PageRequest.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t BytesPerFrame = 16384;

std::string loaderProgram() {
    std::error_code unknown;
    // The loader is looked for in the directory of the running program.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).replace_filename(PAGE_LOADER);
}

/// Gives 0 if the program cannot be started.
pid_t spawn(std::vector<std::string> command, int standardOutput) {
    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, standardOutput, STDOUT_FILENO);
    // Must follow the duplication, since it closes the pipe's original descriptor along with all
    // others above standard error.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) return child;
    logError("cannot start %s: %s", command[0], std::generic_category().message(error));
    return 0;
}

} // namespace

PageRequest::PageRequest(const std::string& address, const std::string& fontFile, Size window) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return;
    output = ends[0];
    loader = spawn({loaderProgram(), address, fontFile, format("%.0f", window.width), format("%.0f", window.height)},
                   ends[1]);
    // The parent has to drop its writing end, or read() would never report the end when the loader
    // exits.
    close(ends[1]);
}

PageRequest::~PageRequest() {
    if (output >= 0) close(output);
    if (loader == 0) return;
    kill(loader, SIGKILL);
    // A killed child must still be waited for, or it stays as a zombie. The thread does so without
    // holding up the caller.
    std::thread([ended = loader] { waitpid(ended, nullptr, 0); }).detach();
}

std::optional<Page> PageRequest::poll(bool wait) {
    if (loader == 0) return Page{};
    do {
        pollfd watched{output, POLLIN, 0};
        // Jumps to the loop's condition: a waiting call tries again, for instance after a signal,
        // while any other returns with nothing.
        if (::poll(&watched, 1, wait ? -1 : 0) <= 0) continue;
        std::array<char, BytesPerFrame> bytes{};
        const ssize_t count = read(output, bytes.data(), bytes.size());
        // The pipe ended or failed before the closing line came.
        if (count <= 0) return Page{};
        unread.append(bytes.data(), count);
        if (auto outcome = takeLines()) return outcome;
    } while (wait);
    return std::nullopt;
}

std::optional<Page> PageRequest::takeLines() {
    std::size_t start = 0;
    for (std::size_t end = 0; (end = unread.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = unread.substr(start, end - start);
        if (line == EndOfPage) return std::move(page);
        std::optional<PageMark> mark = parseMark(line);
        if (!mark) {
            logDebug("web view: %s", line);
            return Page{};
        }
        page.push_back(std::move(*mark));
    }
    // Keeps the unfinished tail: if a read stops after "en", these two letters wait for the "d"
    // and the line feed of the next one.
    unread.erase(0, start);
    return std::nullopt;
}

} // namespace engine
