/*
 * Returns the four note paragraphs for a Vectors sub-topic: sub-topic 0 gets the bearings notes
 * and any other number gets the parallelogram notes, each with an empty fourth paragraph.
 */
#include "topics/graphs/VectorsTheory.h"

std::array<QString, 4> vectorsTheory(int subTopic)
{
    if (subTopic == 0)
        return {
            QStringLiteral("A vector is a line representing a distance between two points e.g. A to B."),
            QStringLiteral("A bearing is the distance calculated from two other vector lines drawn graphically on a "
                           "scale of x horizontal and y vertical coordinates. The resulting distance C to A can also "
                           "be found through the use of simple matrices."),
            QStringLiteral("The top row representing the x distances and the bottom row the y distances."),
            QString(),
        };
    // The third paragraph holds a degree sign, so it is decoded from UTF-8 rather than built as a
    // literal.
    return {
        QStringLiteral("A vector parallelogram is a useful way of graphically determining the bearing."),
        QStringLiteral("Equal and opposite vectors will cancel, whilst those with the same phase angle will add "
                       "together."),
        QString::fromUtf8("Proved by giving both vectors the same phase angle, say 12° and making lines O-A 2.5cm and "
                          "O-B 3.5cm long."),
        QString(),
    };
}
