#pragma once

#include "engine/ui/Layout.h"

/// Asks its layout for one screen's size, in pixels: a page of a paged view.
class RectFitSceen : public engine::Component {
public:
    engine::Ref<engine::LayoutElement> layoutElement;

private:
    void Awake() override;
};
