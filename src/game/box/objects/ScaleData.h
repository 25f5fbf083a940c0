#pragma once

#include <vector>

/// How large each level is, from data/scales.json. All themes share it, so all play alike.
struct ScaleData {
    struct ObjectScale {
        int level;
        float scale;
    };

    std::vector<ObjectScale> allScale;

    static ScaleData Load();

    /// A level without an entry gets the first entry's scale.
    float GetLevelScale(int level) const;
};
