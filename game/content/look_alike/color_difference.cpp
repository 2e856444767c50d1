/*
 * Takes display colours to CIE L*a*b* and measures how far apart two of them look. A colour is
 * decoded to linear light, multiplied into XYZ, divided by the white point and bent by a cube-root
 * curve; the difference formula then works on two finished Lab values. The functions are pure and
 * keep no state, so calls may come in any order.
 */
#include "game/content/look_alike/color_difference.h"

#include <algorithm>
#include <cmath>

namespace game::content {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
// D65 reference white, Y = 1.
constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;

// The cube root gets infinitely steep at 0, so small ratios take a straight line that meets it at
// e. Black gives 16/116, which the L formula turns into 116 * 16/116 - 16 = 0.
double LabF(double t) {
    constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

// Hue angle in degrees, [0, 360).
double Hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    double h = std::atan2(b, a) / kDeg;
    return h < 0 ? h + 360.0 : h;
}

}  // namespace

double SrgbToLinear(double v) {
    // Keeps a negative base out of std::pow, which would return NaN.
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

Lab LabFromSrgb(engine::Color c) {
    double r = SrgbToLinear(c.r), g = SrgbToLinear(c.g), b = SrgbToLinear(c.b);
    double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    double fx = LabF(x / kWhiteX), fy = LabF(y / kWhiteY), fz = LabF(z / kWhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// As Sharma, Wu and Dalal lay the formula out, hue quirks included.
double Ciede2000(const Lab& x, const Lab& y) {
    double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches a for dull colours: g is 0.5 at zero chroma, about 0.146 at a mean of 25, and
    // nears 0 for vivid ones.
    double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
    double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    double hp1 = Hue(x.b, a1), hp2 = Hue(y.b, a2);

    double dL = y.L - x.L, dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20.
        if (dh > 180) dh -= 360;
        else if (dh < -180) dh += 360;
    }
    double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(dh / 2.0 * kDeg);

    double lMean = (x.L + y.L) / 2.0, cpMean = (cp1 + cp2) / 2.0;
    double hMean = hp1 + hp2;
    // With a grey in the pair the sum stays whole: the grey's hue is 0, so it is already the
    // other's hue. Otherwise 350 and 10 sum to 360 and give 0, where a plain mean would give the
    // opposite hue, 180.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180) hMean /= 2.0;
        else hMean = hMean < 360 ? (hMean + 360) / 2.0 : (hMean - 360) / 2.0;
    }
    double t = 1 - 0.17 * std::cos((hMean - 30) * kDeg) + 0.24 * std::cos(2 * hMean * kDeg) +
               0.32 * std::cos((3 * hMean + 6) * kDeg) - 0.20 * std::cos((4 * hMean - 63) * kDeg);
    double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    double cpMean7 = std::pow(cpMean, 7.0);
    double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
    double l50 = (lMean - 50) * (lMean - 50);
    double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    double sc = 1 + 0.045 * cpMean;
    double sh = 1 + 0.015 * cpMean * t;
    // Couples chroma and hue differences around the blues; dTheta peaks at 30 for a mean hue of
    // 275 and fades quickly away from it.
    double rt = -std::sin(2 * dTheta * kDeg) * rc;
    double lt = dL / sl, ct = dC / sc, ht = dH / sh;
    return std::sqrt(lt * lt + ct * ct + ht * ht + rt * ct * ht);
}

}  // namespace game::content
