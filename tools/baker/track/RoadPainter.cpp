/*
 * Paints the road brick by brick into the diorama's colours and heights. `forEachPixel` places
 * each pixel on its brick, the fence and surface painters work out colour, coverage and height
 * from that, and `put` writes them. Later writes replace earlier ones, so the order of layers,
 * fences and surfaces decides what lies on top. The land's colours and ground heights must be in
 * the diorama beforehand, since the dust and the choice of fences read them.
 */
#include "baker/track/RoadPainter.hpp"

#include "baker/track/Noise.hpp"
#include "baker/track/Sunlight.hpp"

#include <array>

namespace rampiro::baker::track {
namespace {

constexpr Color PLASTIC = rgb(0x3B3E45);
constexpr Color PAINT = rgb(0xF0EEE6);
constexpr Color WARNING = rgb(0xF6BC2C);
constexpr Color METAL = rgb(0xB4BAC2);
constexpr Color GROOVE = rgb(0x08090B);
constexpr Color CONCRETE = rgb(0xCFCBC0);

constexpr float THICKNESS = 2.2F;
constexpr float BRIDGE_HEIGHT = 22;
constexpr float RAMP_LENGTH = 70;
constexpr float GROOVE_REACH = 1.15F; // from the middle of a slot
constexpr float STRIP_REACH = 3.1F;
constexpr float BRICK_OVERLAP = 1; // the configuration may leave a gap of a pixel between bricks
constexpr float LONGEST_PIECE = 140;

/// Which of `count` equal stripes along a length: 0 in the even ones and 1 in the odd ones.
float stripe(float along, float length, float count) {
    // A period is one even and one odd stripe, and the distance is taken from the middle of an
    // even one. For 6 stripes on a length of 60, 5 along is at such a middle and gives 0, and 15
    // along gives 1.
    const float period = 2 * length / count;
    return cover(offBeat(along - period / 4, period) - period / 4);
}

float band(float value, float centre, float width) {
    return cover(width / 2 - std::abs(value - centre));
}

/// Rubber left by tails that swing wide in a curve; `progress` runs from 0 at its entry to 1 at its exit.
float skidMarks(float across, float progress, const Brick& curve) {
    // The shift grows with the square of the progress, so marks drift up to 7 towards the outside
    // of the bend.
    const float swung = across + 7 * progress * progress * (curve.bend > 0 ? 1.0F : -1.0F);
    // The whole curve spans only 1.6 of the noise lengthwise, which draws its spots out into long
    // marks. The start makes curves differ.
    const float mark = noise::smooth({swung, curve.start + progress * 1.6F}, 2.6F);
    return ramp(0.2F, 0.6F, mark) * ramp(0, 0.3F, progress) * ramp(1, 0.75F, progress);
}

} // namespace

// A spot on a brick together with its place in the picture. Lengths along the road are multiplied
// by `stretch` before they are compared with distances in the picture.
struct RoadPainter::Pixel : Brick::Spot {
    const Brick& brick;
    int x;
    int y;
    Vec p;

    bool onRight() const { return across > brick.width / 2; }

