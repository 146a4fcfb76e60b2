#include "common/Arithmetic.h"

#include "platform/vbrt.h"

double divide(double a, double b)
{
    if (b == 0)
        throw vb::VbError(vb::DivisionByZero);
    return a / b;
}
