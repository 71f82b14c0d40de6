#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// A misuse the game must never make: a missing scene path, a destroyed object used, a missing resource.
/// It names what was asked for, so that the fault is found at once.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
