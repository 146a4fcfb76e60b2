#pragma once
// The six compound measures worked as the worked examples work them: every
// result is stored as a Single, a zero divisor is the division-by-zero error
// and a result beyond the Single range the overflow error, so the statement
// showing it fails. Masses in grams, volumes in cm³, densities in g/cm³,
// distances in miles, speeds in mph, times in seconds unless named hours.

float densityOf(float mass, float volume);
float massOf(float density, float volume);
float volumeOf(float mass, float density);

// Seconds as hours, stored as a Single before the travel formulas use them.
float hoursOf(float seconds);
float speedOf(float distance, float hours);
float distanceOf(float speed, float hours);
// The time a distance takes at a speed: in hours, and in seconds.
float travelHours(float distance, float speed);
float travelSeconds(float distance, float speed);
