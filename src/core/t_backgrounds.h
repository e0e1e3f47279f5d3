// The eleven menu backgrounds, loaded once at start-up and shared by the screens for the run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class t_backgrounds {
public:
    // Loads every background of "images/backgrounds"; a missing or broken one is fatal.
    t_backgrounds();
    // The loaded picture of that name (exact case), the same object every time; fatal when unknown.
    plat::image_ptr get(const std::string& name) const;

    std::map<std::string, plat::image_ptr> map;
    std::vector<std::string> filenames;
};

extern std::shared_ptr<t_backgrounds> backgrounds;