    /// From the nearer edge of the road; negative beside it.
    float inside() const { return std::min(across, brick.width - across); }
    Vec outward() const { return rightward * (onRight() ? 1.0F : -1.0F); }
    // A quarter turn from `rightward`: {1, 0} gives {0, -1}.
    Vec forward() const { return {rightward.y, -rightward.x}; }
};

RoadPainter::RoadPainter(Diorama& diorama, const Site& site, const Element& style)
    : _diorama(diorama), _site(site), _road(site.road()), _kerb(style.color("kerb", rgb(0xD8382C))),
      _barrier(style.color("barrier", rgb(0xE6E8EA))), _dust(style.number("dust")) {}

template <typename Paint>
void RoadPainter::forEachPixel(const Brick& brick, Paint paint) {
    // The margin leaves room for parapets. Nothing is cut off sideways here, so painters have to
    // check `inside` themselves.
    Diorama::forEachPixel(brick.bounds().grown(PARAPET_WIDTH + 2), [&](int x, int y, Vec p) {
        const Brick::Spot spot = brick.locate(p);
        if (std::min(spot.along, brick.length - spot.along) * spot.stretch > -BRICK_OVERLAP) {
            paint(Pixel{spot, brick, x, y, p});
        }
    });
}

void RoadPainter::paint() {
    // Copied before any road is painted, because dust blends the bare land back over the plastic.
    // Without dust the copy is never read.
    const Plane<Color> land = _dust > 0 ? _diorama.color : Plane<Color>();
    // Raised bricks come last, so that bridges cover the road beneath them.
    for (const bool raised : {false, true}) {
        Road::Run layer;
        for (const Brick& brick : _road.bricks()) {
            if ((brick.level == Brick::Level::Raised) == raised && !_site.isRoofed(brick)) {
                layer.push_back(&brick);
                // The whole layer gets its fences before its first surface. Otherwise the fence of
                // one brick could be painted over the finished road of another.
                paintFences(brick);
            }
        }
        for (const Brick* brick : layer) {
            // A parapet stands on both sides or on neither, so asking about the right side is
            // enough.
            const bool dusty = _dust > 0 && fenceOf(*brick, true) != Fence::Parapet;
            forEachPixel(*brick, [&](const Pixel& pixel) {
                paintSurface(pixel);
                if (dusty && pixel.inside() > -1) {
                    const float blown = noise::fractal(pixel.p, 42) + 0.2F * noise::smooth(pixel.p, 1.3F);
                    // Dust thins out inwards, losing 1 in 26: without noise it starts at 0.3 on
                    // the edge and is gone 7.8 further in. The second factor keeps the slot and
                    // its metal strips clear.
                    const float drift =
                        ramp(0, 1, blown + 0.3F - pixel.inside() / 26) *
                        ramp(GROOVE_REACH, 2 * STRIP_REACH, std::abs(_road.offSlot(*brick, pixel)));
                    Color& color = _diorama.color(pixel.x, pixel.y);
                    color = mix(color, land(pixel.x, pixel.y), _dust * drift);
                }
            });
        }
    }
}

void RoadPainter::paintFences(const Brick& brick) {
    // Worked out once for each brick, as it samples the ground and looks at neighbours.
    const Fence fences[] = {fenceOf(brick, false), fenceOf(brick, true)};
    forEachPixel(brick, [&](const Pixel& pixel) {
        const Fence fence = fences[pixel.onRight() ? 1 : 0];
        // Fences begin 1 inside the edge, and the surface painted later covers that overlap,
        // leaving no gap.
        if (fence == Fence::Barrier && pixel.inside() < 1) {
            paintBarrier(pixel, -pixel.inside());
        } else if (fence == Fence::Parapet && pixel.inside() < 1) {
            paintParapet(pixel, -pixel.inside());
            paintPier(pixel, -pixel.inside());
        }
    });
}

void RoadPainter::paintBarrier(const Pixel& pixel, float outside) {
    constexpr float RAIL = 2.8F;
    constexpr float RAIL_WIDTH = 3.2F;
    const float posts = std::ceil(pixel.brick.length / 10);
    // Posts are at most 10 apart: a length of 48 gets 5 of them, 9.6 apart. The shift by half a
    // gap keeps them off the joints, where two bricks would each paint one.
    const float offPost = offBeat(pixel.along + pixel.brick.length / posts / 2, pixel.brick.length / posts);
    put(pixel, rgb(0x4A4E56), band(outside, 3, 7) * cover(1.3F - offPost * pixel.stretch), 4);
    // Slopes point uphill, so the rail rises to its middle line and falls beyond it, like a tube.
    const Vec slope = pixel.outward() * ((RAIL - outside) * 0.8F);
    put(pixel, Sunlight::onSlope(_barrier, slope, 0.6F), band(outside, RAIL, RAIL_WIDTH), 6.5F);
}

void RoadPainter::paintParapet(const Pixel& pixel, float outside) {
    constexpr float RAIL = 5.6F;
    const float deck = elevation(pixel);
    // The outermost 1.2 fall away outwards.
    const Vec chamfer = pixel.outward() * (outside > PARAPET_WIDTH - 1.2F ? -1.0F : 0.0F);
    const Color concrete = CONCRETE * (1 + 0.06F * noise::fractal(pixel.p, 6));
    put(pixel, Sunlight::onSlope(concrete, chamfer), cover(PARAPET_WIDTH - outside), deck + 1);
    // Posts stand on the joints, so neighbouring bricks share them. The lower limit of one gap
    // prevents a division by zero on bricks shorter than 8.
    const float offPost =
        offBeat(pixel.along, pixel.brick.length / std::max(std::round(pixel.brick.length / 16), 1.0F));
    put(pixel, _kerb * 0.62F, band(outside, RAIL, 6.4F) * cover(2 - offPost * pixel.stretch), deck + 6);
    put(pixel, Sunlight::onSlope(_kerb, pixel.outward() * (RAIL - outside), 0.7F), band(outside, RAIL, 3),
        deck + 6);
}

void RoadPainter::paintPier(const Pixel& pixel, float outside) {
    constexpr float HALF = PARAPET_WIDTH / 2;
    const bool nearEntry = pixel.along < pixel.brick.length / 2;
    // Each half of a brick looks after the pier at its own end, so this is the brick beyond that
    // end.
    const Brick& next = _road.neighbour(pixel.brick, nearEntry ? -1 : 1);
    // Off the bridges, piers only mark where a parapet stops. Raised bricks have them at every
    // joint.
    if (pixel.brick.level != Brick::Level::Raised && fenceOf(next, pixel.onRight()) == Fence::Parapet) {
        return;
    }
    const float fromEnd = (nearEntry ? pixel.along : pixel.brick.length - pixel.along) * pixel.stretch;
    // Where the parapet goes on, the two bricks each paint half of the pier.
    const float lengthwise = next.level == Brick::Level::Raised ? fromEnd : fromEnd - HALF;
    const Vec offCentre{outside - HALF, lengthwise};
    // The larger of the two offsets makes the pier square, and below it also picks which of its
    // four sloping sides the pixel is on.
    const float reach = std::max(std::abs(offCentre.x), std::abs(offCentre.y));
    // `lengthwise` grows away from the brick's end, which is forwards at the entry but backwards
    // at the exit, hence the change of sign.
    const Vec downhill = std::abs(offCentre.x) > std::abs(offCentre.y)
                             ? pixel.outward() * std::copysign(1.0F, offCentre.x)
                             : pixel.forward() * std::copysign(1.0F, nearEntry ? offCentre.y : -offCentre.y);
    put(pixel, Sunlight::onSlope(CONCRETE, downhill * -0.7F), cover(HALF - reach), elevation(pixel) + 14);
}

void RoadPainter::paintSurface(const Pixel& pixel) {
    const float share = cover(pixel.inside());
    if (share <= 0) {
        return;
    }
    const float offSlot = _road.offSlot(pixel.brick, pixel);
    // From the inside out: the slot goes on last, so that it cuts through kerbs and markings.
    Color color = withSlot(withMarkings(withEdging(plastic(pixel, offSlot), pixel), pixel), pixel, offSlot);

    // A brick 300 long is shown as 3 pieces of 100.
    const float piece = pixel.brick.length / std::ceil(pixel.brick.length / LONGEST_PIECE);
    // Signed distance from the nearest joint: with pieces of 100, 95 along gives -5 and 105 gives
    // 5.
    const float pastJoint = (fraction(pixel.along / piece + 0.5F) - 0.5F) * piece * pixel.stretch;
    const float sunward = pixel.forward().dot(Sunlight::SHADOW_OFFSET) > 0 ? 1 : -1;
    // The bright edge lies on the side of the joint that faces the sun. It comes before the dark
    // line, which then stays unbroken.
    color = mix(color, WHITE, 0.13F * band(pastJoint * sunward, 0.9F, 0.7F));
    color = mix(color, GROOVE, 0.8F * band(pastJoint, 0, 0.8F));

    color = Sunlight::onSlope(color, pixel.outward() * (-1.3F * ramp(1.6F, 0.4F, pixel.inside())), 0.25F);
    put(pixel, color * (1 - 0.9F * tunnelGloom(pixel)), share, elevation(pixel));
    // Covered road is painted but does not count as paved.
    if (share > 0.5F && pixel.brick.level != Brick::Level::Covered) {
        _diorama.paved(pixel.x, pixel.y) = 1;
    }
}

void RoadPainter::put(const Pixel& pixel, Color color, float share, float height) {
    _diorama.color(pixel.x, pixel.y) = mix(_diorama.color(pixel.x, pixel.y), color, share);
    // Colours can blend at an edge but a pixel has just one height, so whatever covers more than
    // half of it sets the height, even if that is lower than before.
    if (share > 0.5F) {
        _diorama.top(pixel.x, pixel.y) = height;
        _diorama.solid(pixel.x, pixel.y) = height;
    }
}

Color RoadPainter::plastic(const Pixel& pixel, float offSlot) const {
    // The noise depends on the brick's start alone, so each brick has one even tint.
    const float batch = 0.07F * noise::smooth({pixel.brick.start, 0}, 7.7F);
    const float stipple = 0.1F * noise::smooth(pixel.p, 1.15F);
    const float sheen = 0.1F * noise::smooth(pixel.p, 230) + 0.04F * noise::fractal(pixel.p, 40);
    // Squeezing the noise 26 times across the road turns its spots into streaks along it.
    const float streak = noise::smooth({pixel.across * 26, pixel.brick.start + pixel.along}, 44);
    // Two bands of tyre wear, from 5 to 10 on either side of the slot.
    const float rubber =
        band(std::abs(offSlot), 7.5F, 5) * (pixel.brick.bend != 0 ? 0.1F : 0.06F) * (1 + streak);
    const float skid =
        pixel.brick.bend == 0 ? 0 : skidMarks(pixel.across, pixel.along / pixel.brick.length, pixel.brick);
    const float lifted = 0.42F * (elevation(pixel) - THICKNESS) / BRIDGE_HEIGHT;
    return PLASTIC * (1 + batch + stipple + sheen + 0.03F * streak + lifted - rubber - 0.3F * skid);
}

Color RoadPainter::withEdging(Color color, const Pixel& pixel) const {
    const Brick& brick = pixel.brick;
    const float kerbWidth = _road.lanes() == 2 ? 6.5F : 9;
    const float inside = pixel.inside();
    if (const float bend = cornering(brick); bend != 0) {
        // Always an even number, so a kerb starts in one colour, ends in the other and carries on
        // over the joint. A curve 48.7 long has 4 pairs, or 8 stripes.
        const float stripes =
            2 * std::max(std::round(brick.length / (brick.bend != 0 ? 13.0F : 24.0F)), 1.0F);
        // The outside of the bend gets stripes, the inside a plain kerb with one painted line.
        const Color paint = pixel.onRight() == (bend < 0)
                                ? mix(_kerb, PAINT, stripe(pixel.along, brick.length, stripes))
                                : mix(_kerb, PAINT, band(inside, kerbWidth * 0.85F, kerbWidth * 0.4F));
        const Color kerb = Sunlight::onSlope(paint, pixel.outward() * ((inside / kerbWidth - 0.5F) * 0.7F));
        color = color * (1 - 0.4F * band(inside, kerbWidth + 0.4F, 0.8F));
        return mix(color, kerb * (1 + 0.04F * noise::fractal(pixel.p, 5)), cover(kerbWidth - inside));
    }
    if (brick.kind == Brick::Kind::Crossing) {
        // Adding `inside` to the length slants the stripes, mirrored on the two sides.
        const Color hatched = mix(WARNING, GROOVE * 3, stripe(pixel.along + inside, brick.length, 14));
        return mix(color, hatched, band(inside, kerbWidth / 2 + 0.8F, kerbWidth - 2.4F));
    }
    return mix(color, PAINT, 0.85F * band(inside, 4.2F, 1.8F));
}

Color RoadPainter::withMarkings(Color color, const Pixel& pixel) const {
    const Brick& brick = pixel.brick;
    if (brick.kind != Brick::Kind::Start) {
        return color;
    }
    // An even number of squares: a width of 62 gives 10, each 6.2 wide.
    const float squares = 2 * std::round(brick.width / 12);
    const float side = brick.width / squares;
    const float column = stripe(pixel.across, brick.width, squares);
    // The difference is 1 where just one of column and row is odd, which makes the chequers.
    const Color chequer =
        mix(PAINT, GROOVE * 2, std::abs(column - stripe(pixel.along, brick.width, squares)));
    color = mix(color, chequer, cover(3 * side - pixel.along));

    const float betweenLanes =
        offBeat(pixel.across - _road.laneOffset(0) - Road::LANE_SPACING / 2, Road::LANE_SPACING);
    // The farther from the middle between two lanes, the less far along a given value lies, so the
    // chevrons point forwards.
    const float swept = pixel.along + betweenLanes;
    const float chevrons = band(swept, 40, 3) + 0.7F * band(swept, 48, 3) + 0.4F * band(swept, 56, 3);
    // The last factor drops the chevrons outside the outermost slots.
    return mix(color, WARNING,
               chevrons * cover(5.5F - betweenLanes) * cover(pixel.inside() - _road.laneOffset(0)));
}

Color RoadPainter::withSlot(Color color, const Pixel& pixel, float offSlot) {
    const float off = std::abs(offSlot);
    if (off > STRIP_REACH + 1) {
        return color;
    }
    const float polish = 0.13F * noise::smooth({pixel.across, pixel.brick.start + pixel.along}, 37);
    // The metal is highest halfway between groove and rim, at 2.125 from the slot, and slopes down
    // both ways.
    const float crown = ((GROOVE_REACH + STRIP_REACH) / 2 - off) * (offSlot > 0 ? 0.6F : -0.6F);
    const Color strip = Sunlight::onSlope(METAL * (0.92F + polish), pixel.rightward * crown, 0.5F);
    color = color * (1 - 0.35F * cover(STRIP_REACH + 0.6F - off));
    // The strip's coverage includes the groove, so the groove has to come after it.
    return mix(mix(color, strip, cover(STRIP_REACH - off)), GROOVE, cover(GROOVE_REACH - off));
}

float RoadPainter::tunnelGloom(const Pixel& pixel) const {
    constexpr float REACH = 30;
    float gloom = 0;
    for (const Site::Tunnel& tunnel : _site.tunnels()) {
        for (const float mouth :
             {tunnel.bricks.front()->start, tunnel.bricks.back()->start + tunnel.bricks.back()->length}) {
            // `apart` also copes with a tunnel that ends past the lap's start. Taking the darkest
            // mouth keeps two close ones from adding up.
            gloom = std::max(gloom, ramp(REACH, -4, _road.apart(mouth, pixel.brick.start + pixel.along)));
        }
    }
    return gloom;
}

float RoadPainter::cornering(const Brick& brick) const {
    constexpr float LONGEST_LINK = 58;
    if (brick.kind != Brick::Kind::Straight || brick.length > LONGEST_LINK) {
        return brick.bend;
    }
    const float before = _road.neighbour(brick, -1).bend;
    const float after = _road.neighbour(brick, 1).bend;
    // The product is positive only if both neighbours bend the same way. The gentler bend counts:
    // between 45 and 90 degrees the link is treated as 45.
    return before * after > 0
               ? std::min(before, after, [](float a, float b) { return std::abs(a) < std::abs(b); })
               : 0;
}

RoadPainter::Fence RoadPainter::fenceOf(const Brick& brick, bool right) const {
    constexpr float DROP = -3;
    // Slightly under a right angle, so that rounding cannot make two bends of 45 degrees miss it.
    constexpr float TIGHT_BEND = PI / 2 - 0.01F;
    const bool spansDrop = std::ranges::any_of(std::array{0.15F, 0.5F, 0.85F}, [&](float share) {
        return Diorama::at(_diorama.ground, brick.pointAt(brick.width / 2, brick.length * share)) < DROP;
    });
    if (brick.level == Brick::Level::Raised || spansDrop) {
        return Fence::Parapet;
    }
    const float bend = cornering(brick);
    // Barriers stand only on the outside, which is the right side when the road bends left.
    if (bend == 0 || right != (bend < 0)) {
        return Fence::None;
    }
    const bool tight = std::ranges::any_of(std::array{-1, 1}, [&](int steps) {
        return std::abs(bend + cornering(_road.neighbour(brick, steps))) > TIGHT_BEND;
    });
    // The brick's own bend is tested too, because an opposite neighbour can cancel it in the sum.
    return tight || std::abs(bend) > TIGHT_BEND ? Fence::Barrier : Fence::None;
}

float RoadPainter::elevation(const Pixel& pixel) const {
    constexpr int BRICKS_IN_A_RAMP = 4;
    if (pixel.brick.level != Brick::Level::Raised) {
        return THICKNESS;
    }
    // Starting at the ramp's length caps the climb. This relies on four raised bricks together
    // being at least that long, since ground farther off is not looked for.
    float toGround = RAMP_LENGTH;
    for (int steps = 1; steps <= BRICKS_IN_A_RAMP; ++steps) {
        const Brick& before = _road.neighbour(pixel.brick, -steps);
        const Brick& after = _road.neighbour(pixel.brick, steps);
        const float here = pixel.brick.start + pixel.along;
        if (before.level != Brick::Level::Raised) {
            toGround = std::min(toGround, _road.apart(before.start + before.length, here));
        }
        if (after.level != Brick::Level::Raised) {
            toGround = std::min(toGround, _road.apart(after.start, here));
        }
    }
    // The sine climbs steeply at first and levels out on top: 2.2 at the ground, about 17.8 after
    // 35 and 24.2 from 70 on.
    return THICKNESS + BRIDGE_HEIGHT * std::sin(toGround / RAMP_LENGTH * PI / 2);
}

} // namespace rampiro::baker::track
