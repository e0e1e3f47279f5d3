// The team editor's kit preview: the picture of a team's current kit in its colours, over a
// drop shadow. It has no size and is never selected.
#pragma once

#include <memory>

#include "core/widgets/t_widget.h"

class t_team;

class t_player_kit : public t_widget {
public:
    // The shadow 2 pixels down and right, then the kit, at the widget's position.
    void render() override;
    // A fresh copy of the raw picture in the current kit's colours; the shadow stays.
    virtual int32_t recolor();
    // The current kit's picture loaded anew, recoloured, and a new shadow made from it.
    virtual int32_t reload();

    plat::image_ptr img_kit_raw;   // as loaded
    plat::image_ptr img_kit;       // recoloured copy, the picture drawn
    plat::image_ptr img_kit_shad;  // one-colour copy of img_kit
    std::shared_ptr<t_team> team;
};
