#pragma once
// The supply-and-demand arithmetic, in single precision as the diagrams work
// it: the points the student's values place (in the picture's units, x to the
// right and y downwards), the elasticity figures, and the direction of a line
// drawn through two points. A figure whose division fails is left unset.

#include <optional>

struct DiagramPoint {
    float x = 0;
    float y = 0;
};

// A point on the elasticity diagram's demand curve, for the angle in degrees.
DiagramPoint demandCurvePoint(float degrees);

// The elasticity diagram: each quantity's point on the curve and its price,
// the two percentage changes (as magnitudes) and their quotient.
struct ElasticityFigures {
    DiagramPoint point1, point2;
    float priceP1 = 0, priceP2 = 0;
    std::optional<float> quantityChange; // percent
    std::optional<float> priceChange; // percent
    std::optional<float> elasticity;
};
ElasticityFigures priceElasticity(float quantityQ1, float quantityQ2);

// The quantity the straight-line diagrams give a price.
float quantityForPrice(float price);

// A price's point on the falling demand line, and on the rising supply line,
// each moved right by the shift (in quantity units).
DiagramPoint demandLinePoint(float price, float shift = 0);
DiagramPoint supplyLinePoint(float price, float shift = 0);

// The direction, in degrees, of the line from `from` through `to` that the
// diagrams draw both ways from the two points; straight up (or down) when
// both stand at the same x.
float lineThroughAngle(DiagramPoint from, DiagramPoint to);
