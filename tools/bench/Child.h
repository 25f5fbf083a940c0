#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Another program run by the bench, its standard output and error read together line by line.
/// It is started without a shell, and stopped and waited for at the latest when this ends.
class Child {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    /// Runs `command` (the program's path first) with these variables laid over ours. Throws if it
    /// can't be started.
    Child(const std::vector<std::string>& command, const Variables& variables);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// The next line it writes, without its end; nothing once it has closed its output, or if it
    /// writes none within `patience`.
    std::optional<std::string> ReadLine(std::chrono::seconds patience = std::chrono::seconds(120));
    /// Asks it to quit, as closing its window would.
    void Stop();
    /// Waits for its end: its exit status, or -1 if a signal ended it or it fell silent.
    int Wait();

    std::chrono::steady_clock::time_point Started() const { return _started; }

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _buffered;
    bool _silent = false;  ///< It wrote nothing for longer than we wait.
    std::chrono::steady_clock::time_point _started;
    std::optional<int> _status;
};

}  // namespace bench
