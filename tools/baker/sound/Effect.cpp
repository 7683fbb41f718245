/*
 * Synthesises a mono effect from an XML description. Each child of the root becomes a voice, which
 * is run from the first frame to the last, multiplied by its level envelope and added to the
 * shared buffer; mastering then sets the peak. Voices carry phase and filter state from sample to
 * sample, so each layer needs one of its own, and numbered seeds make its noise repeatable.
 */
#include "baker/sound/Effect.hpp"

#include "baker/media/Files.hpp"
#include "baker/media/Xml.hpp"
#include "baker/sound/Envelope.hpp"
#include "baker/sound/Mastering.hpp"
#include "baker/sound/Resonator.hpp"

#include <array>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace rampiro::baker {
namespace {

constexpr double FLAT = 0.7;
// Mastering fades both ends over 0.003 seconds, 132 frames each, and 0.01 seconds give 441 frames
// to hold them. A far shorter effect would make the fades reach outside the samples.
constexpr double SHORTEST_SECONDS = 0.01;

/// Gives a layer's next sample; called once a frame, in order, with the time in seconds.
using Voice = std::function<double(double)>;

/// Even noise from -1 to 1, the same in every bake.
class Noise {
public:
    explicit Noise(unsigned seed) : _random(seed) {}
    double operator()() { return 2.0 * _random() / std::mt19937::max() - 1; }

private:
    std::mt19937 _random;
};

Envelope envelope(pugi::xml_node layer, const char* name) {
    if (!layer.attribute(name)) {
        throw std::runtime_error(std::string("<") + layer.name() + "> needs a " + name);
    }
    return Envelope(layer.attribute(name).value());
}

class Tone {
public:
    Tone(pugi::xml_node layer, unsigned seed)
        : _pitch(envelope(layer, "pitch")), _waver(layer.attribute("waver").as_double()), _noise(seed) {
        // `1 0.5 0.25` adds the second harmonic at half and the third at a quarter of the
        // fundamental; without the attribute the tone is a pure sine.
        std::istringstream harmonics(layer.attribute("harmonics").as_string("1"));
        _harmonics.assign(std::istream_iterator<double>(harmonics), {});
    }

    double operator()(double seconds) {
        const double drift = _drift.filter(_noise(), DRIFT_HERTZ, FLAT).low * DRIFT_GAIN;
        // The phase adds up step by step, so a changing pitch bends the wave without a jump: at a
        // steady 441 Hz each frame moves it by a hundredth of a turn.
        _phase += 2 * std::numbers::pi * _pitch.at(seconds) * (1 + _waver * drift) / Audio::RATE;
        double sample = 0;
        for (std::size_t index = 0; index < _harmonics.size(); ++index) {
            sample += _harmonics[index] * std::sin(_phase * static_cast<double>(index + 1));
        }
        return sample;
    }

private:
    static constexpr double DRIFT_HERTZ = 60;
    static constexpr double DRIFT_GAIN = 32; // makes the filtered noise swing by about 1

    Envelope _pitch;
    double _waver;
    std::vector<double> _harmonics;
    Noise _noise;
    Resonator _drift;
    double _phase = 0;
};

class Hiss {
public:
    Hiss(pugi::xml_node layer, unsigned seed)
        : _pitch(envelope(layer, "pitch")), _sharpness(layer.attribute("sharpness").as_double(1)),
          _noise(seed) {}

    double operator()(double seconds) {
        return _resonator.filter(_noise(), _pitch.at(seconds), _sharpness).band;
    }

private:
    Envelope _pitch;
    double _sharpness;
    Noise _noise;
    Resonator _resonator;
};

/// Eight cylinders firing into an exhaust pipe. They are unequal, and that is what makes it growl.
class Engine {
public:
    Engine(pugi::xml_node layer, unsigned seed)
        : _rpm(envelope(layer, "rpm")), _throttle(envelope(layer, "throttle")), _noise(seed) {}

