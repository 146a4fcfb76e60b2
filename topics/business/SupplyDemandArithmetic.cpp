#include "topics/business/SupplyDemandArithmetic.h"

#include "common/Drawing.h"

#include <cmath>

namespace {

// The magnitude of (a - b) / b as a percentage; unset when b is 0.
std::optional<float> percentChange(float a, float b)
{
    if (b == 0)
        return std::nullopt;
    const float change = std::fabs((a - b) / b * 100.0f);
    if (!std::isfinite(change))
        return std::nullopt;
    return change;
}

// The curve's height below its top at the angle in degrees.
float curveDrop(float degrees)
{
    return 530.0f * std::sin(-degrees * DegreesToRadians);
}

DiagramPoint elasticityPoint(float quantity, float& price)
{
    const float degrees = 0.25f * quantity + 178.0f;
    price = (560.0f - curveDrop(degrees)) / 2.0f;
    return demandCurvePoint(degrees);
}

} // namespace

DiagramPoint demandCurvePoint(float degrees)
{
    return { 7.8f * degrees - 1330.0f, curveDrop(degrees) + 40.0f };
}

ElasticityFigures priceElasticity(float quantityQ1, float quantityQ2)
{
    ElasticityFigures f;
    f.point1 = elasticityPoint(quantityQ1, f.priceP1);
    f.point2 = elasticityPoint(quantityQ2, f.priceP2);
    f.quantityChange = percentChange(quantityQ2, quantityQ1);
    // The price falls as the quantity grows: P1 less P2, over P2.
    f.priceChange = percentChange(f.priceP1, f.priceP2);
    if (f.quantityChange && f.priceChange && *f.priceChange != 0)
        f.elasticity = *f.quantityChange / *f.priceChange;
    return f;
}

float quantityForPrice(float price)
{
    return 1.25f * price;
}

DiagramPoint demandLinePoint(float price, float shift)
{
    return { 742.0f - 2.0f * quantityForPrice(price) + 2.0f * shift, 600.0f - 2.0f * price };
}

DiagramPoint supplyLinePoint(float price, float shift)
{
    return { 2.0f * quantityForPrice(price) + 50.0f + 2.0f * shift, 600.0f - 2.0f * price };
}

float lineThroughAngle(DiagramPoint from, DiagramPoint to)
{
    // y grows downwards while the angle turns anticlockwise, hence the signs.
    if (from.x == to.x)
        return to.y <= from.y ? 90.0f : -90.0f;
    return std::atan((to.y - from.y) / (from.x - to.x)) / DegreesToRadians;
}
