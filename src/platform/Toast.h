#pragma once

#include <string>

namespace platform {

/// The system's short notice, which goes away by itself.
class Toast {
public:
    virtual ~Toast() = default;

    virtual void Show(const std::string& text) = 0;
};

}  // namespace platform
