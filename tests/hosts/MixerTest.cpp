/*
 * Compares what the mixer puts out with the same sound decoded directly. The fixture decodes the
 * sound once and keeps its left side as the yardstick; listen() then pulls mixed samples from the
 * mixer in pieces, as a device would. Each call to listen() goes on where the last one stopped, so
 * silence after a stop can be checked later in the stream.
 */
#include "hosts/desktop/Mixer.hpp"

#include "hosts/desktop/SdlAudio.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

using native::StereoSample;
using Samples = std::vector<float>;
using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

class Mixing : public HeadlessTest {
protected:
    Mixing() {
        host.loadLibrary();
        sound = host.library().sound("Slide").value();
        native::VorbisStream stream(sound);
        for (StereoSample sample; stream.read({&sample, 1}) > 0;) {
            whole.push_back(sample.left);
        }
    }

    /// The left side, mixed in buffers of an awkward size.
    Samples listen(std::size_t count) {
        Samples heard;
        while (heard.size() < count) {
            // The last buffer is shorter, so exactly the wanted number is taken from the mixer.
            std::vector<StereoSample> buffer(std::min<std::size_t>(1500, count - heard.size()));
            mixer.mix(buffer);
            std::ranges::transform(buffer, std::back_inserter(heard), &StereoSample::left);
        }
        return heard;
    }

    SharedBytes sound;
    Samples whole;
    desktop::Mixer mixer;
};

TEST_F(Mixing, TheOffsetCountsOnceAndLoopsHaveNoGap) {
    mixer.play(sound, {.offset = 100, .loops = 3});

    // 100 milliseconds are a tenth of RATE. They are missing from the first round only; two whole
    // rounds follow without a gap, then 1000 samples of silence after the last.
    Samples expected(whole.begin() + desktop::Mixer::RATE / 10, whole.end());
    expected.insert(expected.end(), whole.begin(), whole.end());
    expected.insert(expected.end(), whole.begin(), whole.end());
    expected.resize(expected.size() + 1000);
    EXPECT_TRUE(listen(expected.size()) == expected);
}

TEST_F(Mixing, SixteenChannelsAddUpByTheirVolumes) {
    for (int channel = 0; channel < 16; ++channel) {
        // Sixteen times a sixteenth is the sound itself, up to the rounding of floats.
        mixer.play(sound, {.volume = 1.0 / 16});
    }
    // A sound that was nearly silent would let the comparison below pass without proving anything.
    ASSERT_GT(std::ranges::max(whole), 0.1);
    EXPECT_THAT(listen(whole.size()), Pointwise(FloatNear(1e-5F), whole));
}

TEST_F(Mixing, AStoppedOrBrokenSoundFallsSilent) {
    const auto channel = mixer.play(sound, {.loops = 1000});
    // These bytes are no sound, and the many loops must not keep the mixer trying over and over.
    mixer.play({{}, "not a sound"}, {.loops = 10'000'000});
    listen(5000);
    channel->stop();
    // The first 300 samples after the stop are left unchecked; from then on each must be exactly
    // zero.
    listen(300);
    EXPECT_THAT(listen(5000), Each(0));
}

TEST_F(Mixing, WithoutADeviceTheGameGoesOnSilently) {
    // SDL knows no driver by this name, so opening the device fails. The variable must be set
    // before SdlAudio is constructed.
    setenv("SDL_AUDIODRIVER", "none", 1);
    // The SdlAudio is a temporary and is gone after this line, yet the channel must still take
    // calls.
    const auto channel = desktop::SdlAudio(host.system()).play("Slide", sound, {});
    channel->setVolume(0.5);
    channel->stop();
    EXPECT_THAT(host.system().traces, testing::ElementsAre(testing::HasSubstr("without sound")));
}

} // namespace
} // namespace rampiro
