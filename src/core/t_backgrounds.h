// The eleven menu backgrounds, shared by the screens for the run. Each is checked at start-up
// and decoded when a screen first asks for it; a background no screen holds any longer is
// freed, but the two asked for last are kept, so going back and forth decodes nothing again.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class t_backgrounds {
public:
    // Checks that every background of "images/backgrounds" is there and is a picture; a missing
    // or broken one is fatal.
    t_backgrounds();
    // The picture of that name (exact case), the same object for as long as anyone holds it;
    // fatal when unknown or when it cannot be decoded.
    plat::image_ptr get(const std::string& name);
    // Lets go of the backgrounds kept for going back (a match shows none of them); those a
    // screen still holds stay.
    void release_kept();

    std::map<std::string, std::weak_ptr<plat::image>> map;
    std::vector<std::string> filenames;

private:
    std::deque<plat::image_ptr> recent_;  // the last two asked for, newest first
};

extern std::shared_ptr<t_backgrounds> backgrounds;
