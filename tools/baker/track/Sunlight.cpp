#include "baker/track/Sunlight.hpp"

namespace rampiro::baker::track {
namespace {

/// A point of the sun's disc. Several of them make shadows that soften as they lengthen.
struct Ray {
    float sideways; // columns for each row down
    float length;   // share of the usual shadow length
};
constexpr Ray RAYS[] = {{1, 1}, {0.8F, 1.04F}, {1.22F, 0.86F}, {0.92F, 0.82F}, {1.08F, 1.18F}};

/// Walks down the picture, carrying the height below which the ray does not reach.
void addShadows(const Diorama& diorama, const Ray& ray, Plane<float>& shadows) {
    constexpr float SHARE = 1.0F / std::size(RAYS);
    constexpr float OPEN_SKY = -1000;
    constexpr int MARGIN = 2;
    const float drop = 1 / (Sunlight::SHADOW_OFFSET.y * ray.length * Diorama::DENSITY);
    const int whole = floorToInt(ray.sideways);
    const float part = fraction(ray.sideways);
    std::vector<float> above(Diorama::WIDTH + MARGIN, OPEN_SKY);
    std::vector<float> row = above;
    for (int y = 0; y < Diorama::HEIGHT; ++y) {
        for (int x = 0; x < Diorama::WIDTH; ++x) {
            const float ceiling = mix(above[x + MARGIN - whole], above[x + MARGIN - whole - 1], part) - drop;
            shadows(x, y) += SHARE * saturate((ceiling - diorama.top(x, y)) * 0.6F);
            row[x + MARGIN] = std::max(ceiling, diorama.solid(x, y));
        }
        row.swap(above);
    }
}

Plane<float> blurred(Plane<float> plane, int radius) {
    blur(plane, radius);
    return plane;
}

float vignette(Vec p) {
    const Vec fromCentre{p.x / Diorama::WHOLE.high.x - 0.5F, p.y / Diorama::WHOLE.high.y - 0.5F};
    return ramp(0.12F, 0.6F, fromCentre.dot(fromCentre));
}

} // namespace

Color Sunlight::onSlope(Color color, Vec slope, float gloss) {
    constexpr Color LIT_SIDE{0.66F, 0.6F, 0.4F};
    constexpr Color SHADED_SIDE{0.5F, 0.46F, 0.36F};
    // A little more from the top than from the left, so that all four sides of a roof differ.
    constexpr Vec LOW_SUN{0.6F, 0.9F};
    const float upright = 1 / std::sqrt(1 + slope.dot(slope));
    const float facing = (slope.dot(LOW_SUN) + 1) * upright - 1;
    Color lit = color * (WHITE + (facing > 0 ? LIT_SIDE : SHADED_SIDE) * std::max(facing, -1.25F));
    if (gloss > 0) {
        const Vec offMirror = slope - Vec{0.42F, 0.42F};
        lit = mix(lit, WHITE, gloss * 0.75F * ramp(0.22F, 0, offMirror.dot(offMirror)));
    }
    return lit;
}

void Sunlight::shineOn(Diorama& diorama) const {
    Plane<float> shadows(Diorama::WIDTH, Diorama::HEIGHT);
    for (const Ray& ray : RAYS) {
        addShadows(diorama, ray, shadows);
    }
    blur(shadows, 1);
    const Plane<float> nearby = blurred(diorama.solid, 3);
    const Plane<float> around = blurred(diorama.solid, 14);

    Diorama::forEachPixel(Diorama::WHOLE, [&](int x, int y, Vec p) {
        const float top = diorama.top(x, y);
        const float nook =
            0.3F * saturate((nearby(x, y) - top) / 4) + 0.4F * saturate((around(x, y) - top) / 12);
        const Color light = mix(sun, shade, std::max(shadows(x, y), diorama.shade(x, y)));
        diorama.color(x, y) =
            diorama.color(x, y) * light * mix(WHITE, shade * 0.8F, nook + 0.3F * vignette(p));
    });
}

} // namespace rampiro::baker::track
