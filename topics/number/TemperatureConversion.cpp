/*
 * Works each conversion in Double and rounds only the result to a Single.
 */
#include "topics/number/TemperatureConversion.h"

float fahrenheitToCelsius(float fahrenheit)
{
    return float((double(fahrenheit) - 32) * 5 / 9);
}

float celsiusToFahrenheit(float celsius)
{
    return float(double(celsius) * 9 / 5 + 32);
}
