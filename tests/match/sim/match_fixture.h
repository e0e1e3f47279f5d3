// A match world for the simulation tests: a ball on a normal pitch without wind, two teams of
// sixteen players in their match slots, both sides' inputs, and a silent headless mixer whose
// log shows the sounds the ball plays.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/input.h"
#include "core/lib_misc.h"
#include "core/t_settings.h"
#include "match/sim/match_sim.h"
#include "match/sim/t_ball.h"
#include "match/sim/t_channel.h"
#include "match/sim/t_grass.h"
#include "match/sim/t_sound.h"
#include "match/sim/t_wind.h"
#include "model/t_match_settings.h"
#include "model/t_team.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace match_test {

// A short mono 16-bit WAV in this test process's own temporary folder.
inline std::string write_wav(const std::string& name, int ms) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_match_" + name)).string();
    const int frames = 8000 * ms / 1000;
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    tag("RIFF");
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i % 40 < 20 ? 4000 : -4000));
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return path;
}

class match_world : public ::testing::Test {
protected:
    std::string bounce_path;

    void SetUp() override {
        plat::init_headless();
        plat::rnd_seed(1);
        settings.sound_enabled = 0;
        match_settings = std::make_shared<t_match_settings>();
        match_settings->sound_vol = 10;
        match_settings->bench_size = 5;
        grass = std::make_shared<t_grass>();
        grass->grass_type = 4;
        grass->friction = 0.5f;
        grass->bounce = 65;
        wind = std::make_shared<t_wind>();
        ball = std::make_shared<t_ball>();
        frame = 0;
        oldframe = 0;
        for (int i = 0; i < 2; ++i) {
            team[i] = std::make_shared<t_team>();
            team[i]->index = i;
            team[i]->side = i == 0 ? -1 : 1;
            team[i]->control = CONTROL_COMPUTER;
            for (int k = 0; k < 16; ++k) {
                auto pl = team[i]->new_player();
                pl->nr = k + 1;
                pl->pt = k == 0 ? ROLE_G : ROLE_M;
                pl->speed = 140.0f;
                pl->speed_running = 140.0f;
                pl->status = k < 11 ? STATUS_PLAYING : STATUS_BENCH;
            }
            for (auto& slot : player[i]) slot.reset();
            for (int k = 0; k < 16; ++k) player[i][k + 1] = team[i]->players[k];
            p[i] = std::make_shared<t_input>();
        }
    }

    void TearDown() override {
        settings.sound_enabled = 1;
        for (int i = 0; i < 2; ++i) {
            for (auto& slot : player[i]) slot.reset();
            team[i].reset();
            p[i].reset();
        }
        ball.reset();
        grass.reset();
        wind.reset();
        sound.reset();
        channel.reset();
        match_settings.reset();
        if (!bounce_path.empty()) std::filesystem::remove(bounce_path);
        plat::shutdown();
    }

    // Turns the match sounds on with a one-second bounce sound and clears the mixer's log.
    void with_sound() {
        settings.sound_enabled = 1;
        bounce_path = write_wav("bounce.wav", 1000);
        sound = std::make_shared<t_sound>();
        sound->bounce = plat::load_sound(bounce_path, false);
        ASSERT_TRUE(sound->bounce);
        channel = std::make_shared<t_channel>();
        channel->bounce = plat::alloc_channel();
        plat::headless::clear_audio_log();
    }

    // The bounce sounds started since the log was cleared, with the volume set before each.
    static std::vector<float> bounces_played() {
        std::vector<float> out;
        float volume = -1.0f;
        for (const auto& e : plat::headless::audio_log()) {
            if (e.what == plat::headless::audio_event::VOLUME) volume = e.volume;
            if (e.what == plat::headless::audio_event::PLAY) out.push_back(volume);
        }
        return out;
    }

    // Puts the ball in flight at a point with a speed, direction and vertical speed.
    static void launch(float x, float y, float z, float v, float a, float vz = 0.0f, float s = 0.0f) {
        ball->x = x;
        ball->y = y;
        ball->z = z;
        ball->v = v;
        ball->a = a;
        ball->vz = vz;
        ball->s = s;
    }
};

}  // namespace match_test
