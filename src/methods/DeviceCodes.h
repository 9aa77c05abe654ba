// Codes of the device that several method bodies write or compare.
#pragma once

// Unit codes.
constexpr long kUnitMeter = 1010;
constexpr long kUnitPerCent = 1342;  // unit text "%"

// The calibration types of trans1_calibration_type.
constexpr long kCalibrationDry = 0;
constexpr long kCalibrationLevel = 1;
constexpr long kCalibrationPerCent = 2;  // in the unit "%"
constexpr long kCalibrationPressure = 3;

// The reset codes that the device accepts in phys_factory_reset.
constexpr int kResetParameters = 1;
constexpr int kResetWarmStart = 2506;
constexpr int kResetAddress = 2712;
