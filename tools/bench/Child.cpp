/*
 * Spawns a program with its output and error on one pipe and reaps it with waitpid. The
 * constructor starts it, ReadLine cuts the pipe's bytes into lines by way of _buffered, and Wait
 * drains the rest through ReadLine before reaping. A timeout in ReadLine sets _silent, which makes
 * Wait kill the program; _status, once filled, turns later calls of Wait and Stop into no-ops.
 */
#include "Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

/// Our environment with `variables` laid over it, as "NAME=value" strings.
std::vector<std::string> Environment(const Child::Variables& variables) {
    std::map<std::string, std::string> all;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        // Split at the first '=' only, so "A=b=c" gives A the value "b=c"; an entry without one is
        // dropped.
        if (equals != std::string::npos) all[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : variables) all[name] = value;
    std::vector<std::string> lines;
    lines.reserve(all.size());
    for (const auto& [name, value] : all) {
        std::string& line = lines.emplace_back(name);
        line += '=';
        line += value;
    }
    return lines;
}

// The pointers borrow from `texts`, which must outlive them unchanged; the closing null is how
// argv and envp mark their end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Child::Child(const std::vector<std::string>& command, const Variables& variables) {
    std::vector<std::string> arguments = command, environment = Environment(variables);
    const std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
    int pipeEnds[2];
    // Both ends close themselves in the child on exec; the copies made by dup2 don't inherit the
    // flag, so its output and error stay open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    _started = std::chrono::steady_clock::now();
    const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While we held a writing end ourselves, read would never report the end of the output.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("Can't start " + command[0] + ": " + std::strerror(failed));
    }
    _output = pipeEnds[0];
}

Child::~Child() {
    // No status means it is not yet reaped, so the pid is still its own. Killing it first keeps
    // Wait from sitting out a long run.
    if (!_status) {
        kill(_pid, SIGKILL);
        Wait();
    }
    if (_output >= 0) close(_output);
}

std::optional<std::string> Child::ReadLine(std::chrono::seconds patience) {
    for (;;) {
        const auto end = _buffered.find('\n');
        if (end != std::string::npos) {
            std::string line = _buffered.substr(0, end);
            _buffered.erase(0, end + 1);
            return line;
        }
        pollfd readable{_output, POLLIN, 0};
        // The patience starts anew with each poll, so it bounds the silence between chunks and not
        // the time for a whole line.
        const int ready = poll(&readable, 1, int(std::chrono::milliseconds(patience).count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            _silent = true;  // a child that hangs must not hang the bench
            return std::nullopt;
        }
        char chunk[4096];
        const ssize_t got = read(_output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (_buffered.empty()) return std::nullopt;
            // A last line without a newline still counts: "a\nb" gives "a", then "b", then
            // nothing.
            return std::exchange(_buffered, {});
        }
        _buffered.append(chunk, size_t(got));
    }
}

void Child::Stop() {
    if (!_status) kill(_pid, SIGTERM);
}

int Child::Wait() {
    if (_status) return *_status;
    // Whatever it still writes is read and dropped, so that a full pipe never holds up its end.
    // One that has fallen silent is ended, and failed, even should it have ended well meanwhile: what
    // it wrote after its silence went unread.
    while (!_silent && ReadLine()) {
    }
    if (_silent) kill(_pid, SIGKILL);
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _status = WIFEXITED(status) && !_silent ? WEXITSTATUS(status) : -1;
    return *_status;
}

}  // namespace bench
