#pragma once
// Physical and electrical quantities with an SI prefix chosen by magnitude and
// the unit written straight after the number ("4.70k", "250mV", "2.40GHz",
// "1.50mins"). The value is in the quantity's base unit. The numbers go through
// FormatResult; some formatters drop the sign, some write a plain "-", and the
// rest pass the sign on so that negatives show as (-x) in the smallest unit.
// A prefix that scales a value beyond a Single is the overflow error.

#include "platform/ByRef.h"

#include <QString>
#include <cstdint>

void FormatCapacitance(float Value, QString& Out); // farads: µF, nF, pF
void FormatCurrent(float Value, QString& Out); // amperes: A, mA, µA
void FormatEnergy(float Value, QString& Out); // joules: J, mJ, µJ
void FormatInductance(float Value, QString& Out); // henries: H, mH, µH
void FormatResistance(float Value, QString& Out); // ohms: R, k, M, G, T
void FormatTime(float Value, QString& Out); // seconds: µs, ms, s, mins, hours
void FormatVoltage(float Value, QString& Out); // volts: µV, mV, V, kV
void FormatApparentPower(float Value, QString& Out); // volt-amperes: µVA, mVA, VA, kVA, MVA
void FormatPower(float Value, QString& Out); // watts: µW, mW, W, kW
void FormatFlux(float Value, QString& Out); // webers: µWb, mWb, Wb
void FormatBytes(float Value, QString& Out); // bytes, Kbytes, Mbytes, Gbytes (powers of 1000)
void FormatVelocity(float Value, QString& Out); // cm/s, m/s, km/s
void FormatMass(float Value, QString& Out); // grams: g, kg
void FormatForce(float Value, QString& Out); // newtons: N, kN
void FormatConductance(float Value, QString& Out); // amperes per volt: A/V, mA/V, µA/V
void FormatCharge(float Value, QString& Out); // ampere-hours: Ah, mAh, µAh

// Hertz, kHz, MHz, GHz. `Full` is handed on to FormatResult.
void FormatFrequency(float Value, QString& Out, vb::Integer Full = 0);

// "100°C", "36.60°C", "(-40)°F": whole degrees as FormatResult, others with two
// decimals. `Celsius` non-zero gives °C, else °F.
void FormatTemperature(float Value, QString& Out, vb::Integer Celsius);