    double operator()(double seconds) {
        const double throttle = _throttle.at(seconds);
        // The noise scales the blast instead of being added, so the rasp fades with each firing.
        const double pressure = fire(_rpm.at(seconds)) * (1 + RASP * _noise());
        double exhaust = 0;
        for (std::size_t index = 0; index < PIPE.size(); ++index) {
            const Resonance& mode = PIPE[index];
            exhaust += mode.gain * _pipe[index].filter(pressure, mode.hertz, mode.sharpness).band;
        }
        // tanh keeps the sum within -1 and 1, so more throttle flattens the peaks and adds
        // overtones as well as loudness.
        const double driven = std::tanh(exhaust * std::lerp(IDLE.drive, FLAT_OUT.drive, throttle));
        const double muffled =
            _muffler.filter(driven, std::lerp(IDLE.brightness, FLAT_OUT.brightness, throttle), FLAT).low;
        // Subtracting what lies below 20 Hz takes out a slow shift of the wave that would use up
        // the peak without being heard.
        return muffled - _offset.filter(muffled, LOWEST_HERTZ, FLAT).low;
    }

private:
    struct Resonance {
        double hertz;
        double sharpness;
        double gain;
    };
    struct Load {
        double drive;
        double brightness; // in hertz
    };

    static constexpr std::array CYLINDERS{1.0, 0.55, 0.9, 0.75, 0.45, 1.0, 0.6, 0.8};
    static constexpr std::array PIPE{Resonance{115, 2, 0.8}, Resonance{290, 3, 1.1}, Resonance{620, 3, 1.1},
                                     Resonance{1350, 2.5, 0.9}, Resonance{2900, 2, 0.4}};
    static constexpr Load IDLE{1.6, 1100};
    static constexpr Load FLAT_OUT{5, 4200};
    static constexpr double FIRINGS_PER_TURN = 4;
    // After a full interval a blast is down to exp(-7), about 0.001, so firings stay distinct.
    static constexpr double BLAST_DECAY = 7; // per firing interval
    static constexpr double MISFIRE = 0.15;
    static constexpr double RASP = 0.9;
    static constexpr double LOWEST_HERTZ = 20;

    double fire(double rpm) {
        // At 3000 rpm that is 50 turns and 200 firings a second, one every 220.5 frames.
        _phase += rpm / 60 * FIRINGS_PER_TURN / Audio::RATE;
        if (_phase >= 1) {
            // Keeping the remainder, not starting again at 0, holds the average firing rate exact.
            _phase -= 1;
            _cylinder = (_cylinder + 1) % CYLINDERS.size();
            _blast = CYLINDERS[_cylinder] * (1 + MISFIRE * _noise());
        }
        return _blast * std::exp(-BLAST_DECAY * _phase);
    }

    Envelope _rpm;
    Envelope _throttle;
    Noise _noise;
    std::array<Resonator, PIPE.size()> _pipe;
    Resonator _muffler;
    Resonator _offset;
    double _phase = 0;
    // Zero until the first interval has passed, so an engine starts silent.
    double _blast = 0;
    std::size_t _cylinder = 0;
};

Voice voiceOf(pugi::xml_node layer, unsigned seed) {
    const std::string kind = layer.name();
    if (kind == "tone") {
        return Tone(layer, seed);
    }
    if (kind == "hiss") {
        return Hiss(layer, seed);
    }
    if (kind == "engine") {
        return Engine(layer, seed);
    }
    throw std::runtime_error("<" + kind + "> is not a layer of an effect");
}

// The voice is const here, but calling it still advances the state inside, so a voice fits one
// pass only.
void mixIn(const Voice& voice, const Envelope& level, Audio& effect) {
    for (std::size_t frame = 0; frame < effect.frames(); ++frame) {
        const double seconds = static_cast<double>(frame) / Audio::RATE;
        // The sum may pass full scale here, as mastering rescales it.
        effect.samples[frame] += static_cast<float>(voice(seconds) * level.at(seconds));
    }
}

} // namespace

Audio renderEffect(const std::filesystem::path& description) {
    const pugi::xml_document document = parseXml(readFile(description), description.string());
    const pugi::xml_node root = document.child("effect");
    const double seconds = root.attribute("seconds").as_double();
    const double wantedPeak = root.attribute("peak").as_double();
    // A missing root or attribute reads as 0 and is refused here too.
    if (seconds < SHORTEST_SECONDS || wantedPeak <= 0 || wantedPeak > 1) {
        throw std::runtime_error("an <effect> needs its seconds and a peak between 0 and 1");
    }

    Audio effect{.samples = std::vector<float>(Audio::framesIn(seconds))};
    unsigned seed = 0;
    for (const pugi::xml_node layer : root.children()) {
        // The seed follows a layer's place, so moving a layer changes its noise.
        mixIn(voiceOf(layer, ++seed), envelope(layer, "level"), effect);
    }
    masterEffect(effect, wantedPeak);
    return effect;
}

} // namespace rampiro::baker
