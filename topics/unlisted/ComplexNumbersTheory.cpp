/*
 * Gives the complex numbers window its topic notes. A fixed table holds four paragraph texts for
 * each of eight sub-topics, in order: the two forms, conversion, addition, subtraction,
 * multiplication, division, the RC series circuit and the circuit values. complexNumbersTheory
 * copies one row of that table into QStrings. A sub-topic outside the table gets four empty
 * paragraphs, so callers need no range check of their own.
 */
#include "topics/unlisted/ComplexNumbersTheory.h"

#include <iterator>

namespace {

// Empty paragraphs are empty texts.
const char* const ComplexNotes[][4] = {
    {
        "Equations used in electronics are frequently written in 'polar form' to mathematically represent the "
        "amplitude of an AC signal with its corresponding phase angle. ",
        "A complementary method is in 'rectangular form', which then enables these values to be drawn as phasors. "
        "This is often referred to as j notation.",
        "Real numbers (± r) appear on the horizontal axis. Imaginary numbers (± j) on the vertical axis. Positive "
        "phase angles are anti-clockwise. Negative phase angles clockwise. Beginning at the +r or 3 O'clock position "
        "as 0°.",
        "",
    },
    {
        "When complex numbers are written in rectangular form, the values they actually represent are not always "
        "immediately obvious. Whereas in polar form it is easy to visualise the amplitude and the phase angle. Which "
        "is one reason why its useful to be able to convert from one to the other.",
        "The length of the vector line can be made to represent voltage, current or impedance within an AC circuit, "
        "along with the resultant phase angle.",
        "Conversion is based on the trigonometric relationships for the right angle triangle.",
        "",
    },
    {
        "Rectangular addition may be used to combine two out-of-phase voltage or current amplitudes.",
        "The resultant value and its phase angle can be produced simply by finding the sum of the 'real' numbers and "
        "the sum of the 'imaginary' numbers and plotting the result as new values on the r and j axis.",
        "To find the answer in polar form, use the rectangular to polar conversion formulae, previously shown.",
        "",
    },
    {
        "Complex number subtraction is carried out by subtracting the 'real' parts and the 'imaginary' parts to "
        "produce a new resultant and phase angle.",
        "Complex numbers are used for calculating, out-of-phase voltages and currents which cannot be added or "
        "subtracted directly.",
        "Impedance can also be shown as a complex number, where resultant RC or RL voltages are at opposing phase "
        "angles.",
        "",
    },
    {
        "Multiplication of complex numbers can be made easier by first converting the two rectangular numbers into "
        "their equivalent polar form.",
        "Here the two amplitudes A and B are multiplied together and their phase angles added.",
        "Conversion of the resultant back to rectangular form can then be carried out.",
        "",
    },
    {
        "To divide two complex numbers convert each into its polar form and divide the amplitudes A and B, then "
        "subtract the phase angles.",
        "",
        "",
        "",
    },
    {
        "Current will flow through both components developing an in-phase voltage across R. The voltage across C "
        "will lag I by 90°. The amplitude of the resultant or applied voltage can be found by applying Ohm's Law "
        "across the circuit impedance.",
        "The phasor diagram shows the relationship between V, Vr and Vc. Note that as Vc lags Vr this is shown using "
        "j notation as -jVc.",
        "Represented in polar form we have the applied voltage and the resultant phase angle across the circuit. "
        "Whereas in rectangular form the resultant voltage is shown as r,-j on account of the lagging voltage across "
        "C.",
        "",
    },
    {
        "A complex number is a value with magnitude and phase which may be written in either polar or rectangular "
        "form.",
        "Mostly you will find complex numbers in AC calculations written using the rectangular form as j notation "
        "where the real part of the number represents voltages, or currents which are in phase, in this case those "
        "developed around R. The imaginary or j part will refer to the reactive part of the circuit, either "
        "capacitive or inductive.",
        "Here you can explore both aspects of j notation by making the value for the imaginary part, positive or "
        "negative. Note that when the imaginary value is negative this will apply to a capacitive reactance where "
        "the voltage lags the current. Similarly for inductance the voltage will lead the current.",
        "We already know the applied voltage and its frequency. From the complex number we can determine the "
        "resistor value and the circuit reactance, whether it's capacitive or inductive. Impedance, current, power "
        "etc, can then all be found.",
    },
};

} // namespace

// Returns the four paragraphs of table row `subTopic`. For example, sub-topic 5 (division) has one
// real text followed by three empty ones, and those come back as empty QStrings. Sub-topic 7, the
// circuit values, is the only row whose fourth paragraph is not empty.
std::array<QString, 4> complexNumbersTheory(int subTopic)
{
    // The array starts as four default-constructed, empty QStrings, so the early return below
    // hands back empty paragraphs without reading the table.
    std::array<QString, 4> paragraphs;
    // The row count comes from std::size of the table itself, so adding or removing a row keeps
    // this bound right. Negative indices and indices of 8 or more are turned away here.
    if (subTopic < 0 || subTopic >= int(std::size(ComplexNotes)))
        return paragraphs;
    // All four columns of the chosen row are read. The texts contain characters such as ± and °,
    // so they are decoded as UTF-8 to keep those signs intact.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(ComplexNotes[subTopic][i]);
    return paragraphs;
}
