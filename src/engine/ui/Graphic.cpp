#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/Selectable.h"

namespace engine {

void Graphic::OnAttach() {
    UiComponent::OnAttach();
    // The graphic of a control is what the pointer hits.
    if (GetNode().Get<Selectable>()) raycastTarget = true;
}

}  // namespace engine
