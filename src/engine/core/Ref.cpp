/*
 * Turns the use of an absent handle into an exception naming the handle's type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>

namespace engine {

void FailOnAbsentRef(const std::type_info& handle) {
    throw std::logic_error(std::string("An absent handle was used: ") + handle.name());
}

}  // namespace engine
