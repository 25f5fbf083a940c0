#include <algorithm>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

// Pictures that a frame shows for the first time are read on workers while the frame is drawn; the
// frame is drawn again once they are in, so none of them may be missing from it.
using NewPictures = UiFixture;

TEST_F(NewPictures, EveryPictureShowsInTheFirstFrameThatDrawsIt) {
    const std::vector<std::string> names = {"ui/circle",      "ui/rounded",   "ui/panel",
                                            "ui/card",        "ui/glow",      "ui/button_green",
                                            "ui/button_blue", "ui/pill_light"};
    std::vector<Node*> nodes;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Node& node = AddRect(names[i], {-420.f + 120.f * float(i), 0}, {100, 100});
        node.Add<Image>().sprite = Sprite(names[i]);
        nodes.push_back(&node);
    }
    // The same picture in grey is a copy of its own, read beside the coloured one.
    Node& grey = AddRect("grey", {0, 300}, {100, 100});
    Image& greyImage = grey.Add<Image>();
    greyImage.sprite = Sprite("ui/button_green");
    greyImage.grey = true;
    nodes.push_back(&grey);

    Canvas::ForceUpdateCanvases();  // lays out without drawing
    const Picture frame = Engine::Use<Graphics>().Screenshot();
    for (const Node* node : nodes) {
        const Vec2 at = ScreenOf(*node);
        const Color pixel = frame.At(int(at.x), frame.Height() - 1 - int(at.y));
        EXPECT_GT(pixel.r + pixel.g + pixel.b, 0.5f) << node->name << " is missing from the first frame";
    }
    // The next frame draws the small ones from the atlas's pages instead: not a pixel may change.
    const Picture next = Engine::Use<Graphics>().Screenshot();
    EXPECT_TRUE(std::ranges::equal(frame.Bytes(), next.Bytes())) << "the second frame differs from the first";
}

}  // namespace
}  // namespace engine
