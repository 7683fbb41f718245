/*
 * Bakes the game's sounds and judges the decoded result by numbers: peaks at the edges, loudness,
 * length, and whether sounds played together stay below full scale. Decoding turns the Ogg Vorbis
 * bytes back into interleaved samples, in which the peak of any stretch of frames can be measured.
 * Small scores written on the spot check the loop and the bar lengths.
 */
#include "baker/sound/Mastering.hpp"
#include "baker/sound/Score.hpp"
#include "baker/sound/SoundRecipe.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <map>

namespace rampiro::baker {
namespace {

Audio decode(std::string file) {
    OggVorbis_File stream;
    // The stream takes over the FILE, and ov_clear closes it; the bytes in file have to live until
    // then, since the stream reads from them.
    if (ov_open(fmemopen(file.data(), file.size(), "rb"), &stream, nullptr, 0) != 0) {
        throw std::runtime_error("not Ogg Vorbis");
    }
    Audio audio{.channels = static_cast<std::size_t>(ov_info(&stream, -1)->channels)};
    float** planes = nullptr;
    for (long frames = 0; (frames = ov_read_float(&stream, &planes, 4096, nullptr)) > 0;) {
        for (std::size_t index = 0; index < frames * audio.channels; ++index) {
            // The decoder gives one plane per channel, while the samples alternate between
            // channels: in stereo, index 5 is frame 2 of plane 1.
            audio.samples.push_back(planes[index % audio.channels][index / audio.channels]);
        }
    }
    ov_clear(&stream);
    return audio;
}

float peakOf(const Audio& audio, std::size_t firstFrame, std::size_t frames) {
    const auto first = audio.samples.begin() + firstFrame * audio.channels;
    return peak({audio.channels, {first, first + frames * audio.channels}});
}

TEST(Sounds, AreEquallyLoudLoopCleanlyAndNeverClipTogether) {
    std::map<std::string, Audio> sounds;
    for (const Job& job : soundJobs(RAMPIRO_SOURCE_DIR "/assets")) {
        const Audio& sound = sounds[job.name] = decode(job.bake().at(0).bytes);
        EXPECT_LT(peakOf(sound, 0, 1), 0.02) << job.name << " starts with a click";
        EXPECT_LT(peakOf(sound, sound.frames() - 1, 1), 0.02) << job.name << " ends with a click";
    }
    ASSERT_EQ(sounds.size(), 12U);

    float music = 0;
    for (const char* name :
         {"MenuSound", "RaceMusicSound1", "RaceMusicSound2", "RaceMusicSound3", "RaceMusicSound4"}) {
        SCOPED_TRACE(name);
        const Audio& loop = sounds.at(name);
        const std::size_t near = Audio::framesIn(0.1);
        EXPECT_GE(loop.frames(), Audio::framesIn(30));
        EXPECT_NEAR(loudness(loop), -15, 0.5);
        EXPECT_LT(peakOf(loop, Audio::framesIn(0.001), 1), 0.02) << "a click where the game starts it";
        EXPECT_GT(peakOf(loop, 0, near), 0.1) << "a gap after the seam";
        EXPECT_GT(peakOf(loop, loop.frames() - near, near), 0.02) << "a gap before the seam";
        music = std::max(music, 0.5F * peak(loop));
    }

    const auto heard = [&](const char* name, double volume) { return volume * peak(sounds.at(name)); };
    // Summed peaks are the worst case, as if all the sounds peaked in the same instant, so a total
    // below 1 holds whatever the timing.
    EXPECT_LT(music + 4 * heard("TrafficLightStart", 0.25) + heard("Press", 0.5), 1);
    EXPECT_LT(music + 4 * heard("Slide", 0.3), 1);
    EXPECT_LT(music + heard("Rumble", 0.5), 1);
    EXPECT_LT(4 * heard("TrafficLightSeconds", 0.25) + heard("ShortRumble", 0.5) + heard("Press", 0.5), 1);
    EXPECT_NEAR(sounds.at("Rumble").frames(), 2.7 * Audio::RATE, 0.3 * Audio::RATE);
}

TEST(Sounds, AScoreLoopsOnItsLastBarLineAndRefusesABarOfTheWrongLength) {
    const Path score = Path(testing::TempDir()) / ("score" + std::to_string(getpid()) + ".abc");
    const std::string header = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

    writeFile(score, header + "z4 | z3 C |\n");
    const Audio loop = renderScore(score);
    // At 120 quarters a minute a 4/4 bar takes 2 s, so the two bars take 4 s.
    EXPECT_EQ(loop.frames(), Audio::framesIn(4));
    // The first bar is all rests and the C begins at 3.5 s, so what sounds at 0 s is its ring,
    // carried over the seam. By 3 s that has to have died away.
    EXPECT_GT(peakOf(loop, 0, 1000), 10 * peakOf(loop, Audio::framesIn(3), 1000)) << "the last note rings on";

    // The middle bar holds three quarters where the metre asks for four.
    writeFile(score, header + "C4 | C3 | C4 |\n");
    EXPECT_THROW(renderScore(score), std::runtime_error);
    std::filesystem::remove(score);
}

} // namespace
} // namespace rampiro::baker
