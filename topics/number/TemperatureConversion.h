#pragma once
// The two temperature conversions of the flowchart example, in Single
// precision as the example works them.

// °C = (°F - 32) × 5/9
float fahrenheitToCelsius(float fahrenheit);
// °F = °C × 9/5 + 32
float celsiusToFahrenheit(float celsius);
